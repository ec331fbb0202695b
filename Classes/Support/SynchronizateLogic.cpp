/*
 * Queues work items from posting threads under a mutex and runs them in order when MainThread is
 * called. An item that has run moves to m_vecRemoval and is deleted at the start of the next call,
 * so it stays valid until then. m_vecRemoval is used without the lock, so MainThread and Clear
 * must not overlap on different threads.
 */
#include "Support/SynchronizateLogic.h"

#include "Support/AutoLock.h"

CSynchronizateLogic* CSynchronizateLogic::GetInstance()
{
    static CSynchronizateLogic* const s_pInstance = new CSynchronizateLogic();
    return s_pInstance;
}

void CSynchronizateLogic::PushSynchronizate(CSynchronizate* pItem)
{
    if (pItem == nullptr)
        return;
    CAutoLock<std::mutex> lock(&m_mutex);
    m_listIncoming.push_back(pItem);
}

size_t CSynchronizateLogic::GetPendingCount()
{
    CAutoLock<std::mutex> lock(&m_mutex);
    return m_listIncoming.size();
}

bool CSynchronizateLogic::PopFront(CSynchronizate*& pItem)
{
    CAutoLock<std::mutex> lock(&m_mutex);
    if (m_listIncoming.empty())
        return false;
    pItem = m_listIncoming.front();
    m_listIncoming.pop_front();
    return true;
}

void CSynchronizateLogic::MainThread()
{
    for (CSynchronizate* pItem : m_vecRemoval)
        delete pItem;
    m_vecRemoval.clear();

    // Only what was queued when the frame got here; the lock is never held while an item runs.
    const size_t nCount = GetPendingCount();
    for (size_t i = 0; i < nCount; ++i)
    {
        CSynchronizate* pItem = nullptr;
        // The queue can run out before nCount when an item calls Clear.
        if (!PopFront(pItem))
            break;
        pItem->HandleSynchronizate();
        m_vecRemoval.push_back(pItem);
    }
}

void CSynchronizateLogic::Clear()
{
    std::deque<CSynchronizate*> listIncoming;
    {
        CAutoLock<std::mutex> lock(&m_mutex);
        // Swapping keeps the lock short and lets an item's destructor post again without blocking
        // on m_mutex.
        listIncoming.swap(m_listIncoming);
    }
    for (CSynchronizate* pItem : listIncoming)
        delete pItem;
    std::vector<CSynchronizate*> vecRemoval;
    vecRemoval.swap(m_vecRemoval);
    for (CSynchronizate* pItem : vecRemoval)
        delete pItem;
}
