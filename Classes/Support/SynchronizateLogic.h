#ifndef CLASSES_SYNCHRONIZATELOGIC_H
#define CLASSES_SYNCHRONIZATELOGIC_H

#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

#include "Support/Synchronizate.h"

// The main-thread hand-over queue. Any thread may post; the frame tick runs, as its last step,
// the items posted before it started, in posting order, and deletes them one frame later.
// Items posted while the queue runs (also by the items themselves) wait for the next frame.
class CSynchronizateLogic
{
public:
    // One instance for the whole process, never destroyed: other threads may still post
    // while the process exits.
    static CSynchronizateLogic* GetInstance();

    CSynchronizateLogic(const CSynchronizateLogic&) = delete;
    CSynchronizateLogic& operator=(const CSynchronizateLogic&) = delete;

    // Any thread; a null item is ignored.
    void PushSynchronizate(CSynchronizate* pItem);
    // Main thread, once per frame.
    void MainThread();

    size_t GetPendingCount();
    size_t GetRunCount() const { return m_vecRemoval.size(); } // ran, deleted next frame
    // Deletes every item, run or not (tests start from an empty queue).
    void Clear();

    // The channel login that a store channel's SDK left for the start screen. No channel
    // of this client stores one, so it is always none.
    CSynchronizate* GetChannelLoginItem() const { return nullptr; }

private:
    CSynchronizateLogic() {}
    bool PopFront(CSynchronizate*& pItem);

    std::deque<CSynchronizate*> m_listIncoming;
    std::mutex m_mutex;
    std::vector<CSynchronizate*> m_vecRemoval; // main thread only
};

#endif
