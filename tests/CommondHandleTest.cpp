#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/PlayerFixture.h"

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
using Reply = bool (*)(unsigned short, unsigned int, unsigned int, unsigned int, void*, unsigned short);

Bytes Ints(std::initializer_list<int> values)
{
    Bytes bytes;
    for (int nValue : values)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<unsigned char>(static_cast<uint32_t>(nValue) >> (8 * i)));
    return bytes;
}

bool Deliver(Reply pReply, unsigned short uId, Bytes body)
{
    return pReply(uId, 0, 0, 0, body.empty() ? nullptr : body.data(),
                  static_cast<unsigned short>(body.size()));
}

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
             const CConfigMgr* p = CGameLogicMgr::m_pInstance->GetConfigMgr();
             return p->GetServerSwitch(0) * 100 + p->GetServerSwitch(1) * 10 + p->GetServerSwitch(2);
         },
         700 - 10 + 9},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        const int nBefore = c.fnRead();
        EXPECT_FALSE(Deliver(c.pReply, c.uId, {}));
        EXPECT_FALSE(Deliver(c.pReply, static_cast<unsigned short>(c.uId + 1), c.body));
        EXPECT_FALSE(Deliver(c.pReply, c.uId, Bytes(c.body.begin(), c.body.end() - 1)));
        EXPECT_EQ(nBefore, c.fnRead());
        EXPECT_TRUE(Deliver(c.pReply, c.uId, c.body));
        EXPECT_EQ(c.nExpected, c.fnRead());
    }
    EXPECT_TRUE(Deliver(&CCommondHandle::UpdateParam, 30128, {0}));
    EXPECT_FALSE(Deliver(&CCommondHandle::UpdateParam, 30128, {}));
}

TEST_F(CommondHandleTest, RefusedPurchasesOnlyEndTheirTiming)
{
    const struct
    {
        Reply pReply;
        unsigned short uId;
    } cases[] = {{&CCommondHandle::BuyThewFailure, 30118}, {&CCommondHandle::BuyGoldFailure, 30135}};
    for (const auto& c : cases)
    {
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
    EXPECT_FALSE(Deliver(&CCommondHandle::GetTaskData, 30122, Ints({1, 3, 7, 2, 11, 1, 5})));
    EXPECT_EQ(0, tasks.GetTaskCount(3));
    EXPECT_EQ(nullptr, tasks.GetTaskCompleteData(11));
    EXPECT_FALSE(tasks.IsLoaded());

    ASSERT_TRUE(Deliver(&CCommondHandle::GetTaskData, 30122, Ints({2, 3, 7, 4, 9, 2, 11, 1, 5, 12, 2, 6})));
    EXPECT_EQ(7, tasks.GetTaskCount(3));
    EXPECT_EQ(9, tasks.GetTaskCount(4));
    ASSERT_NE(nullptr, tasks.GetTaskCompleteData(12));
    EXPECT_EQ(2, tasks.GetTaskCompleteData(12)->nState);
    EXPECT_EQ(6, tasks.GetTaskCompleteData(12)->nProgress);
    EXPECT_TRUE(tasks.IsLoaded());
}

TEST_F(CommondHandleTest, PushedTaskCountersKeepTheWholeEntriesOfATruncatedBody)
{
    CTaskMgr& tasks = *Player().GetTaskMgr();
    Bytes body = Ints({2, 3, 7, 4, 9, 3, 11, 1, 5, 12, 2, 6, 13});
    body.push_back(1); // a cut third record
    ASSERT_TRUE(Deliver(&CCommondHandle::UpdateTaskCountVal, 30124, body));
    EXPECT_EQ(9, tasks.GetTaskCount(4));
    ASSERT_NE(nullptr, tasks.GetTaskCompleteData(12));
    EXPECT_EQ(6, tasks.GetTaskCompleteData(12)->nProgress);
    EXPECT_EQ(nullptr, tasks.GetTaskCompleteData(13));
    EXPECT_FALSE(tasks.IsLoaded());

    // The counters alone, cut inside the second one.
    ASSERT_TRUE(Deliver(&CCommondHandle::UpdateTaskCountVal, 30124, Ints({2, 5, 1, 6})));
    EXPECT_EQ(1, tasks.GetTaskCount(5));
    EXPECT_EQ(0, tasks.GetTaskCount(6));
}

TEST_F(CommondHandleTest, ServerErrorTextIsFormattedOnlyForAKnownId)
{
    AddRecord<CServerErrorText>(TABLE_SERVER_ERROR, 12)->SetText("Stage closed");
    EXPECT_TRUE(Deliver(&CCommondHandle::SetErrorReceipt, 30121, Ints({12})));
    EXPECT_EQ("Stage closed", CYesNoPrompt::GetContent());
    EXPECT_TRUE(Deliver(&CCommondHandle::SetErrorReceipt, 30121, Ints({13})));
    EXPECT_EQ("Stage closed", CYesNoPrompt::GetContent());
    EXPECT_FALSE(Deliver(&CCommondHandle::SetErrorReceipt, 30121, {1, 2}));
}

TEST_F(CommondHandleTest, StageResetNeedsTheStageAndItsProgress)
{
    AddStage(401)->SetNum(3);
    Data().SetSlot(CDynamicData::SLOT_RUNE, 50);
    Data().SetSlot(9, 401);

    // No progress record yet: nothing changes.
    EXPECT_TRUE(Deliver(&CCommondHandle::FubenResetTimesSucceed, 30132, Ints({40, 1})));
    EXPECT_EQ(50, Data().GetRune());
    EXPECT_EQ(0, Data().GetSlot(CDynamicData::SLOT_FUBEN_RESET_BUY));

    Player().GetFubenMgr()->SetFubenBaseEnterNum(401, 2);
    EXPECT_FALSE(Deliver(&CCommondHandle::FubenResetTimesSucceed, 30132, Ints({40})));
    EXPECT_EQ(2, Player().GetFubenMgr()->GetFubenBaseDataById(401)->nEnterNum);

    EXPECT_TRUE(Deliver(&CCommondHandle::FubenResetTimesSucceed, 30132, Ints({40, 1})));
    EXPECT_EQ(0, Player().GetFubenMgr()->GetFubenBaseDataById(401)->nEnterNum);
    EXPECT_EQ(40, Data().GetRune());
    EXPECT_EQ(1, Data().GetSlot(CDynamicData::SLOT_FUBEN_RESET_BUY));
    EXPECT_FALSE(CTimeLog::m_pInstance->GetTimeLogData(ETimeLogType_ResetFubenTimes)->m_strEndLabel.empty());
}

} // namespace
