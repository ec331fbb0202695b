#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "support/FightRoundFixture.h"
#include "support/LoopbackConnect.h"
#include "support/TempDir.h"
#include "support/WidgetTouch.h"

#include "Net/NetLogic.h"
#include "UI/arena/FinalUI.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainSecondaryHelper.h"
#include "arena/ArenaSend.h"
#include "arena/FinalMgr.h"
#include "battle/BattleMgr.h"
#include "game/ClientStateMgr.h"
#include "game/GameNetMgr.h"
#include "player/BattleQueueHelper.h"
#include "player/DynamicData.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/FinalData.h"
#include "tables/FubenBase.h"
#include "tables/SceneStandData.h"
#include "tables/TextConfig.h"

// The tournament headless against the loopback server: the rank page, the confirmation, the
// fight against the day's boss, a paid continue after the first fall, and the end after the
// second fall with no continue left, back to the rank page's request.

namespace
{
using Bytes = CLoopbackGameServer::Bytes;
using testsupport::Body;

const int FINAL = 1;
const int FINAL_STAGE = 6001;

class FinalRoadTest : public testsupport::FightRoundTest
{
protected:
    void SetUp() override
    {
        FightRoundTest::SetUp();
        UseScreen(EUIType_FinalUI, "FinalUI", 2);
        UseScreen(EUIType_FinalRankItem, "FinalRankItem", 2);
        UseScreen(EUIType_FinalConfirmUI, "FinalConfirmUI", 2);
        UseScreen(EUIType_FinalContinueUI, "FinalContinueUI", 9);
        SetConfigFloat(EConfig_FinalEntriesDay, 3.0f);
        AddRecord<CTextConfig>(TABLE_TEXT_CONFIG, 95)->SetText("%d rune or %d gold");
        // Every day's boss is the thunder monster.
        CFinalData* pRow = AddRecord<CFinalData>(TABLE_FINAL, FINAL);
        pRow->SetMinLevel(1);
        pRow->SetMaxLevel(0);
        pRow->SetContinueRune(20);
        pRow->SetContinueMoney(5000);
        pRow->SetStageId(FINAL_STAGE);
        for (int i = 0; i < 7; ++i)
            pRow->SetBoss(i, THUNDER_MOB);
        AddFightStage(FINAL_STAGE, CPlayer::FUBEN_TYPE_FINAL)->SetGradeMax(50);
        CBattleQueueHelper* pQueues = CGameLogicMgr::m_pInstance->GetBattleQueueHelper();
        pQueues->SetBattleQueue(1, {WATER_HERO, FIRE_HERO});
        pQueues->SetNowBattleQueueIndex(1);
        // The line-up in use, as the main screen's line-up choice leaves it.
        ASSERT_NE(nullptr, CGameLogicMgr::m_pInstance->GetMainSecondaryHelper());
        CGameLogicMgr::m_pInstance->GetMainSecondaryHelper()->FillBattleQueue(1);
        Player().GetDynamicData()->SetSlot(CDynamicData::SLOT_LEVEL, 12);
    }
    void TearDown() override
    {
        CFinalUI::ReleaseTemplate();
        FightRoundTest::TearDown();
    }

    std::vector<Bytes> Requests(unsigned nMsgId) const
    {
        return testsupport::FrameBodies(m_server, 0, nMsgId);
    }
    bool WaitForRequests(unsigned nMsgId, size_t nCount)
    {
        return WaitFor([&] { return Requests(nMsgId).size() >= nCount; });
    }
    static CUIManager* UI() { return CUIManager::m_pInstance; }
    static std::string Text(EUIType eType, int nTag) { return testsupport::WidgetText(Ctrl(eType, nTag)); }
    static CFinalMgr& Final() { return *CPlayer::m_pInstance->GetFinalMgr(); }
    // Every hero at one health point; the boss's strike back fells them all.
    void FallOnce()
    {
        for (int nSlot : {1, 2})
            Fight().GetCardData(nSlot)->GetBattleParam().m_nHp = 1;
        Answer({});
    }
};
} // namespace

