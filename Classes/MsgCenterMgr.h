#ifndef CLASSES_MSGCENTERMGR_H
#define CLASSES_MSGCENTERMGR_H

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Ref.h"

// The parameter of one post. A field that was never set reads 0, 0.0, null, "" or false.
class CMsgParam
{
public:
    CMsgParam() {}
    CMsgParam(int nValue) : m_nInt(nValue) {}
    CMsgParam(float fValue) : m_fFloat(fValue) {}
    CMsgParam(const std::string& strText) : m_strText(strText) {}
    CMsgParam(const char* szText) : m_strText(szText != nullptr ? szText : "") {}
    CMsgParam(void* pObj) : m_pObj(pObj) {}
    virtual ~CMsgParam() {}

    void SetInt(int nValue) { m_nInt = nValue; }
    int GetInt() const { return m_nInt; }
    void SetFloat(float fValue) { m_fFloat = fValue; }
    float GetFloat() const { return m_fFloat; }
    void SetObj(void* pObj) { m_pObj = pObj; }
    void* GetObj() const { return m_pObj; }
    void SetString(const std::string& strText) { m_strText = strText; }
    const std::string& GetString() const { return m_strText; }
    void SetBool(bool bValue) { m_bBool = bValue; }
    bool GetBool() const { return m_bBool; }

    // Receivers may read the fields directly; the object pointer is not owned.
    int m_nInt = 0;
    float m_fFloat = 0.0f;
    void* m_pObj = nullptr;
    std::string m_strText;
    bool m_bBool = false;
};

// One key of the message centre and its subscriptions, ordered by the receiver's address;
// one receiver's subscriptions keep their registration order.
class CMsgModel
{
public:
    // One subscription: a receiver and one of its member functions.
    class CSubscription
    {
    public:
        explicit CSubscription(const void* pReceiver) : m_pReceiver(pReceiver) {}
        virtual ~CSubscription() {}
        virtual void Call(CMsgParam& param) = 0;
        // The same receiver and the same member function.
        virtual bool IsSame(const CSubscription& other) const = 0;

        const void* GetReceiver() const { return m_pReceiver; }
        bool IsRemoved() const { return m_bRemoved; }
        void MarkRemoved() { m_bRemoved = true; }

    private:
        const void* m_pReceiver;
        bool m_bRemoved = false;
    };
    typedef std::shared_ptr<CSubscription> SubscriptionPtr;

    explicit CMsgModel(const std::string& strKey) : m_strKey(strKey) {}
    virtual ~CMsgModel();

    const std::string& GetKey() const { return m_strKey; }
    size_t GetCount() const { return m_vecSubscriptions.size(); }

    bool Add(const SubscriptionPtr& pSubscription);   // false for a pair already subscribed
    void RemoveFirst(const CSubscription& match);
    void RemoveReceiver(const void* pReceiver);
    void Dispatch(CMsgParam& param);

private:
    std::string m_strKey;
    std::vector<SubscriptionPtr> m_vecSubscriptions;
};

// The in-process message bus: a receiver (an engine object) subscribes one of its member functions
// (void (T::*)(CMsgParam&)) to a text key; a post calls every subscriber of the key at once,
// in ascending order of the receivers' addresses, before it returns. Main thread only; other
// threads go through the hand-over queue.
//
// Handlers may subscribe, unsubscribe themselves or others, or post during a dispatch: a
// subscription removed during a dispatch is not called after its removal, and one added
// during a dispatch is first called by the next post of its key. Receivers call
// RemoveRegister(this) when they are destroyed.
class CMsgCenterMgr
{
public:
    CMsgCenterMgr() {}
    virtual ~CMsgCenterMgr();
    CMsgCenterMgr(const CMsgCenterMgr&) = delete;
    CMsgCenterMgr& operator=(const CMsgCenterMgr&) = delete;

