/*
 * Checks a queue that takes work items from any thread and runs them on the thread calling
 * MainThread. Each call stands for one frame: it frees the items run in the frame before and runs
 * those waiting. The test items log their runs and deletions in a shared SRecord, which shows
 * order, thread and lifetime.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Support/Synchronizate.h"
#include "Support/SynchronizateLogic.h"

namespace
{

// Shared by all items of a test. The thread id is taken when the record is built, so the record
// must be created on the thread that later calls MainThread.
struct SRecord
{
    std::vector<int> vecRuns; // main thread only
    std::atomic<int> nDeleted{0};
    std::thread::id mainThread = std::this_thread::get_id();
    bool bOffMainThread = false;
};

// Logs its run and counts its own deletion; the queue owns it once pushed.
class CRecordItem : public CSynchronizate
{
public:
    CRecordItem(SRecord& record, int nId, CSynchronizateLogic* pRepostTo = nullptr)
        : m_record(record)
        , m_nId(nId)
        , m_pRepostTo(pRepostTo)
    {
    }
    ~CRecordItem() override { ++m_record.nDeleted; }
    void DoSynchronizate() override
    {
        m_record.vecRuns.push_back(m_nId);
        if (std::this_thread::get_id() != m_record.mainThread)
            m_record.bOffMainThread = true;
        // Pushes while the queue is running this very item, so the queue must accept posts from
        // inside a run. The new item gets no queue pointer, which ends the chain after one step.
        if (m_pRepostTo != nullptr)
            m_pRepostTo->PushSynchronizate(new CRecordItem(m_record, m_nId + 1000));
    }

private:
    SRecord& m_record;
    int m_nId;
    CSynchronizateLogic* m_pRepostTo;
};

class SynchronizateLogicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The queue is a singleton shared by all tests, so leftovers are cleared before and after
        // each one.
        m_pQueue = CSynchronizateLogic::GetInstance();
        m_pQueue->Clear();
    }
    void TearDown() override { m_pQueue->Clear(); }
    CSynchronizateLogic* m_pQueue = nullptr;
    SRecord record; // outlives the items that TearDown frees
};

TEST_F(SynchronizateLogicTest, ItemsFromAnotherThreadRunOnceInOrderAndAreFreedAFrameLater)
{
    std::thread poster(
        [&]
        {
            for (int i = 0; i < 200; ++i)
                m_pQueue->PushSynchronizate(new CRecordItem(record, i));
            m_pQueue->PushSynchronizate(nullptr);
        });
    poster.join();
    // The null pushed last is ignored, otherwise 201 would be pending.
    EXPECT_EQ(200u, m_pQueue->GetPendingCount());

    m_pQueue->MainThread();
    ASSERT_EQ(200u, record.vecRuns.size());
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(i, record.vecRuns[i]);
    EXPECT_FALSE(record.bOffMainThread);
    EXPECT_EQ(0, record.nDeleted.load()) << "freed only on the next frame";

    m_pQueue->MainThread();
    EXPECT_EQ(200u, record.vecRuns.size());
    EXPECT_EQ(200, record.nDeleted.load());
}

TEST_F(SynchronizateLogicTest, AnItemPostedByAnItemRunsOneFrameLater)
{
    m_pQueue->PushSynchronizate(new CRecordItem(record, 1, m_pQueue));
    m_pQueue->MainThread();
    EXPECT_EQ(std::vector<int>({1}), record.vecRuns);
    m_pQueue->MainThread();
    EXPECT_EQ(std::vector<int>({1, 1001}), record.vecRuns);
    // Only item 1 is freed by now; 1001 has just run and waits for another frame.
    EXPECT_EQ(1, record.nDeleted.load());
}

TEST_F(SynchronizateLogicTest, PostsDuringFramesRunExactlyOnce)
{
    std::atomic<bool> bDone{false};
    std::thread poster(
        [&]
        {
            for (int i = 0; i < 2000; ++i)
                m_pQueue->PushSynchronizate(new CRecordItem(record, i));
            // Set after the last push, so the loop ends only once everything is posted.
            bDone = true;
        });
    while (!bDone.load())
        m_pQueue->MainThread();
    poster.join();
    // The first frame runs what arrived after the loop's last pass, the second frees it.
    m_pQueue->MainThread();
    m_pQueue->MainThread();
    ASSERT_EQ(2000u, record.vecRuns.size());
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(i, record.vecRuns[i]);
    EXPECT_EQ(2000, record.nDeleted.load());
}

TEST_F(SynchronizateLogicTest, ClearFreesEverything)
{
    m_pQueue->PushSynchronizate(new CRecordItem(record, 1));
    m_pQueue->MainThread();
    m_pQueue->PushSynchronizate(new CRecordItem(record, 2));
    // Item 1 has run but is not yet freed and item 2 is still waiting; both are deleted and item 2
    // never runs.
    m_pQueue->Clear();
    EXPECT_EQ(2, record.nDeleted.load());
    EXPECT_EQ(std::vector<int>({1}), record.vecRuns);
}

} // namespace
