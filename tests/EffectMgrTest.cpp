/*
 * Checks how the effect manager and the event manager carry an effect from being played to its
 * end, using a plain wait, a wait that removes a node and a small effect with work of its own.
 * PlayEffect returns an id, a frame tick handles the event, the delay runs as an action on the
 * node, and callbacks report the start and the end. Run advances a shared clock that the watcher
 * reads by reference, so recorded times are frame times. An event is handled in the first frame
 * after it is played, at 0.1 s, and delays count from there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/Sequence.h"

#include "Support/Log.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/WaitDel.h"
#include "UI/framework/WaitEffect.h"

namespace
{

// Records start and end callbacks with the time they ran at.
class CEffectWatcher : public engine::Ref
{
public:
    explicit CEffectWatcher(const float& fNow)
        : m_fNow(fNow)
    {
    }
    void OnStart(int nId)
    {
        m_vecStarts.push_back(nId);
        m_vecStartTimes.push_back(m_fNow);
    }
    // A second start handler with its own list, to show which of two registrations by the same
    // receiver is kept.
    void OnOtherStart(int nId) { m_vecOtherStarts.push_back(nId); }
    void OnEnd(int nId)
    {
        m_vecEnds.push_back(nId);
        m_vecEndTimes.push_back(m_fNow);
    }

    // A reference to the fixture's clock, not a copy, so a callback sees the current time. The
    // clock must outlive the watcher.
    const float& m_fNow;
    std::vector<int> m_vecStarts;
    std::vector<float> m_vecStartTimes;
    std::vector<int> m_vecOtherStarts;
    std::vector<int> m_vecEnds;
    std::vector<float> m_vecEndTimes;
};

// A visible effect in miniature: its work is an action of fWork seconds on the node,
// after which it ends.
class CWorkEffect : public CWaitEffect
{
public:
    CWorkEffect(engine::Node* pNode, float fDelay, float fWork, std::vector<std::string>& vecJournal)
        : CWaitEffect(EEventType_Move, pNode, fDelay, false)
        , m_fWork(fWork)
        , m_vecJournal(vecJournal)
    {
    }
    // Runs when the delay is over. The journal is written first, so it shows that this point was
    // reached even when there is no node to run the action on.
    void StartPlay() override
    {
        m_vecJournal.push_back("work");
        // The action's callback holds a bare pointer to this effect, so the action must be stopped
        // before the effect is destroyed.
        RunNodeAction(engine::Sequence::create(engine::DelayTime::create(m_fWork),
                                               engine::CallFunc::create([this]() { OnEffectDone(); }),
                                               nullptr));
    }

private:
    float m_fWork;
    std::vector<std::string>& m_vecJournal;
};

class EffectMgrTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_pNode = engine::Node::create();
        m_pNode->retain();
        m_pScene->addChild(m_pNode);
        // The event manager ticks inside the frame, after the actions, as in the game.
        engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false,
                                                                        [this](float dt)
                                                                        {
                                                                            (void)dt;
                                                                            // A test may destroy the event manager and keep
                                                                            // running frames, so the tick has to cope with its
                                                                            // absence.
                                                                            if (m_pEventMgr)
                                                                                m_pEventMgr->FrameOnMove(dt);
                                                                        });
    }
    void TearDown() override
    {
        // The tick is removed first because it uses the managers. The effect manager goes before
        // the event manager, whose raw pointer it was given.
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        m_pEffectMgr.reset();
        m_pEventMgr.reset();
        m_pNode->release();
        EngineFixture::TearDown();
    }

    // Frames of 0.1 s; m_fNow is the time the frame reaches.
    void Run(int nSteps)
    {
        for (int i = 0; i < nSteps; ++i)
        {
            // The clock moves before the frame, so callbacks inside the frame record the time it
            // reaches: 0.1 for the first one.
            m_fNow += 0.1f;
            frames(1, 0.1f);
        }
    }

    float m_fNow = 0.0f;
    engine::Node* m_pNode = nullptr;
    std::unique_ptr<CEventMgr> m_pEventMgr = std::make_unique<CEventMgr>();
    // Built from the event manager declared just above. Members are initialised in declaration
    // order, so the two must not be swapped.
    std::unique_ptr<CEffectMgr> m_pEffectMgr = std::make_unique<CEffectMgr>(m_pEventMgr.get());
    CEffectWatcher m_watcher{m_fNow};
    std::vector<std::string> m_vecJournal;
};

// A plain wait has nothing to show, so it reports its start when handled, at 0.1 s, and not after
// its delay. The end follows 0.5 s later, at 0.6 s.
TEST_F(EffectMgrTest, APlainWaitStartsWhenHandledAndEndsAfterItsDelay)
{
    CWaitEffect* pWait = new CWaitEffect(m_pNode, 0.5f, false);
    pWait->RegisterStartCallBack(&m_watcher, &CEffectWatcher::OnStart);
    pWait->RegisterCallBack(&m_watcher, &CEffectWatcher::OnEnd);
    int nId = m_pEffectMgr->PlayEffect(pWait);
    EXPECT_TRUE(m_pEffectMgr->ContainEffect(nId)) << "running from the moment it was played";

    Run(1);
    ASSERT_EQ(std::vector<int>{nId}, m_watcher.m_vecStarts);
    EXPECT_NEAR(0.1f, m_watcher.m_vecStartTimes[0], 1e-4);
    Run(7);
    ASSERT_EQ(std::vector<int>{nId}, m_watcher.m_vecEnds);
    EXPECT_NEAR(0.1f + 0.5f, m_watcher.m_vecEndTimes[0], 1e-4);
    EXPECT_FALSE(m_pEffectMgr->ContainEffect(nId));
    EXPECT_EQ(0u, m_pNode->getNumberOfRunningActions());
}

// With the event handled at 0.1 s, the delay of 0.5 s ends at about 0.6 s and the work of 0.3 s at
// about 0.9 s. The checks at 0.5, 0.7 and 1.1 s fall before, between and after these.
TEST_F(EffectMgrTest, AVisibleEffectRunsItsStartCallbacksAfterItsWorkHasBegun)
{
    CWorkEffect* pMove = new CWorkEffect(m_pNode, 0.5f, 0.3f, m_vecJournal);
    pMove->RegisterStartCallBack(&m_watcher, &CEffectWatcher::OnStart);
    pMove->RegisterStartCallBack(&m_watcher, &CEffectWatcher::OnOtherStart);
    pMove->RegisterCallBack(&m_watcher, &CEffectWatcher::OnEnd);
    int nId = m_pEffectMgr->PlayEffect(pMove);

    Run(5);
    EXPECT_TRUE(m_watcher.m_vecStarts.empty()) << "the delay is not over";
    Run(2);
    ASSERT_EQ(std::vector<int>{nId}, m_watcher.m_vecStarts);
    EXPECT_EQ(std::vector<std::string>{"work"}, m_vecJournal);
    EXPECT_TRUE(m_watcher.m_vecOtherStarts.empty()) << "a receiver keeps its first start callback";
    EXPECT_TRUE(m_watcher.m_vecEnds.empty());
    Run(4);
    EXPECT_EQ(std::vector<int>{nId}, m_watcher.m_vecEnds);
}

TEST_F(EffectMgrTest, ANegativeDelayActsAsNone)
{
    CWaitEffect* pWait = new CWaitEffect(m_pNode, -3.0f, false);
    EXPECT_EQ(0.0f, pWait->GetDelay());
    pWait->RegisterCallBack(&m_watcher, &CEffectWatcher::OnEnd);
    m_pEffectMgr->PlayEffect(pWait);
    Run(3);
    EXPECT_EQ(1u, m_watcher.m_vecEnds.size());
}

TEST_F(EffectMgrTest, StoppingAPlainWaitEndsItAtOnceAndAgainWhenStoppedAgain)
{
    CWaitEffect* pWait = new CWaitEffect(m_pNode, 5.0f, false);
    pWait->RegisterCallBack(&m_watcher, &CEffectWatcher::OnEnd);
    int nId = m_pEffectMgr->PlayEffect(pWait);
    Run(1);
    EXPECT_TRUE(m_pEffectMgr->StopEffect(nId));
    EXPECT_EQ(1u, m_watcher.m_vecEnds.size());
    EXPECT_EQ(0u, m_pNode->getNumberOfRunningActions()) << "the delay was cancelled";
    // Ended but not yet destroyed: found on the delete list, its callbacks run again.
    EXPECT_TRUE(m_pEffectMgr->StopEffect(nId));
    EXPECT_EQ(2u, m_watcher.m_vecEnds.size());
    // One more frame lets the event manager destroy the ended wait, after which its id is unknown,
    // just like one that was never given out.
    Run(1);
    EXPECT_FALSE(m_pEffectMgr->StopEffect(nId));
    EXPECT_FALSE(m_pEffectMgr->StopEffect(12345));
    EXPECT_EQ(0, m_pEffectMgr->PlayEffect(nullptr));
}

// The first pass lets the wait fall due at about 0.6 s, the second stops it at 0.1 s. Both must
// remove the node and give back the reference handed over, exactly once.
TEST_F(EffectMgrTest, AWaitAndRemoveRemovesItsNodeOnceWhenDueOrStopped)
{
    for (bool bStop : {false, true})
    {
        engine::Node* pChild = engine::Node::create();
        pChild->retain(); // the reference handed over to the wait
        m_pNode->addChild(pChild);
        pChild->retain(); // the test's own look at it
        CWaitDel* pWait = new CWaitDel(pChild, 0.5f, false);
        pWait->RegisterCallBack(&m_watcher, &CEffectWatcher::OnEnd);
        int nId = m_pEffectMgr->PlayEffect(pWait);
        Run(1);
        EXPECT_EQ(m_pNode, pChild->getParent());
        if (bStop)
            m_pEffectMgr->StopEffect(nId);
        else
            Run(5);
        EXPECT_EQ(nullptr, pChild->getParent());
        EXPECT_EQ(1u, m_watcher.m_vecEnds.size());
        if (bStop)
        {
            // Stopped again before it is destroyed: the node is not released a second
            // time, the end runs again.
            m_pEffectMgr->StopEffect(nId);
            EXPECT_EQ(2u, m_watcher.m_vecEnds.size());
        }
        // The count is read after another frame, when the wait has been destroyed and can no
        // longer hold a reference.
        Run(1);
        EXPECT_EQ(1u, pChild->getReferenceCount()) << "only the test's reference is left";
        pChild->release();
        m_watcher.m_vecEnds.clear();
    }
}

TEST_F(EffectMgrTest, AnEffectDestroyedWhileItsActionsRunStopsThemFirst)
{
    // One effect in its delay, one at work.
    CWaitEffect* pWaiting = new CWaitEffect(m_pNode, 5.0f, false);
    pWaiting->RegisterCallBack(&m_watcher, &CEffectWatcher::OnEnd);
    CWorkEffect* pWorking = new CWorkEffect(m_pNode, 0.0f, 5.0f, m_vecJournal);
    pWorking->RegisterCallBack(&m_watcher, &CEffectWatcher::OnEnd);
    m_pEffectMgr->PlayEffect(pWaiting);
    m_pEffectMgr->PlayEffect(pWorking);
    Run(3);
    ASSERT_EQ(std::vector<std::string>{"work"}, m_vecJournal);
    EXPECT_EQ(2u, m_pNode->getNumberOfRunningActions());
    // Taken while both effects are alive, for comparison once they have been destroyed.
    unsigned nRefs = m_pNode->getReferenceCount();

    // Destroys the event manager together with its two unfinished effects. Their actions must
    // leave the node here, since the node lives on and would keep running them.
    m_pEventMgr.reset();
    EXPECT_EQ(0u, m_pNode->getNumberOfRunningActions());
    // The delays and the work would have ended here; nothing may reach the freed effects.
    Run(60);
    EXPECT_TRUE(m_watcher.m_vecEnds.empty());
    EXPECT_LT(m_pNode->getReferenceCount(), nRefs) << "the effects dropped their node";
}

// The plain wait ends at about 0.6 s. The other effect reaches its work at about 0.3 s and ends
// there, without waiting for the 1 s the work would take. The check at 0.4 s therefore finds the
// second ended and the first still waiting.
TEST_F(EffectMgrTest, AWaitWithoutANodeEndsAfterItsDelayWithOneLogLine)
{
    // Declared before the log, so the folder is removed after the log object is gone.
    testsupport::TempDir dir;
    Log log;
    log.Init((dir.path() + "/client.log").c_str());
    log.StartLog();
    testing::internal::CaptureStdout();

    CWaitEffect* pWait = new CWaitEffect(nullptr, 0.5f, false);
    pWait->RegisterStartCallBack(&m_watcher, &CEffectWatcher::OnStart);
    pWait->RegisterCallBack(&m_watcher, &CEffectWatcher::OnEnd);
    m_pEffectMgr->PlayEffect(pWait);
    CWorkEffect* pMove = new CWorkEffect(nullptr, 0.2f, 1.0f, m_vecJournal);
    int nMove = m_pEffectMgr->PlayEffect(pMove);
    Run(4);
    EXPECT_EQ(1u, m_watcher.m_vecStarts.size());
    EXPECT_TRUE(m_watcher.m_vecEnds.empty());
    EXPECT_EQ(std::vector<std::string>{"work"}, m_vecJournal) << "the move's delay ran out";
    EXPECT_FALSE(m_pEffectMgr->ContainEffect(nMove)) << "and with no node to work on it ended";
    Run(3);
    EXPECT_EQ(1u, m_watcher.m_vecEnds.size());

    // The capture is closed before the log is stopped, so output from stopping cannot enter the
    // count.
    std::string strOut = testing::internal::GetCapturedStdout();
    log.StopLog();
    size_t nLines = 0;
    for (size_t nPos = strOut.find("has no node"); nPos != std::string::npos;
         nPos = strOut.find("has no node", nPos + 1))
        ++nLines;
    // The second effect lacks a node both for its delay and for its work, yet it must log this
    // once, which makes two lines for the two effects.
    EXPECT_EQ(2u, nLines) << "one line per effect";
}

} // namespace
