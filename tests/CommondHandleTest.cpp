/*
 * Delivers replies of the common channel to the CCommondHandle handlers and checks both their
 * return value and the stores they write, such as the player's data, the task manager and the
 * stage progress. Several tests send a body cut short first, which must return false and change
 * nothing, and then the whole one. Rune, stamina and gold arrive as new totals, not as gains, so
 * the reward tests work the gains out from the values held before. Some handlers also end a timing
 * in CTimeLog, which the fixture creates and destroys around each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "support/PlayerFixture.h"
#include "support/ReplyDelivery.h"

#include "Support/DynamicNetPackage.h"
#include "UI/framework/YesNoPrompt.h"
#include "core/TimeLog.h"
#include "core/TimeLogData.h"
#include "dungeon/FubenMgr.h"
#include "dungeon/TaskMgr.h"
#include "game/GameLogicMgr.h"
#include "player/DynamicData.h"
#include "shop/ThewHelper.h"
#include "social/CommondHandle.h"
#include "social/FriendHelper.h"
#include "social/MailHelper.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/PlayerLevelParam.h"
#include "tables/ServerErrorText.h"

// The common channel's counter, switch, error and stage-reset replies against the stores
// they write.

namespace
{

using Bytes = std::vector<unsigned char>;
using Reply = HandleFun;

// Writes each value as a whole int, unlike bare lists such as {1, 2} further down, which are
// single bytes.
Bytes Ints(std::initializer_list<int> values)
{
    return testsupport::Body().Ints(values);
}

constexpr auto Deliver = &testsupport::DeliverReply;

class CommondHandleTest : public testsupport::PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        CTimeLog::m_pInstance = new CTimeLog();
    }
    void TearDown() override
    {
        // Reverses SetUp: the time log was made last, so it is destroyed first.
        CTimeLog::DestroyInstance();
        PlayerTest::TearDown();
    }
    static CGameLogicMgr& Logic() { return *CGameLogicMgr::m_pInstance; }
    CDynamicData& Data() { return *Player().GetDynamicData(); }
};

TEST_F(CommondHandleTest, CountersAndSwitchesAreStoredAndWrongIdsOrEmptyBodiesIgnored)
{
    struct SCase
    {
        const char* szName;
        Reply pReply;
        unsigned short uId;
        Bytes body;
        int (*fnRead)();
        int nExpected;
    };
    const SCase cases[] = {
        {"mail", &CCommondHandle::UpdatMail, 30126, Ints({3}),
         [] { return CGameLogicMgr::m_pInstance->GetMailHelper()->GetNoReadMailNum(); }, 3},
        {"friend", &CCommondHandle::UpdateFriend, 30127, Ints({5}),
         [] { return CGameLogicMgr::m_pInstance->GetFriendHelper()->GetFriendApplyNum(); }, 5},
        {"switches", &CCommondHandle::UpdatOpenClose, 30131, Ints({7, -1, 9}),
         []
         {
             // Folds the three switches into one number: 7, -1 and 9 give 700 - 10 + 9 = 699, so a
             // switch stored in the wrong place changes the result.
             const CConfigMgr* p = CGameLogicMgr::m_pInstance->GetConfigMgr();
             return p->GetServerSwitch(0) * 100 + p->GetServerSwitch(1) * 10 + p->GetServerSwitch(2);
         },
         700 - 10 + 9},
        {"novice questions", &CCommondHandle::UpdateNoviceQuestionSucceed, 30133, Ints({101}),
         [] { return CPlayer::m_pInstance->GetDynamicData()->GetSlot(CDynamicData::SLOT_NOVICE_QUESTIONS); },
         101},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        // Three wrong deliveries come first: no body, the next id, and a body one byte short. The
        // value must still be nBefore after them, so a handler has to check id and length before
        // it stores. For the switches, 11 of 12 bytes must store none of the three.
        const int nBefore = c.fnRead();
        EXPECT_FALSE(Deliver(c.pReply, c.uId, {}));
        EXPECT_FALSE(Deliver(c.pReply, static_cast<unsigned short>(c.uId + 1), c.body));
        EXPECT_FALSE(Deliver(c.pReply, c.uId, Bytes(c.body.begin(), c.body.end() - 1)));
        EXPECT_EQ(nBefore, c.fnRead());
        EXPECT_TRUE(Deliver(c.pReply, c.uId, c.body));
        EXPECT_EQ(c.nExpected, c.fnRead());
    }
    EXPECT_TRUE(Deliver(&CCommondHandle::SetBattleQueueSucceed, 30120, {0}));
    EXPECT_FALSE(Deliver(&CCommondHandle::SetBattleQueueSucceed, 30120, {}));
    EXPECT_TRUE(Deliver(&CCommondHandle::UpdateParam, 30128, {0}));
    EXPECT_FALSE(Deliver(&CCommondHandle::UpdateParam, 30128, {}));
}

TEST_F(CommondHandleTest, RefusedPurchasesOnlyEndTheirTiming)
{
    // Both refusals end the same stamina timing, the one for gold as well.
    const struct
    {
        Reply pReply;
        unsigned short uId;
    } cases[] = {{&CCommondHandle::BuyThewFailure, 30118}, {&CCommondHandle::BuyGoldFailure, 30135}};
    for (const auto& c : cases)
    {
        // Registering again has to empty the end label, or the second round would find the label
        // set by the first.
        CTimeLog::m_pInstance->RegistTimeLog(ETimeLogType_BuyThew);
        const int nRune = Data().GetRune();
        EXPECT_FALSE(Deliver(c.pReply, c.uId, {}));
        EXPECT_TRUE(CTimeLog::m_pInstance->GetTimeLogData(ETimeLogType_BuyThew)->m_strEndLabel.empty());
        EXPECT_TRUE(Deliver(c.pReply, c.uId, {0}));
        EXPECT_FALSE(CTimeLog::m_pInstance->GetTimeLogData(ETimeLogType_BuyThew)->m_strEndLabel.empty())
            << c.uId;
        EXPECT_EQ(nRune, Data().GetRune());
    }
}

// Stamina bought: the numbers are stored; only reaching the level's maximum stops the
// regeneration countdown.
TEST_F(CommondHandleTest, BoughtStaminaStopsTheCountdownOnlyAtTheMaximum)
{
    AddRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, 1)->SetMaxThew(50);
    Data().SetCurLevel(1);
    const struct
    {
        int nThew;
        bool bRestoring;
    } cases[] = {{49, true}, {50, false}};
    for (const auto& c : cases)
    {
        // Set anew in each round, so that the two-int body can be seen to leave rune at 100 before
        // the whole one lowers it to 80.
        Data().SetSlot(CDynamicData::SLOT_RUNE, 100);
        Data().SetCurThew(10);
        Player().GetThewHelper()->BeginThewRestore(300.0f);
        EXPECT_FALSE(Deliver(&CCommondHandle::BuyThewSucceed, 30117, Ints({80, c.nThew})));
        EXPECT_EQ(100, Data().GetRune());
        ASSERT_TRUE(Deliver(&CCommondHandle::BuyThewSucceed, 30117, Ints({80, c.nThew, 2})));
        EXPECT_EQ(80, Data().GetRune());
        EXPECT_EQ(c.nThew, Data().GetCurThew());
        EXPECT_EQ(2, Data().GetSlot(CDynamicData::SLOT_THEW_BUY));
        EXPECT_EQ(c.bRestoring, Player().GetThewHelper()->IsRestoring()) << c.nThew;
    }
}

TEST_F(CommondHandleTest, TaskDataIsAppliedWholeOrRefused)
{
    CTaskMgr& tasks = *Player().GetTaskMgr();
    // A counter list claiming more entries than the body holds changes nothing.
    EXPECT_FALSE(Deliver(&CCommondHandle::GetTaskData, 30122, Ints({1000, 3, 7, 0})));
    // One counter (3 with value 7), then two records announced but only 11 present. Counter 3 must
    // stay 0 although it was whole, so nothing may be stored before the full body has been read.
    EXPECT_FALSE(Deliver(&CCommondHandle::GetTaskData, 30122, Ints({1, 3, 7, 2, 11, 1, 5})));
    EXPECT_EQ(0, tasks.GetTaskCountData(3));
    EXPECT_EQ(nullptr, tasks.GetTaskCompleteData(11));
    EXPECT_FALSE(tasks.IsLoaded());

    // Two counters, 3 with 7 and 4 with 9, then two records of id, state and progress: 11 with 1
    // and 5, 12 with 2 and 6. Unlike the pushed update in the next test, this reply marks the
    // tasks as loaded.
    ASSERT_TRUE(Deliver(&CCommondHandle::GetTaskData, 30122, Ints({2, 3, 7, 4, 9, 2, 11, 1, 5, 12, 2, 6})));
    EXPECT_EQ(7, tasks.GetTaskCountData(3));
    EXPECT_EQ(9, tasks.GetTaskCountData(4));
    ASSERT_NE(nullptr, tasks.GetTaskCompleteData(12));
    EXPECT_EQ(2, tasks.GetTaskCompleteData(12)->nState);
    EXPECT_EQ(6, tasks.GetTaskCompleteData(12)->nProgress);
    EXPECT_TRUE(tasks.IsLoaded());
}

TEST_F(CommondHandleTest, PushedTaskCountersKeepTheWholeEntriesOfATruncatedBody)
{
    CTaskMgr& tasks = *Player().GetTaskMgr();
    // Three records are announced: 11 and 12 are whole and kept, while 13 has only its id and one
    // more byte and is dropped. The reply still returns true, where GetTaskData takes all or
    // nothing.
    Bytes body = Ints({2, 3, 7, 4, 9, 3, 11, 1, 5, 12, 2, 6, 13});
    body.push_back(1); // a cut third record
    ASSERT_TRUE(Deliver(&CCommondHandle::UpdateTaskCountVal, 30124, body));
    EXPECT_EQ(9, tasks.GetTaskCountData(4));
    ASSERT_NE(nullptr, tasks.GetTaskCompleteData(12));
    EXPECT_EQ(6, tasks.GetTaskCompleteData(12)->nProgress);
    EXPECT_EQ(nullptr, tasks.GetTaskCompleteData(13));
    EXPECT_FALSE(tasks.IsLoaded());

    // The counters alone, cut inside the second one.
    ASSERT_TRUE(Deliver(&CCommondHandle::UpdateTaskCountVal, 30124, Ints({2, 5, 1, 6})));
    EXPECT_EQ(1, tasks.GetTaskCountData(5));
    EXPECT_EQ(0, tasks.GetTaskCountData(6));
}

std::vector<int> ApplyRewards(const Bytes& body)
{
    // The package works on a writable buffer, so it gets a copy that lives until the rewards are
    // applied. 21 is the task id; the body starts after it, at the state.
    Bytes copy = body;
    _SDynamicNetPackage pack(copy.data(), static_cast<unsigned short>(copy.size()));
    return CCommondHandle::ApplyTaskRewards(21, pack);
}

// Every reward kind against the numbers from before the first entry, in receipt order.
TEST_F(CommondHandleTest, TaskRewardEntriesApplyEveryKindAndKeepTheirRecords)
{
    AddCard(301, 1, 1, 100.0f, 10.0f);
    for (int nLevel = 1; nLevel <= 3; ++nLevel)
        AddRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, nLevel)->SetExp(100 * nLevel);
    Listen("Card_Show");
    CDynamicData& data = Data();
    // The new total 0x100000010 is 0x20, or 32, more than this. Compared by their low 32 bits
    // alone, the new total would look smaller than the old one.
    data.SetGold(0xFFFFFFF0ull); // gold crosses 2^32
    data.SetSlot(CDynamicData::SLOT_RUNE, 10);
    data.SetCurThew(5);
    data.SetCurLevel(1);
    data.SetSlot(CDynamicData::SLOT_EXP, 30);

    // State 1, progress 7, nine entries: gold, rune, a known and an unknown card, an item,
    // stamina twice, a kind without a value and a two-level rise.
    const Bytes body = testsupport::Body()
                           .Ints({1, 7, 9, 1})
                           .U64(0x100000010ull)
                           .Ints({2, 25, 3, 301, 3, 999, 4, 55, 2, 5, 12, 7, 9, 99, 6, 40, 3, 60});
    const std::vector<int> vRewards = ApplyRewards(body);
    // Three numbers per entry, the kind first. Rune goes from 10 to 25, so 15. Both stamina gains
    // count from the first 5: 12 gives 7 and 9 gives 4. The unknown card 999 gives zeros.
    // Experience from level 1 with 30 to level 3 with 40 is 100 - 30 = 70, plus 200 for level 2,
    // plus 40.
    const std::vector<int> vExpected = {1, 0, 32, 2, 0, 15, 3, 301,          1, 3, 0, 0, 4, 55, 2, 5, 0, 7, 7,
                                        0, 4, 99, 0, 0, 6,  0, 70 + 200 + 40};
    EXPECT_EQ(vExpected, vRewards);
    EXPECT_EQ(0x100000010ull, data.GetGold());
    EXPECT_EQ(25, data.GetRune());
    // The level entry also carries stamina, and as the last entry its 60 replaces the 12 and the
    // 9.
    EXPECT_EQ(60, data.GetCurThew());
    EXPECT_EQ(3, data.GetCurLevel());
    EXPECT_EQ(40, data.GetExp());
    EXPECT_EQ(1, PostCount("Card_Show"));
    ASSERT_NE(nullptr, Player().GetTaskMgr()->GetTaskCompleteData(21));
    EXPECT_EQ(7, Player().GetTaskMgr()->GetTaskCompleteData(21)->nProgress);
}

TEST_F(CommondHandleTest, TaskRewardStopsAtAnEntryCutShortAndARefusedClaimAppliesNothing)
{
    Data().SetSlot(CDynamicData::SLOT_RUNE, 10);
    // Three entries are announced. Rune 15 is applied and recorded as a gain of 5. The item, kind
    // 4, has its id 8 but no count, so reading ends there and the rune stays applied.
    EXPECT_EQ((std::vector<int>{2, 0, 5}), ApplyRewards(Ints({1, 0, 3, 2, 15, 4, 8})));
    EXPECT_EQ(15, Data().GetRune());

    Data().SetSlot(CDynamicData::SLOT_RUNE, 10);
    // Task 22, then a 1 that marks the claim as refused; the entry behind it would set rune to 99.
    // The handler returns true, yet leaves rune and the task record alone.
    EXPECT_TRUE(Deliver(&CCommondHandle::GetTaskReward, 30123, Ints({22, 1, 1, 0, 1, 2, 99})));
    EXPECT_EQ(10, Data().GetRune());
    EXPECT_EQ(nullptr, Player().GetTaskMgr()->GetTaskCompleteData(22));
    EXPECT_FALSE(Deliver(&CCommondHandle::GetTaskReward, 30123, Ints({22})));
}

TEST_F(CommondHandleTest, ExpGainedWalksOnlyTheLevelRowsThatExist)
{
    for (int nLevel = 1; nLevel <= 3; ++nLevel)
        AddRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, nLevel)->SetExp(1000000000);
    // Within one level the result is the plain difference, which may be negative. From level 1 to
    // 2 it is 10^9 - 0 + 5. Levels without a row add nothing, so 3 to 2147483647 gives just the
    // 10^9 of row 3.
    const struct
    {
        int nOldLevel, nOldExp, nNewLevel, nNewExp, nExpected;
    } cases[] = {
        {2, 10, 2, 50, 40},
        {2, 50, 2, 10, -40},
        {1, 0, 2, 5, 1000000005},
        // Three rows of 10^9 overflow an int: held at its maximum.
        {1, 0, 4, 5, 2147483647},
        // A forged level walks the three rows only.
        {3, 0, 2147483647, 0, 1000000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.nExpected, CCommondHandle::CountExpGained(c.nOldLevel, c.nOldExp, c.nNewLevel, c.nNewExp))
            << c.nOldLevel << " to " << c.nNewLevel;
}

TEST_F(CommondHandleTest, BoughtGoldIsSignExtendedIntoTheSixtyFourBitGold)
{
    // The reply carries a 32-bit int. -2 becomes 0xFFFFFFFFFFFFFFFE because the upper half is
    // filled with the sign bit; going through a 32-bit unsigned type first would give 0xFFFFFFFE.
    const struct
    {
        int nGold;
        uint64_t uExpected;
    } cases[] = {{1500, 1500u}, {-2, 0xFFFFFFFFFFFFFFFEull}};
    for (const auto& c : cases)
    {
        Data().SetGold(7);
        EXPECT_FALSE(Deliver(&CCommondHandle::BuyGoldSucceed, 30134, Ints({c.nGold, 30, 1, 500, 20})));
        EXPECT_EQ(7u, Data().GetGold());
        ASSERT_TRUE(Deliver(&CCommondHandle::BuyGoldSucceed, 30134, Ints({c.nGold, 30, 1, 500, 20, 2})));
        EXPECT_EQ(c.uExpected, Data().GetGold());
        EXPECT_EQ(30, Data().GetRune());
    }
}

TEST_F(CommondHandleTest, ServerErrorTextIsFormattedOnlyForAKnownId)
{
    AddRecord<CServerErrorText>(TABLE_SERVER_ERROR, 12)->SetText("Stage closed");
    EXPECT_TRUE(Deliver(&CCommondHandle::SetErrorReceipt, 30121, Ints({12})));
    EXPECT_EQ("Stage closed", CYesNoPrompt::GetContent());
    // An unknown id still returns true, but the prompt keeps its earlier text. Two bytes are too
    // short for an id and return false.
    EXPECT_TRUE(Deliver(&CCommondHandle::SetErrorReceipt, 30121, Ints({13})));
    EXPECT_EQ("Stage closed", CYesNoPrompt::GetContent());
    EXPECT_FALSE(Deliver(&CCommondHandle::SetErrorReceipt, 30121, {1, 2}));
}

TEST_F(CommondHandleTest, StageResetNeedsTheStageAndItsProgress)
{
    AddStage(401)->SetNum(3);
    Data().SetSlot(CDynamicData::SLOT_RUNE, 50);
    // The reply names no stage; the one to reset is taken from slot 9.
    Data().SetSlot(9, 401);

    // No progress record yet: nothing changes.
    EXPECT_TRUE(Deliver(&CCommondHandle::FubenResetTimesSucceed, 30132, Ints({40, 1})));
    EXPECT_EQ(50, Data().GetRune());
    EXPECT_EQ(0, Data().GetSlot(CDynamicData::SLOT_FUBEN_RESET_BUY));

    // Creates the progress record that the first delivery lacked, so the same body takes effect
    // further down.
    Player().GetFubenMgr()->SetFubenBaseEnterNum(401, 2);
    EXPECT_FALSE(Deliver(&CCommondHandle::FubenResetTimesSucceed, 30132, Ints({40})));
    EXPECT_EQ(2, Player().GetFubenMgr()->GetFubenBaseDataById(401)->nEnterNum);

    EXPECT_TRUE(Deliver(&CCommondHandle::FubenResetTimesSucceed, 30132, Ints({40, 1})));
    EXPECT_EQ(0, Player().GetFubenMgr()->GetFubenBaseDataById(401)->nEnterNum);
    EXPECT_EQ(40, Data().GetRune());
    EXPECT_EQ(1, Data().GetSlot(CDynamicData::SLOT_FUBEN_RESET_BUY));
    EXPECT_FALSE(CTimeLog::m_pInstance->GetTimeLogData(ETimeLogType_ResetFubenTimes)->m_strEndLabel.empty());
}

TEST_F(CommondHandleTest, NoviceQuestionCountEndsItsTiming)
{
    EXPECT_TRUE(Deliver(&CCommondHandle::UpdateNoviceQuestionSucceed, 30133, Ints({5})));
    EXPECT_FALSE(
        CTimeLog::m_pInstance->GetTimeLogData(ETimeLogType_UpdateNoviceQuestionNum)->m_strEndLabel.empty());
}

} // namespace
