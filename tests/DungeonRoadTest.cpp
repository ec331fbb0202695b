/*
 * Drives the dungeon and task screens against a scripted game server owned by the fixture. Taps
 * and direct calls produce requests, whose numbers and bodies the tests compare byte for byte; the
 * tests then send a reply frame and pump until the screen it opens appears. The fixture fills the
 * tables, the player and the line-up before the connection starts, so a test adds only the records
 * its own steps need. Steps within a test build on each other: a reply is sent only after its
 * request was seen, and later item counts include earlier rewards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/DungeonScreenFixture.h"
#include "devserver/LoopbackGameServer.h"
#include "support/LoopbackRoad.h"
#include "support/TableRecords.h"
#include "support/TempDir.h"

#include "engine/EventDispatcher.h"

#include "Net/NetLogic.h"
#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/dungeon/FubenBaseUI.h"
#include "UI/dungeon/FubenRewardUI.h"
#include "UI/dungeon/FubenStarRankUI.h"
#include "UI/dungeon/FubenUI.h"
#include "UI/dungeon/MopUpDropListUI.h"
#include "UI/dungeon/MopUpNumListUI.h"
#include "UI/dungeon/MopUpSucceedUI.h"
#include "UI/dungeon/RewardConfirmUI.h"
#include "UI/social/FriendFightAffirmUI.h"
#include "UI/social/FriendHelpFightUI.h"
#include "UI/social/FriendListItemUI.h"
#include "dungeon/FubenMgr.h"
#include "dungeon/MopUpUIHelper.h"
#include "dungeon/TaskMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "player/BattleQueue.h"
#include "player/BattleQueueHelper.h"
#include "player/CardContainer.h"
#include "player/PropsContainer.h"
#include "social/CommondSend.h"
#include "social/FriendHelper.h"
#include "tables/CardParam.h"
#include "tables/ConfigInfo.h"
#include "tables/FuBenType.h"
#include "tables/Fuben.h"
#include "tables/FubenBase.h"
#include "tables/ItemParam.h"
#include "tables/PlayerLevelParam.h"
#include "tables/TaskData.h"
#include "tables/UIConfig.h"

// The road of a stage fight against the loopback game server: map, stage list, fight button
// (127), the helper list from a scripted 30089, the confirmation and the enter request (58 or
// 228), then the hint after the fight and the way back to the stage list.

namespace
{
using Bytes = CLoopbackGameServer::Bytes;
using testsupport::AddTableRecord;

// Packs each value as four bytes, least significant first, the layout used for both the scripted
// replies and the expected request bodies. The cast to uint32_t comes before the shift so that a
// negative value is split by its bit pattern. For 300 the bytes are 0x2C, 0x01, 0, 0.
Bytes Ints(std::initializer_list<int> values)
{
    Bytes bytes;
    for (int nValue : values)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<unsigned char>(static_cast<uint32_t>(nValue) >> (8 * i)));
    return bytes;
}

// One helper row of 30089.
void HelperRow(Bytes& body, uint64_t uId, int nCard, bool bFriend, const std::string& strName)
{
    // The id leads the row, low byte first: 0x0102030405060708 begins with 0x08 and ends with
    // 0x01.
    for (int i = 0; i < 8; ++i)
        body.push_back(static_cast<unsigned char>(uId >> (8 * i)));
    const Bytes values = Ints({nCard, 10, 3, 0, bFriend ? 1 : 0});
    body.insert(body.end(), values.begin(), values.end());
    // The two-byte count includes the closing zero, so "Ann" is sent as 4, 0, three letters and a
    // zero, and her whole row takes 42 bytes. The high count byte is fixed at 0, which limits a
    // name to 254 bytes.
    body.push_back(static_cast<unsigned char>(strName.size() + 1));
    body.push_back(0);
    body.insert(body.end(), strName.begin(), strName.end());
    body.push_back(0);
    const Bytes tail = Ints({20, 0});
    body.insert(body.end(), tail.begin(), tail.end());
}

// gtest builds a new instance for each test, so the player, the tables and the connection are set
// up again every time and owned item counts do not carry over from one test to the next.
class DungeonRoadTest : public DungeonScreenFixture
{
protected:
    void SetUp() override
    {
        DungeonScreenFixture::SetUp();
        // make_pair turns the string literals into const char*, so the pairs share one type and
        // can stand in a braced list. Literals of different lengths would otherwise be different
        // array types.
        for (const auto& screen : {std::make_pair(EUIType_FubenUI, "FubenUI"),
                                   std::make_pair(EUIType_FubenBaseListUI, "FubenBaseListUI"),
                                   std::make_pair(EUIType_FubenBaseListItem, "FubenBaseListItem"),
                                   std::make_pair(EUIType_FubenRewardItem, "FubenRewardItem"),
                                   std::make_pair(EUIType_FriendHelpFightUI, "FriendHelpFightUI"),
                                   std::make_pair(EUIType_FriendListItemUI, "FriendListItemUI"),
                                   std::make_pair(EUIType_FriendFightAffirmUI, "FriendFightAffirmUI"),
                                   std::make_pair(EUIType_HintAddFriendUI, "HintAddFriendUI")})
            UseLayout(screen.first, screen.second);
        // The tables are filled before the player because the steps below use ids that have
        // records there: level 5 and card 700.
        FillTables();
        CPlayer::m_pInstance = new CPlayer();
        CDynamicData* pData = CPlayer::m_pInstance->GetDynamicData();
        pData->SetSlot(CDynamicData::SLOT_LEVEL, 5);
        pData->SetSlot(CDynamicData::SLOT_THEW, 50);
        CCardData* pCard =
            CPlayer::m_pInstance->GetCardContainer()->AddCard(700, 1, 1, true, EAddCardSource_Default);
        CPlayer::m_pInstance->GetBattleQueue()->SetBattleCardParam(1, pCard);
        CBattleQueueHelper* pQueues = CGameLogicMgr::m_pInstance->GetBattleQueueHelper();
        // Line-up 3 holds card 700 and becomes the current one. Its number travels as the second
        // value of the fight requests, which is why the tests expect {11, 3} and {12, 3}.
        pQueues->SetBattleQueue(3, {700});
        pQueues->SetNowBattleQueueIndex(3);

        CGameNetMgr::m_pInstance = new CGameNetMgr();
        // A failed start is fatal, so gtest skips the test body but still runs TearDown. Stop is
        // therefore also called on a road that never started.
        ASSERT_TRUE(m_road.Start());
    }
    void TearDown() override
    {
        // The connection stops first and the base fixture goes last, the reverse of the order in
        // SetUp.
        m_road.Stop();
        DungeonScreenFixture::TearDown();
    }

    // Chapter 1 of type 1 with stage 11 (boss of element 2) and activity stage 12.
    void FillTables()
    {
        AddTableRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, 5)->SetLeadership(100);
        CCardParam* pHero = AddTableRecord<CCardParam>(TABLE_CARD, 700);
        pHero->SetHeroType(1);
        // Card 900 is the boss of both stages and has attribute 2. Card 501, with attribute 1, is
        // the helper card expected to be recommended against it; card 700 is given a hero type but
        // no attribute here.
        AddTableRecord<CCardParam>(TABLE_CARD, 900)->SetAttr(2);
        AddTableRecord<CCardParam>(TABLE_CARD, 501)->SetAttr(1);
        CFuben* pChapter = AddTableRecord<CFuben>(TABLE_FUBEN, 1);
        pChapter->SetDifficult(1);
        AddTableRecord<CFuBenType>(TABLE_FUBEN_TYPE, 1)->Insert(1);
        for (int nStage : {11, 12})
        {
            CFubenBase* pStage = AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage);
            pStage->SetOwnerId(1);
            // Apart from their ids, the two stages differ only in scene type and activity type.
            // That difference makes the same begin button send 58 for stage 11 and 228 for stage
            // 12.
            pStage->SetSceneType(nStage == 11 ? 1 : CPlayer::FUBEN_TYPE_ACTIVITY);
            pStage->SetActivityType(nStage == 11 ? 0 : 1);
            // The cost of 5 lies well below the 50 the player gets in SetUp, so the fights and the
            // sweep are affordable.
            pStage->SetThew(5);
            pStage->AddBoss(900);
            pChapter->AddFubenBase(nStage);
            pChapter->AddStars(3);
        }
    }

    // The effect of a reply cannot be read straight after Send, so the tests wait here for a
    // visible result. They assert the returned value because the screen lookups that follow depend
    // on that screen being there.
    static bool PumpUntil(const std::function<bool()>& condition)
    {
        return LoopbackRoad::PumpUntil(condition);
    }
    // Returns the list by value, as it stood at the moment of the call. Reading back() after
    // waiting for a number is right only as long as no other request follows that one.
    std::vector<LoopbackRoad::Request> Requests() const { return m_road.Requests(); }
    bool WaitForRequest(unsigned uId) { return m_road.WaitForRequest(uId); }

    // m_server is a reference obtained from m_road, and members are initialised in the order of
    // their declaration, so m_road has to stay above it.
    LoopbackRoad m_road;
    CLoopbackGameServer& m_server = m_road.Server();
};
} // namespace

// Each step leaves the state the next one needs: the map tap sets the current chapter, the row
// choice sets the stage id, and the helper choice opens the confirmation whose button sends the
// fight request.
TEST_F(DungeonRoadTest, FromTheMapToTheFightAndBackToTheStageList)
{
    // The dungeon button's type and the map.
    Numbers().SetSlot(CDynamicData::SLOT_FIGHT_KIND, 1);
    m_pUI->ShowPanel(EUIType_FubenUI);
    auto* pMap = m_pUI->FindUI<CFubenUI>(EUIType_FubenUI);
    ASSERT_NE(nullptr, pMap);
    Tap(pMap->GetItem(0).m_pRoot);
    EXPECT_EQ(EUIType_FubenBaseListUI, m_pUI->GetCurPanel());
    EXPECT_EQ(1, Numbers().GetSlot(CDynamicData::SLOT_CUR_MAP));
    auto* pList = m_pUI->FindUI<CFubenBaseListUI>(EUIType_FubenBaseListUI);
    ASSERT_NE(nullptr, pList);
    EXPECT_EQ(-1, pList->GetActiveFubenBaseID());
    // One row is expected although FillTables put two stages into the chapter; the row is then
    // used to choose stage 11.
    ASSERT_EQ(1, pList->GetRowCount());

    // The fight button records the stage and asks for the helpers.
    pList->GetRow(0)->SelectFuben(11);
    EXPECT_EQ(11, Friends().GetFuBenId());
    ASSERT_TRUE(WaitForRequest(127));
    // The whole list is compared, not just its last entry, so this also shows that opening the map
    // and the stage list sent no request. The body of 127 is a single zero byte.
    EXPECT_EQ((std::vector<std::pair<unsigned, Bytes>>{{127u, Bytes{0}}}), Requests());

    // The scripted helper list opens screen 38 with the friend that counters the boss marked.
    Bytes helpers = Ints({2});
    HelperRow(helpers, 0x0102030405060708ULL, 501, true, "Ann");
    HelperRow(helpers, 99, 700, false, "Bob");
    ASSERT_TRUE(m_server.Send(CLoopbackGameServer::MakeFrame(30089, helpers)));
    ASSERT_TRUE(PumpUntil([this] { return m_pUI->GetCurPanel() == EUIType_FriendHelpFightUI; }));
    auto* pHelpers = m_pUI->FindUI<CFriendHelpFightUI>(EUIType_FriendHelpFightUI);
    // Ann's card 501 counters the boss, so her id takes the first recommended place. Bob's card
    // 700 does not qualify, and the second place stays 0.
    EXPECT_EQ(0x0102030405060708ULL, pHelpers->GetRecommend(0));
    EXPECT_EQ(0u, pHelpers->GetRecommend(1));
    EXPECT_TRUE(Friends().GetListItem(0)->IsRecommended());

    // A row opens the confirmation; begin sends 58 {stage, line-up number}.
    pHelpers->ChooseHelper(0x0102030405060708ULL);
    EXPECT_EQ(EUIType_FriendFightAffirmUI, m_pUI->GetCurPanel());
    auto* pAffirm = m_pUI->FindUI<CFriendFightAffirmUI>(EUIType_FriendFightAffirmUI);
    Tap(pAffirm->GetRootWidget()->getWidgetChildByTag(4418));
    ASSERT_TRUE(WaitForRequest(58));
    EXPECT_EQ(Ints({11, 3}), Requests().back().second);

    // An activity stage sends 228 with the same body layout.
    Friends().SetFuBenId(12);
    // The confirmation is still the one opened for stage 11. Only the stage id has changed, so
    // this checks that the request number is picked at the tap and not when the screen was opened.
    Tap(pAffirm->GetRootWidget()->getWidgetChildByTag(4418));
    ASSERT_TRUE(WaitForRequest(228));
    EXPECT_EQ(Ints({12, 3}), Requests().back().second);

    // After the fight: the hint, then OK or cancel back to the stage list, back screen 44.
    Friends().SetFuBenId(11);
    Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, 11);
    Friends().HintFriendProcess();
    EXPECT_EQ(EUIType_HintAddFriendUI, m_pUI->GetCurPanel());
    Tap(m_pUI->GetUI(EUIType_HintAddFriendUI)->GetRootWidget()->getWidgetChildByTag(4815));
    EXPECT_EQ(EUIType_FubenBaseListUI, m_pUI->GetCurPanel());
    EXPECT_EQ(44, CPlayer::m_pInstance->GetFubenMgr()->m_nBackUIType);
    // Leaving the hint also ends the fight's state: the current stage goes back to -1 and the
    // remembered helper to 0.
    EXPECT_EQ(-1, Numbers().GetSlot(CDynamicData::SLOT_CUR_FUBEN));
    EXPECT_EQ(0u, Friends().GetHelpedFightFriend());
}

// The stage row's sweep, the star-reward claim and the map's ranking button, each answered by
// the scripted server.
TEST_F(DungeonRoadTest, SweepStarRewardAndRankingTravelToTheServerAndBack)
{
    // The layout name need not match the panel's name: the two mop-up list panels use the layouts
    // of their items.
    for (const auto& screen : {std::make_pair(EUIType_MopUpSucceedUI, "MopUpSucceedUI"),
                               std::make_pair(EUIType_MopUpNumListUI, "MopUpNumListItem"),
                               std::make_pair(EUIType_MopUpDropListUI, "MopUpDropListItem"),
                               std::make_pair(EUIType_RewardConfirmUI, "RewardConfirmUI"),
                               std::make_pair(EUIType_FubenStarRankUI, "FubenStarRankUI"),
                               std::make_pair(EUIType_FubenStarRankItem, "FubenStarRankItem")})
        UseLayout(screen.first, screen.second);
    AddTableRecord<CConfigInfo>(TABLE_CONFIG, 135)->SetInfo("0.2");
    // Both items need a record because both are handed out below: 61 through the replies, 62
    // through the stage's own sweep drop.
    for (int nItem : {61, 62})
        AddTableRecord<CItemParam>(TABLE_ITEM, nItem);
    CFubenBase* pStage = CTableDataMgr::m_pInstance->GetData<CFubenBase>(TABLE_FUBEN_BASE, 11);
    pStage->SetSweep(true);
    pStage->SetNum(10);
    pStage->AddSweepDrop(62, 2);
    CFuben* pChapter = CTableDataMgr::m_pInstance->GetData<CFuben>(TABLE_FUBEN, 1);
    // The tier needs 3 stars, and its text holds the same 4, 61 and 2 with which reply 30062 ends.
    pChapter->AddStarReward(3, "4|61|2");
    CFubenMgr* pFuben = CPlayer::m_pInstance->GetFubenMgr();
    // Stage and chapter are both set to 3 stars before the map opens. The chapter's 3 just meets
    // the tier's 3, so the reward can be claimed.
    pFuben->SetFubenBaseStar(11, 3);
    pFuben->UpdateFubenMapDataByID(1, 3);
    Numbers().SetSlot(CDynamicData::SLOT_FIGHT_KIND, 1);
    m_pUI->ShowPanel(EUIType_FubenUI);
    Tap(m_pUI->FindUI<CFubenUI>(EUIType_FubenUI)->GetItem(0).m_pRoot);
    auto* pList = m_pUI->FindUI<CFubenBaseListUI>(EUIType_FubenBaseListUI);
    ASSERT_NE(nullptr, pList);

    // Sweep once: 89 {stage, 1}; the result plays one run with its drop and the fixed drops.
    CFubenBaseUI* pRow = pList->GetRow(0);
    pRow->SetUISize(true);
    Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, 11);
    pList->SetActiveFubenBaseID(11, false);
    Tap(pRow->GetRootWidget()
            ->getWidgetChildByTag(CFubenBaseUI::TAG_INFO)
            ->getWidgetChildByTag(CFubenBaseUI::TAG_SWEEP_ONCE));
    ASSERT_TRUE(WaitForRequest(89));
    EXPECT_EQ(Ints({11, 1}), Requests().back().second);
    // The body is five ints, one eight-byte value and five more ints, 48 bytes in all. It starts
    // with the stage and run count that were requested and ends with item 61; the value in the
    // middle is 0x20, low byte first.
    Bytes sweep = Ints({11, 1, 5, 10, 45});
    for (int i = 0; i < 8; ++i)
        sweep.push_back(static_cast<unsigned char>(i == 0 ? 0x20 : 0));
    const Bytes tail = Ints({300, 1, 1, 2, 61});
    sweep.insert(sweep.end(), tail.begin(), tail.end());
    ASSERT_TRUE(m_server.Send(CLoopbackGameServer::MakeFrame(30065, sweep)));
    ASSERT_TRUE(PumpUntil([this] { return m_pUI->IsVisible(EUIType_MopUpSucceedUI); }));
    CMopUpUIHelper* pMopUp = CGameLogicMgr::m_pInstance->GetMopUpUIHelper();
    // The wait above ends as soon as the result screen is visible. The list of fixed drops is
    // checked only after the screen has run on.
    Run(20);
    EXPECT_TRUE(pMopUp->GetExtraDropListUI()->GetRoot()->isVisible());
    EXPECT_EQ("2", TextOf(pMopUp->GetExtraDropListUI()->GetSlot(0)->GetCountLabel()));
    EXPECT_EQ(1, CPlayer::m_pInstance->GetPropsContainer()->GetPropsNum(61));
    // The reply does not mention item 62; these two come from the drop added to the stage record
    // above.
    EXPECT_EQ(2, CPlayer::m_pInstance->GetPropsContainer()->GetPropsNum(62));
    Tap(m_pUI->FindUI<CMopUpSucceedUI>(EUIType_MopUpSucceedUI)->GetCloseButton());

    // The star-reward claim: 88 {chapter}; the reply takes the only tier, drops the row and
    // shows the reward.
    Tap(pList->GetStarRewardRow()->GetClaimButton());
    ASSERT_TRUE(WaitForRequest(88));
    EXPECT_EQ(Ints({1}), Requests().back().second);
    ASSERT_TRUE(m_server.Send(CLoopbackGameServer::MakeFrame(30062, Ints({1, 1, 3, 1, 4, 61, 2}))));
    ASSERT_TRUE(PumpUntil([this] { return m_pUI->IsVisible(EUIType_RewardConfirmUI); }));
    EXPECT_TRUE(pFuben->IsGetAllStarReward(1));
    EXPECT_EQ(1, m_pUI->FindUI<CRewardConfirmUI>(EUIType_RewardConfirmUI)->GetShownCount());
    // One from the sweep plus two from the claim makes 3, so a reward has to add to the owned
    // count and not replace it.
    EXPECT_EQ(3, CPlayer::m_pInstance->GetPropsContainer()->GetPropsNum(61));

    // The map's ranking button: 165 with its filler; the reply shows the ranking directly.
    m_pUI->ShowPanel(EUIType_FubenUI);
    Tap(m_pUI->GetUI(EUIType_FubenUI)->GetRootWidget()->getWidgetChildByTag(2)->getWidgetChildByTag(1332));
    ASSERT_TRUE(WaitForRequest(165));
    EXPECT_EQ(Bytes{0}, Requests().back().second);
    // Three ints come before the single row. The row's name is packed as in HelperRow, with a
    // count of 4 for "Ann" and its zero, and four ints close the row.
    Bytes ranking = Ints({0, 3, 1});
    const std::string strName = "Ann";
    ranking.push_back(static_cast<unsigned char>(strName.size() + 1));
    ranking.push_back(0);
    ranking.insert(ranking.end(), strName.begin(), strName.end());
    ranking.push_back(0);
    const Bytes row = Ints({3, 5, 700, 1});
    ranking.insert(ranking.end(), row.begin(), row.end());
    ASSERT_TRUE(m_server.Send(CLoopbackGameServer::MakeFrame(30130, ranking)));
    ASSERT_TRUE(PumpUntil([this] { return m_pUI->IsVisible(EUIType_FubenStarRankUI); }));
    EXPECT_EQ(0, m_pUI->FindUI<CFubenStarRankUI>(EUIType_FubenStarRankUI)->GetMyRank());
    // The ranking is visible while the map remains the current panel, so the wait above has to
    // test IsVisible; waiting on GetCurPanel would not notice it.
    EXPECT_EQ(EUIType_FubenUI, m_pUI->GetCurPanel());

    // The template releases are static calls, made for the classes and not for one screen. They
    // run here, before TearDown takes the fixture apart.
    pMopUp->ReleaseUI();
    CMopUpNumListUI::ReleaseTemplate();
    CMopUpDropListUI::ReleaseTemplate();
    CFubenStarRankUI::ReleaseTemplate();
}

// The home panel's task button asks for the task lists, whose reply opens the task screen; a
// claim's reply applies the reward and shows it in the reward dialog.
TEST_F(DungeonRoadTest, TaskListsAndAClaimTravelOverTheCommonChannel)
{
    for (const auto& screen : {std::make_pair(EUIType_MainSecondaryUI, "MainSecondaryUI"),
                               std::make_pair(EUIType_TaskUI, "TaskUI"),
                               std::make_pair(EUIType_RewardConfirmUI, "RewardConfirmUI")})
        UseLayout(screen.first, screen.second);
    // Item 61 and task 5 are the ids that the two scripted replies refer to, so their records are
    // added before any reply is sent.
    AddTableRecord<CItemParam>(TABLE_ITEM, 61);
    AddTableRecord<CTaskData>(TABLE_TASK, 5)->SetName("Win");
    m_pUI->ShowPanel(EUIType_MainSecondaryUI);
    Tap(m_pUI->GetUI(EUIType_MainSecondaryUI)
            ->GetRootWidget()
            ->getWidgetChildByTag(4)
            ->getWidgetChildByTag(411));
    ASSERT_TRUE(WaitForRequest(160));
    EXPECT_EQ(Bytes{0}, Requests().back().second);
    ASSERT_TRUE(m_server.Send(CLoopbackGameServer::MakeFrame(30122, Ints({0, 1, 5, 1, 3}))));
    ASSERT_TRUE(PumpUntil([this] { return m_pUI->GetCurPanel() == EUIType_TaskUI; }));
    EXPECT_TRUE(CPlayer::m_pInstance->GetTaskMgr()->IsLoaded());

    // The claim is sent directly and not by a tap on the task screen, so this part covers the
    // request and its reply but not the button.
    ASSERT_TRUE(CCommondSend::SendGetTaskReward(5));
    ASSERT_TRUE(WaitForRequest(161));
    EXPECT_EQ(Ints({5}), Requests().back().second);
    // The body opens with task 5, the id the dialog reports below, and ends with 4, 61, 2, which
    // adds two of item 61.
    ASSERT_TRUE(m_server.Send(CLoopbackGameServer::MakeFrame(30123, Ints({5, 0, 2, 3, 1, 4, 61, 2}))));
    ASSERT_TRUE(PumpUntil([this] { return m_pUI->IsVisible(EUIType_RewardConfirmUI); }));
    auto* pDialog = m_pUI->FindUI<CRewardConfirmUI>(EUIType_RewardConfirmUI);
    EXPECT_EQ(5, pDialog->GetTaskId());
    EXPECT_EQ(1, pDialog->GetShownCount());
    EXPECT_EQ(2, CPlayer::m_pInstance->GetPropsContainer()->GetPropsNum(61));
}
