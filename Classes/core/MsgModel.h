#ifndef CLASSES_MSGMODEL_H
#define CLASSES_MSGMODEL_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/MsgParam.h"

// One key of the message centre and its subscriptions, ordered by the receiver's address;
// one receiver's subscriptions keep their registration order.
class CMsgModel
{
public:
    // One subscription: a receiver and one of its member functions.
    class CSubscription
    {
    public:
        explicit CSubscription(const void* pReceiver)
            : m_pReceiver(pReceiver)
        {
        }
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

    explicit CMsgModel(const std::string& strKey)
        : m_strKey(strKey)
    {
    }
    virtual ~CMsgModel();

    const std::string& GetKey() const { return m_strKey; }
    size_t GetCount() const { return m_vecSubscriptions.size(); }

    bool Add(const SubscriptionPtr& pSubscription); // false for a pair already subscribed
    void RemoveFirst(const CSubscription& match);
    void RemoveReceiver(const void* pReceiver);
    void Dispatch(CMsgParam& param);

private:
    std::string m_strKey;
    std::vector<SubscriptionPtr> m_vecSubscriptions;
};

#endif