    // Refuses a null receiver or function and a pair already subscribed to the key.
    template <class TReceiver, class TClass>
    bool RegisterMsg(const std::string& strKey, TReceiver* pReceiver, void (TClass::*pFunc)(CMsgParam&))
    {
        static_assert(std::is_base_of<TClass, TReceiver>::value, "the function must belong to the receiver");
        if (pReceiver == nullptr || pFunc == nullptr)
            return false;
        return AddSubscription(strKey, std::make_shared<CMemberSubscription<TClass>>(
                                           ReceiverAddress(pReceiver), static_cast<TClass*>(pReceiver), pFunc));
    }

    // Removes that one subscription; nothing when the key or the pair is unknown.
    template <class TReceiver, class TClass>
    void UnRegisterMsg(const std::string& strKey, TReceiver* pReceiver, void (TClass::*pFunc)(CMsgParam&))
    {
        static_assert(std::is_base_of<TClass, TReceiver>::value, "the function must belong to the receiver");
        if (pReceiver == nullptr || pFunc == nullptr)
            return;
        CMemberSubscription<TClass> match(ReceiverAddress(pReceiver), static_cast<TClass*>(pReceiver), pFunc);
        if (CMsgModel* pModel = FindModel(strKey))
            pModel->RemoveFirst(match);
    }

    // Every subscription of the receiver to the key, or to every key.
    template <class TReceiver>
    void RemoveRegister(const std::string& strKey, TReceiver* pReceiver)
    {
        if (pReceiver == nullptr)
            return;
        if (CMsgModel* pModel = FindModel(strKey))
            pModel->RemoveReceiver(ReceiverAddress(pReceiver));
    }
    template <class TReceiver>
    void RemoveRegister(TReceiver* pReceiver)
    {
        if (pReceiver != nullptr)
            RemoveReceiverEverywhere(ReceiverAddress(pReceiver));
    }

    // Calls every subscriber of the key; nothing when the key has no model. The short forms
    // build their parameter only when the key has a model.
    void DispatchMsg(const std::string& strKey, CMsgParam& param);
    void DispatchMsg(const std::string& strKey);
    void DispatchMsg(const std::string& strKey, const std::string& strText);
    void DispatchMsg(const std::string& strKey, const char* szText);
    void DispatchMsg(const std::string& strKey, int nValue);
    void DispatchMsg(const std::string& strKey, void* pObj);

    // True once the key was subscribed to, even when no subscriber is left.
    bool HasMsgModel(const std::string& strKey) const;

private:
    template <class TClass>
    class CMemberSubscription : public CMsgModel::CSubscription
    {
    public:
        CMemberSubscription(const void* pAddress, TClass* pReceiver, void (TClass::*pFunc)(CMsgParam&))
            : CSubscription(pAddress), m_pReceiver(pReceiver), m_pFunc(pFunc)
        {
        }
        void Call(CMsgParam& param) override { (m_pReceiver->*m_pFunc)(param); }
        bool IsSame(const CSubscription& other) const override
        {
            const CMemberSubscription* pOther = dynamic_cast<const CMemberSubscription*>(&other);
            return pOther != nullptr && pOther->m_pReceiver == m_pReceiver && pOther->m_pFunc == m_pFunc;
        }

    private:
        TClass* m_pReceiver;
        void (TClass::*m_pFunc)(CMsgParam&);
    };

    // One address per object whichever pointer it is given by. Subscribers are engine objects:
    // their reference-counted base is the same subobject from any class of the object, also
    // inside a base class's destructor. Other classes use the complete object's address.
    template <class TReceiver>
    static const void* ReceiverAddress(TReceiver* pReceiver)
    {
        if constexpr (std::is_base_of<engine::Ref, TReceiver>::value)
            return static_cast<const engine::Ref*>(pReceiver);
        else if constexpr (std::is_polymorphic<TReceiver>::value)
            return dynamic_cast<const void*>(pReceiver);
        else
            return static_cast<const void*>(pReceiver);
    }

    bool AddSubscription(const std::string& strKey, const CMsgModel::SubscriptionPtr& pSubscription);
    void RemoveReceiverEverywhere(const void* pReceiver);
    CMsgModel* FindModel(const std::string& strKey) const;

    std::map<std::string, CMsgModel*> m_mapModels;
};

#endif