TEST_F(FinalRoadTest, RankPageToFightContinueAndEnd)
{
    CCardParam* pBoss = CTableDataMgr::m_pInstance->GetData<CCardParam>(TABLE_CARD, THUNDER_MOB);
    ASSERT_NE(nullptr, pBoss);
    pBoss->SetName("thunder");
    CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
    ASSERT_TRUE(pNet->SendLoginLinkCheck(EConnectType_New));
    ASSERT_TRUE(m_server.WaitForFrames(1, 3000));

    ASSERT_TRUE(CArenaSend::SendFinalInit());
    ASSERT_TRUE(WaitForRequests(213, 1));
    EXPECT_EQ(Bytes(Body().Byte(0)), Requests(213)[0]);

    // 30181: tournament, rank 4, own damage 250, the boss's 900, then the top names.
    Deliver(30181, Body().Ints({FINAL, 4, 250, 900}).Text("ann").I(900).Text("bob").I(300));
    ASSERT_TRUE(UI()->IsVisible(EUIType_FinalUI));
    EXPECT_EQ("thunder", Text(EUIType_FinalUI, 449));
    EXPECT_EQ("5", Text(EUIType_FinalUI, 489));
    EXPECT_EQ("ann", Text(EUIType_FinalUI, 458));
    EXPECT_EQ("300", Text(EUIType_FinalUI, 462));
    EXPECT_EQ("-", Text(EUIType_FinalUI, 464));

    testsupport::TapWidget(Ctrl(EUIType_FinalUI, 494));
    ASSERT_TRUE(UI()->IsVisible(EUIType_FinalConfirmUI));
    EXPECT_EQ("thunder", Text(EUIType_FinalConfirmUI, 243));
    testsupport::TapWidget(Ctrl(EUIType_FinalConfirmUI, 259));
    ASSERT_TRUE(WaitForRequests(215, 1));
    EXPECT_EQ(Bytes(Body().I(1)), Requests(215)[0]);

    // 30183: two entries used, one continue, one round of the boss alone.
    Deliver(30183, Body().Ints({2, 1, FINAL, 1}).I(1).Ints({0, 1}).Ints({THUNDER_MOB, 1}));
    ASSERT_EQ(EClientState_Fight, State());
    EXPECT_EQ(FINAL_STAGE, Player().GetDynamicData()->GetCurFubenId());
    EXPECT_EQ(1, Final().m_nContinueNum);
    EXPECT_TRUE(Flow().IsMobLive(7));
    RunFor(0.1f);
    // The heroes are the line-up in use.
    ASSERT_EQ(2, Fight().GetHeroLiveNum());
    EXPECT_EQ(WATER_HERO, Fight().GetCardData(1)->GetCardItemID());
    EXPECT_EQ(FIRE_HERO, Fight().GetCardData(2)->GetCardItemID());

    // The first fall with a continue left offers the continue, in the fight.
    FallOnce();
    ASSERT_TRUE(RunUntil([&] { return UI()->IsVisible(EUIType_FinalContinueUI); }, 6.0f));
    EXPECT_EQ(EClientState_Fight, State());
    const int nFirst = Fight().GetTotalHurt();
    EXPECT_EQ(std::to_string(nFirst), Text(EUIType_FinalContinueUI, 75));
    EXPECT_EQ(std::to_string(250 + nFirst), Text(EUIType_FinalContinueUI, 76));
    EXPECT_TRUE(Requests(218).empty());

    Player().GetDynamicData()->SetSlot(CDynamicData::SLOT_RUNE, 20);
    testsupport::TapWidget(Ctrl(EUIType_FinalContinueUI, 30));
    ASSERT_TRUE(WaitForRequests(217, 1));
    EXPECT_EQ(Bytes(Body().I(0)), Requests(217)[0]);

    Deliver(30185, Body().I(0).U64(7000).I(0));
    EXPECT_FALSE(UI()->IsVisible(EUIType_FinalContinueUI));
    EXPECT_EQ(0, Player().GetDynamicData()->GetSlot(CDynamicData::SLOT_RUNE));
    EXPECT_TRUE(Flow().IsPlayerLive(1));
    EXPECT_TRUE(Flow().IsPlayerLive(2));
    RunFor(0.5f);

    // The second fall with none left ends the fight with its whole damage.
    FallOnce();
    ASSERT_TRUE(RunUntil([&] { return !Requests(218).empty(); }, 6.0f) || WaitForRequests(218, 1));
    const Bytes fail = Requests(218)[0];
    ASSERT_GE(fail.size(), 4u);
    EXPECT_EQ(Bytes(Body().I(Fight().GetTotalHurt())), Bytes(fail.begin(), fail.begin() + 4));
    EXPECT_EQ(1u, Requests(213).size());

    // 30186: the failure effect plays; its end asks for the rank page again.
    Deliver(30186, Body().I(3).U64(7000));
    ASSERT_TRUE(RunUntil([&] { return Requests(213).size() >= 2; }, 6.0f) || WaitForRequests(213, 2));
    EXPECT_EQ(3, Player().GetDynamicData()->GetSlot(CDynamicData::SLOT_FINAL_ENTRIES));
}
