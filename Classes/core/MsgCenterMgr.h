#ifndef CLASSES_MSGCENTERMGR_H
#define CLASSES_MSGCENTERMGR_H

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/Ref.h"

#include "core/MsgModel.h"
#include "core/MsgParam.h"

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
        return AddSubscription(
            strKey, std::make_shared<CMemberSubscription<TClass>>(ReceiverAddress(pReceiver),
                                                                  static_cast<TClass*>(pReceiver), pFunc));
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
            : CSubscription(pAddress)
            , m_pReceiver(pReceiver)
            , m_pFunc(pFunc)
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
