#include "core/MsgModel.h"

#include <functional>

CMsgModel::~CMsgModel()
{
    // A dispatch still running holds its own references; it sees every subscription removed.
    for (const SubscriptionPtr& pSubscription : m_vecSubscriptions)
        pSubscription->MarkRemoved();
}

bool CMsgModel::Add(const SubscriptionPtr& pSubscription)
{
    for (const SubscriptionPtr& pExisting : m_vecSubscriptions)
        if (pExisting->IsSame(*pSubscription))
            return false;
    // After every subscription whose receiver's address is not above the new one's.
    const std::less<const void*> less;
    auto it = m_vecSubscriptions.begin();
    while (it != m_vecSubscriptions.end() && !less(pSubscription->GetReceiver(), (*it)->GetReceiver()))
        ++it;
    m_vecSubscriptions.insert(it, pSubscription);
    return true;
}

void CMsgModel::RemoveFirst(const CSubscription& match)
{
    for (auto it = m_vecSubscriptions.begin(); it != m_vecSubscriptions.end(); ++it)
    {
        if ((*it)->IsSame(match))
        {
            (*it)->MarkRemoved();
            m_vecSubscriptions.erase(it);
            return;
        }
    }
}

void CMsgModel::RemoveReceiver(const void* pReceiver)
{
    auto it = m_vecSubscriptions.begin();
    while (it != m_vecSubscriptions.end())
    {
        if ((*it)->GetReceiver() == pReceiver)
        {
            (*it)->MarkRemoved();
            it = m_vecSubscriptions.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

void CMsgModel::Dispatch(CMsgParam& param)
{
    // The subscriptions as they stand when the post starts: handlers may change the list,
    // and a subscription removed meanwhile is skipped.
    const std::vector<SubscriptionPtr> vecCalls = m_vecSubscriptions;
    for (const SubscriptionPtr& pSubscription : vecCalls)
        if (!pSubscription->IsRemoved())
            pSubscription->Call(param);
}
