/*
 * Follows events through CEventMgr: registered, handled in FrameOnMove, ended through their
 * callbacks, and destroyed on a later tick or together with the manager. CJournalEvent writes its
 * steps and its own destruction into a journal that the tests compare, and CReceiver collects the
 * ids passed to end callbacks. RegisterEvent takes ownership, so a test's bare pointer is good
 * only until the tick that destroys the event. The manager learns of an end through a callback of
 * its own on the event, which is why DoCallBack drives both the receivers and the removal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UI/framework/BaseEvent.h"
#include "UI/framework/EventMgr.h"

namespace
{

// An event that writes its steps into a shared journal and reports its destruction.
class CJournalEvent : public CBaseEvent
{
public:
    // The two flags are what StartEvent and DoEvent will return, so a test can make either step
    // fail. The journal is held by reference and must outlive the event.
    CJournalEvent(std::vector<std::string>& vecJournal, const std::string& strName, bool bStart = true,
                  bool bDo = true)
        : CBaseEvent(EEventType_Wait)
        , m_vecJournal(vecJournal)
        , m_strName(strName)
        , m_bStart(bStart)
        , m_bDo(bDo)
    {
    }
    // Lets a test see the destruction in the journal without touching the freed event.
    ~CJournalEvent() override { m_vecJournal.push_back(m_strName + ":destroyed"); }

    bool StartEvent() override
    {
        m_vecJournal.push_back(m_strName + ":start");
        return m_bStart;
    }
    bool DoEvent() override
    {
        m_vecJournal.push_back(m_strName + ":do");
        return m_bDo;
    }
    void ThrowExecpt() override { m_vecJournal.push_back(m_strName + ":throw"); }
    bool EndEvent() override
    {
        m_vecJournal.push_back(m_strName + ":end");
        // Calling back here ends the event within the tick that handles it. With the flag off it
        // keeps running until the test calls DoCallBack.
        if (m_bEndsAtOnce)
            DoCallBack();
        return true;
    }

    // Events whose work lasts end later, by calling DoCallBack themselves.
    bool m_bEndsAtOnce = true;

private:
    std::vector<std::string>& m_vecJournal;
    std::string m_strName;
    bool m_bStart;
    bool m_bDo;
};

// A receiver of end callbacks.
class CReceiver : public engine::Ref
{
public:
    explicit CReceiver(std::vector<std::string>* pJournal = nullptr)
        : m_pJournal(pJournal)
    {
    }
    // The id is recorded before the hook runs, so the record is complete even if the hook changes
    // the event or its manager.
    void OnEnd(int nId)
    {
        m_vecIds.push_back(nId);
        if (m_pJournal != nullptr)
            m_pJournal->push_back("callback:" + std::to_string(nId));
        if (m_onEnd)
            m_onEnd(nId);
    }
    void OnOther(int nId) { m_vecOther.push_back(nId); }

    std::vector<int> m_vecIds;
    std::vector<int> m_vecOther;
    // Optional; lets a test act from inside an end callback, for example by registering another
    // event.
    std::function<void(int)> m_onEnd;

private:
    std::vector<std::string>* m_pJournal;
};

class EventMgrTest : public ::testing::Test
{
protected:
    // The journal outlives the manager, whose destruction writes to it.
    std::vector<std::string> m_vecJournal;
    // Members are destroyed in reverse order of declaration, so this has to stay below the
    // journal. It is a pointer so that a test can end the manager early.
    std::unique_ptr<CEventMgr> m_pMgr = std::make_unique<CEventMgr>();
};

// A failed start skips the do step, and a failure in either step leads to the throw step. The end
// step runs in each of the cases.
TEST_F(EventMgrTest, HandlingRunsStartDoThrowEndInOrder)
{
    struct Case
    {
        bool bStart;
        bool bDo;
        std::vector<std::string> vecSteps;
    };
    const Case cases[] = {
        {true, true, {"e:start", "e:do", "e:end"}},
        {false, true, {"e:start", "e:throw", "e:end"}},
        {true, false, {"e:start", "e:do", "e:throw", "e:end"}},
    };
    for (const Case& c : cases)
    {
        // Also drops the "e:destroyed" line written when the previous case's manager went out of
        // scope.
        m_vecJournal.clear();
        CEventMgr mgr;
        mgr.RegisterEvent(new CJournalEvent(m_vecJournal, "e", c.bStart, c.bDo));
        EXPECT_TRUE(m_vecJournal.empty()) << "nothing runs before the manager's tick";
        mgr.FrameOnMove(0.0f);
        EXPECT_EQ(c.vecSteps, m_vecJournal);
    }
}

// Takes two ticks: the first handles the event and sets it aside for removal, the second destroys
// it. In between FindEvent still returns it, but ContainEvent no longer counts it.
TEST_F(EventMgrTest, AnEndedEventIsFoundUntilTheNextTickThenDestroyed)
{
    CReceiver receiver;
    CJournalEvent* pEvent = new CJournalEvent(m_vecJournal, "e");
    pEvent->RegisterCallBack(&receiver, &CReceiver::OnEnd);
    int nId = m_pMgr->RegisterEvent(pEvent);
    EXPECT_EQ(1, nId);
    EXPECT_EQ(nId, pEvent->GetEventID());
    EXPECT_TRUE(m_pMgr->ContainEvent(nId));
    EXPECT_EQ(1, m_pMgr->GetExeEventCount());

    m_pMgr->FrameOnMove(0.0f);
    EXPECT_EQ(std::vector<int>{nId}, receiver.m_vecIds);
    EXPECT_FALSE(m_pMgr->ContainEvent(nId));
    EXPECT_EQ(pEvent, m_pMgr->FindEvent(nId));
    EXPECT_EQ(pEvent, m_pMgr->FindEventInRemove(nId));

    m_pMgr->FrameOnMove(0.0f);
    // The pointer to the event is dead from here on, so only the id and the journal are used.
    EXPECT_EQ(nullptr, m_pMgr->FindEvent(nId));
    EXPECT_EQ("e:destroyed", m_vecJournal.back());
}

TEST_F(EventMgrTest, NullEventsAndUnknownIdsChangeNothing)
{
    EXPECT_EQ(0, m_pMgr->RegisterEvent(nullptr));
    m_pMgr->InsertEvent(nullptr);
    m_pMgr->UnRegisterEvent(42);
    EXPECT_EQ(nullptr, m_pMgr->FindEvent(42));
    EXPECT_EQ(nullptr, m_pMgr->PopExeEvent());
    EXPECT_EQ(0, m_pMgr->GetExeEventCount());
    // Ids start at 1, which leaves 0 free to mean that nothing was registered.
    EXPECT_EQ(1, m_pMgr->AllocEventId()) << "no id was spent";
}

TEST_F(EventMgrTest, AnEventUnregisteredBeforeItsTickNeverStarts)
{
    CReceiver receiver;
    CJournalEvent* pEvent = new CJournalEvent(m_vecJournal, "e");
    pEvent->RegisterCallBack(&receiver, &CReceiver::OnEnd);
    int nId = m_pMgr->RegisterEvent(pEvent);
    m_pMgr->UnRegisterEvent(nId);
    // The count drops at once, but the event itself lives until the next tick, which destroys it
    // without running any step or callback.
    EXPECT_EQ(0, m_pMgr->GetExeEventCount());
    m_pMgr->FrameOnMove(0.0f);
    EXPECT_EQ(std::vector<std::string>{"e:destroyed"}, m_vecJournal);
    EXPECT_TRUE(receiver.m_vecIds.empty());
}

TEST_F(EventMgrTest, EndCallbacksRunByReceiverAddressAndTwiceWhenAddedTwice)
{
    // Two receivers in one array: the lower address comes first whatever the order of
    // registration; one receiver's entries keep the order they were added.
    CReceiver receivers[2];
    std::vector<std::string> vecOrder;
    receivers[0].m_onEnd = [&vecOrder](int) { vecOrder.push_back("low"); };
    receivers[1].m_onEnd = [&vecOrder](int) { vecOrder.push_back("high"); };
    CJournalEvent* pEvent = new CJournalEvent(m_vecJournal, "e");
    // The tick then leaves the event running, and the test decides itself when the callbacks run.
    pEvent->m_bEndsAtOnce = false;
    pEvent->RegisterCallBack(&receivers[1], &CReceiver::OnEnd);
    pEvent->RegisterCallBack(&receivers[0], &CReceiver::OnEnd);
    pEvent->RegisterCallBack(&receivers[0], &CReceiver::OnEnd);
    // A null receiver adds no entry: three calls are expected below, not four. The cast gives the
    // null pointer a receiver type.
    pEvent->RegisterCallBack(static_cast<CReceiver*>(nullptr), &CReceiver::OnEnd);
    int nId = m_pMgr->RegisterEvent(pEvent);
    m_pMgr->FrameOnMove(0.0f);

    pEvent->DoCallBack();
    EXPECT_EQ((std::vector<std::string>{"low", "low", "high"}), vecOrder);
    EXPECT_EQ((std::vector<int>{nId, nId}), receivers[0].m_vecIds);

    // A second end: the manager finds nothing to unregister, the others run again.
    vecOrder.clear();
    // The event is still alive, as no tick has passed since it ended. The count of one shows that
    // it is not queued for destruction twice.
    pEvent->DoCallBack();
    EXPECT_EQ(3u, vecOrder.size());
    EXPECT_EQ(1, m_pMgr->GetDelEventCount());
}

TEST_F(EventMgrTest, AnEntryRemovedByAnEarlierCallbackIsNotCalled)
{
    CReceiver receivers[2];
    CJournalEvent* pEvent = new CJournalEvent(m_vecJournal, "e");
    // Relies on the order by address: the first array element is called first and removes the
    // second one's entry while the callbacks are still running.
    receivers[0].m_onEnd = [&](int) { pEvent->UnRegisterCallBack(&receivers[1]); };
    pEvent->RegisterCallBack(&receivers[0], &CReceiver::OnEnd);
    pEvent->RegisterCallBack(&receivers[1], &CReceiver::OnEnd);
    m_pMgr->RegisterEvent(pEvent);
    m_pMgr->FrameOnMove(0.0f);
    EXPECT_EQ(1u, receivers[0].m_vecIds.size());
    EXPECT_TRUE(receivers[1].m_vecIds.empty());
}

TEST_F(EventMgrTest, RegisteredDuringThePassStartsInThePassOtherwiseOnTheNextTick)
{
    CReceiver receiver;
    // The new event gets no receiver, so its own end registers nothing further and the chain stops
    // there.
    receiver.m_onEnd = [this](int) { m_pMgr->RegisterEvent(new CJournalEvent(m_vecJournal, "chained")); };
    CJournalEvent* pFirst = new CJournalEvent(m_vecJournal, "first");
    pFirst->RegisterCallBack(&receiver, &CReceiver::OnEnd);
    m_pMgr->RegisterEvent(pFirst);
    m_pMgr->FrameOnMove(0.0f);
    EXPECT_EQ((std::vector<std::string>{"first:start", "first:do", "first:end", "chained:start", "chained:do",
                                        "chained:end"}),
              m_vecJournal);
}

TEST_F(EventMgrTest, WithoutTheManagersCallbackAnEventStaysInTheTable)
{
    CJournalEvent* pEvent = new CJournalEvent(m_vecJournal, "e");
    int nId = m_pMgr->RegisterEvent(pEvent);
    // Has to follow RegisterEvent, which is where the manager adds its own callback. Without that
    // callback the event's end never reaches the manager.
    pEvent->UnRegisterCallBack(m_pMgr.get());
    m_pMgr->FrameOnMove(0.0f);
    m_pMgr->FrameOnMove(0.0f);
    EXPECT_TRUE(m_pMgr->ContainEvent(nId));
    // Still owned: the manager's destruction frees it.
    m_pMgr.reset();
    EXPECT_EQ("e:destroyed", m_vecJournal.back());
}

TEST_F(EventMgrTest, IdsWrapToOneAndSkipIdsStillInUse)
{
    // The limit itself is not handed out: with 4 the usable ids are 1, 2 and 3.
    m_pMgr->SetIdLimit(4);
    // Ids 1, 2, 3; event 1 never ends (its work lasts), 2 and 3 end at once.
    CJournalEvent* pLasting = new CJournalEvent(m_vecJournal, "lasting");
    pLasting->m_bEndsAtOnce = false;
    EXPECT_EQ(1, m_pMgr->RegisterEvent(pLasting));
    EXPECT_EQ(2, m_pMgr->RegisterEvent(new CJournalEvent(m_vecJournal, "two")));
    EXPECT_EQ(3, m_pMgr->RegisterEvent(new CJournalEvent(m_vecJournal, "three")));
    // The first tick ends events 2 and 3, the second destroys them and so frees their ids.
    m_pMgr->FrameOnMove(0.0f);
    m_pMgr->FrameOnMove(0.0f);

    // After the wrap, 1 is still running, so the new event gets 2; its end must leave the
    // lasting event where it is.
    CJournalEvent* pNew = new CJournalEvent(m_vecJournal, "new");
    EXPECT_EQ(2, m_pMgr->RegisterEvent(pNew));
    m_pMgr->FrameOnMove(0.0f);
    EXPECT_TRUE(m_pMgr->ContainEvent(1));
    EXPECT_EQ(pLasting, m_pMgr->FindEvent(1));
    EXPECT_EQ(pNew, m_pMgr->FindEvent(2));

    // Every id taken: 1 and 3 running, 2 ended but not yet destroyed.
    CJournalEvent* pOther = new CJournalEvent(m_vecJournal, "other");
    pOther->m_bEndsAtOnce = false;
    EXPECT_EQ(3, m_pMgr->RegisterEvent(pOther));
    // With no id left the result is 0, and the refused event is destroyed at once. Ownership
    // passes even on failure, so a caller must not use or delete the event afterwards.
    EXPECT_EQ(0, m_pMgr->RegisterEvent(new CJournalEvent(m_vecJournal, "refused")));
    EXPECT_EQ("refused:destroyed", m_vecJournal.back());
}

TEST_F(EventMgrTest, TheManagerDestroysEveryEventItOwns)
{
    // One queued, one running, one ended and waiting for destruction.
    m_pMgr->RegisterEvent(new CJournalEvent(m_vecJournal, "ended"));
    CJournalEvent* pRunning = new CJournalEvent(m_vecJournal, "running");
    pRunning->m_bEndsAtOnce = false;
    m_pMgr->RegisterEvent(pRunning);
    m_pMgr->FrameOnMove(0.0f);
    // Registered after the only tick, so it is still waiting when the manager goes.
    m_pMgr->RegisterEvent(new CJournalEvent(m_vecJournal, "queued"));
    m_vecJournal.clear();
    m_pMgr.reset();
    // Sorted because the test does not depend on the order in which the manager frees its events.
    std::sort(m_vecJournal.begin(), m_vecJournal.end());
    EXPECT_EQ((std::vector<std::string>{"ended:destroyed", "queued:destroyed", "running:destroyed"}),
              m_vecJournal);
}

TEST(EventUserTagTest, HoldsPointersAndFractionsAsThemselves)
{
    CBaseEvent event(EEventType_FlyWord);
    int nBox = 0;
    event.GetUserTag1().SetPointer(&nBox);
    event.GetUserTag2().SetFloat(0.37);
    EXPECT_EQ(&nBox, event.GetUserTag1().GetPointerAs<int>());
    EXPECT_DOUBLE_EQ(0.37, event.GetUserTag2().GetFloat());
    // A tag holds one kind of value at a time: asked for an integer while it holds a pointer it
    // gives 0, and setting an integer makes the pointer null.
    EXPECT_EQ(0, event.GetUserTag1().GetInt());
    event.GetUserTag1().SetInt(5);
    EXPECT_EQ(5, event.GetUserTag1().GetInt());
    EXPECT_EQ(nullptr, event.GetUserTag1().GetPointer());
}

} // namespace
