/*
 * Checks the objects that hold the game together: the list that forwards calls to sub-managers,
 * the object pools, the logic manager and the handler registry. Recording sub-managers write into
 * one shared list, so the order of calls across several of them can be compared as plain strings.
 * The pool tests follow created, owned and free counts through each growth step. The logic manager
 * test swaps the real sub-managers for a watcher, runs a frame and puts the real ones back before
 * the release.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "support/GameRoots.h"

#include "UI/framework/AniEffArmatureLoadMgr.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/EventMgr.h"
#include "UI/quiz/AnswerRandMgr.h"
#include "arena/ArenaHandle.h"
#include "arena/CrusadeHandle.h"
#include "arena/PvpHandle.h"
#include "battle/BattleCardMgr.h"
#include "battle/BattleHandle.h"
#include "battle/BattleMgr.h"
#include "battle/CardActionMgr.h"
#include "cards/CardHandle.h"
#include "cards/TreasureBoxHandle.h"
#include "core/ObjectPool.h"
#include "core/ObjectPoolMgr.h"
#include "core/SingleMgr.h"
#include "core/TimeMgr.h"
#include "dungeon/ActivityHandle.h"
#include "dungeon/ActivityHelper.h"
#include "dungeon/SignInHandle.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/GmCommandHandle.h"
#include "game/HandleMgr.h"
#include "login/LoginHandle.h"
#include "quiz/QuestionHandle.h"
#include "shop/RechargeHandle.h"
#include "shop/ShopHandle.h"
#include "social/CommondHandle.h"
#include "social/FriendHandle.h"
#include "social/MailHandle.h"
#include "tutorial/NewbieHandle.h"

namespace
{

// A sub-manager that records every call into a shared list as "<name>.<operation>".
class CRecordingMgr : public CBaseMgr
{
public:
    // The call list is held by reference, so that several recorders build one sequence; it must
    // outlive them. bInitResult lets a recorder report a failed Init.
    CRecordingMgr(std::string strName, std::vector<std::string>& vecCalls, bool bInitResult = true)
        : m_strName(std::move(strName))
        , m_vecCalls(vecCalls)
        , m_bInitResult(bInitResult)
    {
    }

    bool Init() override
    {
        m_vecCalls.push_back(m_strName + ".Init");
        return m_bInitResult;
    }
    void Stop() override { m_vecCalls.push_back(m_strName + ".Stop"); }
    void FrameOnMove(float dt) override
    {
        m_vecCalls.push_back(m_strName + ".FrameOnMove");
        m_fLastDt = dt;
    }

    float m_fLastDt = 0.0f;

private:
    std::string m_strName;
    std::vector<std::string>& m_vecCalls;
    bool m_bInitResult;
};

TEST(SingleMgrTest, ForwardsInRegistrationOrderAndInitIsAlwaysTrue)
{
    std::vector<std::string> vecCalls;
    // Both recorders fail their Init, which shows that a failure neither stops the remaining Init
    // calls nor changes the list's own result.
    CRecordingMgr first("a", vecCalls, false);
    CRecordingMgr second("b", vecCalls, false);
    {
        // The inner scope destroys the list while both recorders are still alive, which the check
        // after it depends on.
        CSingleMgr mgr;
        mgr.RegisterMgr(&second);
        mgr.RegisterMgr(&first);
        // Registered twice on purpose: duplicates are kept, so "b" is called at the first and
        // third place of every pass. Stop runs in the same order, not in reverse.
        mgr.RegisterMgr(&second);

        EXPECT_TRUE(mgr.Init());
        mgr.FrameOnMove(0.25f);
        mgr.Stop();
        EXPECT_EQ((std::vector<std::string>{"b.Init", "a.Init", "b.Init", "b.FrameOnMove", "a.FrameOnMove",
                                            "b.FrameOnMove", "b.Stop", "a.Stop", "b.Stop"}),
                  vecCalls);
        EXPECT_FLOAT_EQ(0.25f, first.m_fLastDt);

        vecCalls.clear();
        mgr.ClearMgr();
        mgr.FrameOnMove(0.1f);
        // The records were cleared before ClearMgr, so an empty list also shows that clearing does
        // not call Stop on the sub-managers.
        EXPECT_TRUE(vecCalls.empty());
        // Leaves an entry in the list for its destructor to meet; deleting it there would hit an
        // object on the stack.
        mgr.RegisterMgr(&first);
    }
    // The list never owned its sub-managers: both are still alive and usable here.
    first.FrameOnMove(0.0f);
    // The single entry is the direct call above, so destroying the list called nothing on its
    // sub-manager.
    EXPECT_EQ(1u, vecCalls.size());
}

// Counts constructions and destructions to show that a pool deletes each object once.
struct SCounted
{
    // Static counts outlive a test, so the test that uses them sets them to zero first.
    static int s_nCreated;
    static int s_nDeleted;
    SCounted() { ++s_nCreated; }
    ~SCounted() { ++s_nDeleted; }
};
int SCounted::s_nCreated = 0;
int SCounted::s_nDeleted = 0;

TEST(ObjectPoolTest, GrowsInStepsAndHandsOutFromTheFront)
{
    SCounted::s_nCreated = 0;
    SCounted::s_nDeleted = 0;
    {
        CObjectPool<SCounted> pool;
        EXPECT_EQ(0u, pool.GetOwnerCount());

        std::vector<SCounted*> vecTaken;
        // An empty pool creates a whole step and hands out one of it: 50 created, 49 left free.
        // The next 49 requests use those up without creating more.
        vecTaken.push_back(pool.Malloc(50));
        EXPECT_EQ(50, SCounted::s_nCreated);
        EXPECT_EQ(49u, pool.GetFreeCount());
        for (int i = 1; i < 50; ++i)
            vecTaken.push_back(pool.Malloc(50));
        EXPECT_EQ(50, SCounted::s_nCreated);
        EXPECT_EQ(0u, pool.GetFreeCount());

        // The 51st hand-out without a return creates the next step.
        SCounted* p51 = pool.Malloc(50);
        EXPECT_EQ(100, SCounted::s_nCreated);
        // The owner count includes objects that are handed out: 50 + 50 owned, 51 out, 49 free.
        EXPECT_EQ(100u, pool.GetOwnerCount());
        EXPECT_EQ(49u, pool.GetFreeCount());
        std::set<SCounted*> setDistinct(vecTaken.begin(), vecTaken.end());
        setDistinct.insert(p51);
        EXPECT_EQ(51u, setDistinct.size());

        // A returned object comes back only after every object that was free already.
        pool.Free(vecTaken[0]);
        pool.Free(nullptr);
        // 49 free plus the one returned; freeing null adds nothing.
        EXPECT_EQ(50u, pool.GetFreeCount());
        for (int i = 0; i < 49; ++i)
            EXPECT_NE(vecTaken[0], pool.Malloc(50));
        EXPECT_EQ(vecTaken[0], pool.Malloc(50));
        EXPECT_EQ(100, SCounted::s_nCreated);

        // A growth step of 0 creates nothing and hands out nothing.
        EXPECT_EQ(nullptr, pool.Malloc(0));
    }
    // None of the 100 had been returned when the pool ended, yet each was deleted. Pointers from
    // Malloc therefore die with the pool and must not be deleted by their users.
    EXPECT_EQ(100, SCounted::s_nDeleted);
}

TEST(ObjectPoolMgrTest, AnswerRecordsStartAtZeroAndTheGrowthStepCanChange)
{
    CObjectPoolMgr* pPools = new CObjectPoolMgr();
    AnswerParam* pParam = pPools->MallocAnswerParam();
    ASSERT_NE(nullptr, pParam);
    EXPECT_EQ(0, pParam->m_nTime);
    EXPECT_EQ(0, pParam->m_nAnswerNum);
    EXPECT_EQ(0, pParam->m_nRightNum);
    EXPECT_EQ(50u, pPools->GetAnswerParamPool().GetOwnerCount());

    // Changing the step also creates that many objects at once: 50 + 3 = 53 owned. With one record
    // out, 52 are free; the loop takes them all, and the next request grows the pool by 3 to 56.
    pPools->SetAnswerParamPoolSize(3);
    EXPECT_EQ(53u, pPools->GetAnswerParamPool().GetOwnerCount());
    for (int i = 0; i < 52; ++i)
        pPools->MallocAnswerParam();
    pPools->MallocAnswerParam();
    EXPECT_EQ(56u, pPools->GetAnswerParamPool().GetOwnerCount());
    pPools->FreeAnswerParam(pParam);

    CPlayer* pPlayer = pPools->MallocPlayer();
    ASSERT_NE(nullptr, pPlayer);
    // The player pool has its own step, still 50 after the answer step became 3.
    EXPECT_EQ(50u, pPools->GetPlayerPool().GetOwnerCount());
    pPools->FreePlayer(pPlayer);
    pPools->release();
}

// Gives each test its own game roots, built before the body and destroyed after it, so a logic
// manager released inside the body ends while they still stand.
class GameLogicMgrTest : public ::testing::Test
{
protected:
    testsupport::GameRootsEnvironment m_env;
};

TEST_F(GameLogicMgrTest, RegistersTheEightSubManagersInOrder)
{
    CGameLogicMgr* pLogic = new CGameLogicMgr();
    std::vector<CBaseMgr*> vecExpected = {
        pLogic->GetEventMgr(),
        pLogic->GetEffectMgr(),
        pLogic->GetBattleMgr(),
        pLogic->GetCardActionMgr(),
        pLogic->GetBattleCardMgr(),
        pLogic->GetAnswerRandMgr(),
        pLogic->GetAniEffArmatureLoadMgr(),
        pLogic->GetActivityHelper(),
    };
    for (CBaseMgr* pMgr : vecExpected)
        EXPECT_NE(nullptr, pMgr);
    // Comparing the whole list of pointers catches a changed order as well as an extra, missing or
    // doubled sub-manager.
    EXPECT_EQ(vecExpected, pLogic->GetMgrList());
    EXPECT_NE(nullptr, pLogic->GetLog());
    EXPECT_TRUE(pLogic->GetServerName().empty());
    pLogic->release();
}

TEST_F(GameLogicMgrTest, FrameTicksTheClockBeforeTheSubManagers)
{
    CGameLogicMgr* pLogic = new CGameLogicMgr();
    std::vector<std::string> vecCalls;
    std::vector<unsigned int> vecClockSeen;
    // Stand-ins for the sub-managers that remember what the clock had last read.
    class CClockWatcher : public CRecordingMgr
    {
    public:
        // A local class cannot use the test's local variables, so the clock and the list come in
        // through the constructor.
        CClockWatcher(std::vector<std::string>& vecCalls, CTimeMgr* pClock,
                      std::vector<unsigned int>& vecSeen)
            : CRecordingMgr("sub", vecCalls)
            , m_pClock(pClock)
            , m_vecSeen(vecSeen)
        {
        }
        void FrameOnMove(float dt) override
        {
            CRecordingMgr::FrameOnMove(dt);
            m_vecSeen.push_back(m_pClock->GetLastReadTime());
        }

    private:
        CTimeMgr* m_pClock;
        std::vector<unsigned int>& m_vecSeen;
    };
    // A copy, not a reference, because ClearMgr empties the manager's own list and the real
    // sub-managers are needed again below.
    std::vector<CBaseMgr*> vecReal = pLogic->GetMgrList();
    CClockWatcher watcher(vecCalls, pLogic->GetTimeMgr(), vecClockSeen);
    pLogic->ClearMgr();
    pLogic->RegisterMgr(&watcher);

    // The clock's last read dates from its construction; let the wall clock move past it,
    // so that a read made during the frame is told apart from that one.
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    unsigned int uBefore = pLogic->GetTimeMgr()->GetSysTickCount();
    pLogic->FrameOnMove(0.016f);
    ASSERT_EQ(1u, vecClockSeen.size());
    // Unsigned, so a read older than uBefore wraps to a huge difference.
    EXPECT_LT(vecClockSeen[0] - uBefore, 1000u);
    // Also expects that the frame does not read the clock again after the sub-managers have run.
    EXPECT_EQ(vecClockSeen[0], pLogic->GetTimeMgr()->GetLastReadTime());

    // The watcher lives on the stack and must leave the list before the manager is released. The
    // real sub-managers go back in their old order, so that the release finds the list as it was
    // built.
    pLogic->ClearMgr();
    for (CBaseMgr* pMgr : vecReal)
        pLogic->RegisterMgr(pMgr);
    pLogic->release();
}

TEST(HandleMgrTest, CreatesTheSeventeenHandlersInOrder)
{
    CHandleMgr registry;
    const std::vector<CHandleBase*>& vecHandle = registry.GetHandleList();
    // Must stop the test on a mismatch, since the loop below indexes the list by the expected
    // size.
    ASSERT_EQ(17u, vecHandle.size());
    const std::vector<const std::type_info*> vecExpected = {
        &typeid(CLoginHandle),       &typeid(CBattleHandle),   &typeid(CGmCommandHandle),
        &typeid(CCardHandle),        &typeid(CFriendHandle),   &typeid(CShopHandle),
        &typeid(CTreasureBoxHandle), &typeid(CCommondHandle),  &typeid(CSignInHandle),
        &typeid(CNewbieHandle),      &typeid(CMailHandle),     &typeid(CRechargeHandle),
        &typeid(CArenaHandle),       &typeid(CActivityHandle), &typeid(CQuestionHandle),
        &typeid(CPvpHandle),         &typeid(CCrusadeHandle),
    };
    // typeid on the dereferenced pointer gives the object's own class, so a subclass in the right
    // place would fail too.
    for (size_t i = 0; i < vecExpected.size(); ++i)
        EXPECT_EQ(*vecExpected[i], typeid(*vecHandle[i])) << "handler " << i;
    // A null handler is refused and leaves the list at its 17 entries.
    EXPECT_FALSE(registry.RegistHandleBase(nullptr));
    EXPECT_EQ(17u, registry.GetHandleList().size());
}

} // namespace
