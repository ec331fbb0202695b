/*
 * Drives the crusade map, the ready screen, the rule panel and the reward dialog on their real
 * layouts and checks what the widgets show. Tests write the trial state directly, show or refresh
 * a panel, then look widgets up by their tag. Taps are judged by how far the send queue grows, as
 * no server answers here. The order matters on the ready screen: the viewed check point and the
 * card states are set before the panel is shown, because it is filled from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LoadingBar.h"
#include "engine/ScrollView.h"

#include "devserver/BodyBuilder.h"
#include "support/ArenaScreenFixture.h"

#include "UI/arena/CrusadeRuleUI.h"
#include "UI/arena/CrusadeUI.h"
#include "UI/arena/PVPTrialReadyFightUI.h"
#include "UI/cards/CardListItemUI.h"
#include "UI/dungeon/RewardConfirmUI.h"
#include "UI/framework/PromptHelper.h"
#include "arena/CrusadeHandle.h"
#include "arena/CrusadeSend.h"
#include "arena/TrialCom.h"
#include "cards/CardUIHelper.h"
#include "player/BattleQueueHelper.h"
#include "player/CardData.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/Prompt.h"

// The crusade map, the ready screen and the rule panel on the repository's layouts, and the
// reward reply's dialog.

namespace
{
using testsupport::AddTableRecord;
using testsupport::Body;
using Bytes = std::vector<unsigned char>;

const int OWN_A = 701;
const int OWN_B = 702;
const int FOE = 801;
const int CAPTAIN = 901;

class CrusadeScreensTest : public ArenaScreenFixture
{
protected:
    void SetUp() override
    {
        ArenaScreenFixture::SetUp();
        // Besides the screens under test, the pickers, the arena entry and the reward item need
        // layouts, since taps and the dialog open or build them.
        for (const auto& screen : {std::make_pair(EUIType_CrusadeUI, "CrusadeUI"),
                                   std::make_pair(EUIType_PVPTrialReadyFightUI, "PVPTrialReadyFightUI"),
                                   std::make_pair(EUIType_CrusadeRuleUI, "CrusadeRuleUI"),
                                   std::make_pair(EUIType_RewardConfirmUI, "RewardConfirmUI"),
                                   std::make_pair(EUIType_FubenRewardItem, "FubenRewardItem"),
                                   std::make_pair(EUIType_SetBattleLeaderUI, "SetBattleLeaderUI"),
                                   std::make_pair(EUIType_SetBattleMemberUI, "SetBattleMemberUI"),
                                   std::make_pair(EUIType_PVPEnterUI, "PVPEnterUI")})
            UseLayout(screen.first, screen.second);
        // Without a net manager there would be no queue for the requests that the taps send.
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        int nHero = 0;
        for (int nCard : {OWN_A, OWN_B, FOE, CAPTAIN})
        {
            CCardParam* pCard = AddTableRecord<CCardParam>(TABLE_CARD, nCard);
            pCard->SetHeroType(++nHero);
            pCard->SetCardKind(CCardParam::CARD_KIND_HERO);
            // Property 0 gets a value above zero so the owned cards have health to show a share
            // of; the ready test asserts this before dividing by it.
            pCard->SetCardPropValue(0, 400.0f);
        }
        // Together these give two restarts at VIP level 6 and three at level 7, as the restart
        // cases below expect.
        Config(EConfig_TrialResetsVip, "3");
        Config(EConfig_TrialResets, "2");
        for (EPrompt eId : {EPrompt_CrusadeReady, EPrompt_QueuePick, EPrompt_LineUpEmpty})
        {
            CPrompt* pPrompt = AddTableRecord<CPrompt>(TABLE_PROMPT, eId);
            // Each text carries the prompt's own number, so an assertion such as "prompt 45" names
            // exactly which prompt came up.
            pPrompt->SetInfo("prompt " + std::to_string(static_cast<int>(eId)));
            pPrompt->SetType(PROMPT_TYPE_NOTICE);
        }
    }
    void TearDown() override
    {
        CCardListItemUI::ReleaseTemplate();
        ArenaScreenFixture::TearDown();
    }

    static CTrialCom& Trial() { return *CPlayer::m_pInstance->GetTrialCom(); }
    static CBattleQueueHelper& Queues() { return *CGameLogicMgr::m_pInstance->GetBattleQueueHelper(); }
    CCrusadeUI* Map() { return m_pUI->FindUI<CCrusadeUI>(EUIType_CrusadeUI); }
    engine::Widget* MapCtrl(int nTag) { return Ctrl(EUIType_CrusadeUI, nTag); }
    engine::Widget* ReadyCtrl(int nTag) { return Ctrl(EUIType_PVPTrialReadyFightUI, nTag); }
    // Returns -1 for a missing widget or one that is no loading bar, so a wrong tag cannot pass
    // for a bar at 0 %.
    static float Percent(engine::Widget* pBar)
    {
        auto* pLoading = dynamic_cast<engine::LoadingBar*>(pBar);
        return pLoading != nullptr ? pLoading->getPercent() : -1.0f;
    }
    // Only the state changes here; a test that needs the map to follow calls its refresh
    // afterwards.
    static void Ladder(int nCheckPoint, int nNextReward)
    {
        Trial().SetCheckPoint(nCheckPoint);
        Trial().SetNextReward(nNextReward);
        for (int i = 0; i < CTrialCom::CHECK_POINT_COUNT; ++i)
            Trial().SetCheckPointCaptain(i, CAPTAIN, 10, 2);
    }
    // Layout tags of the reward boxes by check point, listed one by one because they follow no
    // single step from point to point.
    static const int BOX[15];
    static const int IMAGE[15];
};
const int CrusadeScreensTest::BOX[15] = {25, 30, 33, 36, 39, 83, 87, 91, 95, 99, 107, 111, 115, 119, 123};
const int CrusadeScreensTest::IMAGE[15] = {47, 49, 50, 51, 52, 82, 86, 90, 94, 98, 106, 110, 114, 118, 122};
} // namespace

TEST_F(CrusadeScreensTest, EveryCrusadeScreenBindsItsLayout)
{
    for (EUIType eType : {EUIType_CrusadeUI, EUIType_PVPTrialReadyFightUI, EUIType_CrusadeRuleUI})
    {
        SCOPED_TRACE(eType);
        EXPECT_EQ(0, MissingCtrlLines([&] { m_pUI->ShowPanelDirect(eType); }));
        // A panel that was never created would log no missing control either, so its existence is
        // checked as well.
        EXPECT_NE(nullptr, m_pUI->GetUI(eType));
    }
    // The rule panel closes itself.
    Tap(Ctrl(EUIType_CrusadeRuleUI, 268));
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_CrusadeRuleUI));
}

TEST_F(CrusadeScreensTest, MapShowsTheLadderFromTheState)
{
    struct SCase
    {
        const char* szWhat;
        int nCheckPoint;
        int nNextReward;
        int nChapter;
        bool bFightEffect;
        bool bBoxEffect;
    };
    // The chapters fit five points each: 3 / 5 = 0 and 7 / 5 = 1, while 15 / 5 = 3 is held to the
    // last chapter, 2. With fifteen points beaten no current point is left, so no fight effect
    // plays.
    const SCase cases[] = {
        {"all fifteen beaten and claimed", 15, 15, 2, false, false},
        {"a beaten point's box waits", 3, 2, 0, true, true},
        {"every box claimed", 7, 7, 1, true, false},
    };
    m_pUI->ShowPanel(EUIType_CrusadeUI);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        Ladder(c.nCheckPoint, c.nNextReward);
        Map()->RefreshUI();
        EXPECT_EQ(c.nChapter, Trial().GetChapter());
        for (int nChapter = 0; nChapter < 3; ++nChapter)
            EXPECT_EQ(nChapter == c.nChapter, Visible(MapCtrl(42 + nChapter)));
        EXPECT_EQ(c.bFightEffect, Map()->GetFightEffect() != 0);
        EXPECT_EQ(c.bBoxEffect, Map()->GetBoxEffect() != 0);
        // The expectations are worked out per point from the two numbers of the case. With check
        // point 3 and next reward 2, heads 0 to 2 show, box 2 can be tapped and boxes 0 and 1 are
        // lit as claimed.
        for (int i = 0; i < 15; ++i)
        {
            SCOPED_TRACE(i);
            const bool bReached = i <= c.nCheckPoint;
            // The current point is reachable only once every earned box is claimed.
            const bool bHead = bReached && (i <= c.nNextReward || c.nCheckPoint == c.nNextReward);
            engine::Layout* pHead = Map()->GetCaptainHead(i)->GetRoot();
            EXPECT_EQ(bHead, pHead->isVisible());
            // The head's user value is the point that a tap asks for, so a hidden head must carry
            // -1 and not an index left from an earlier refresh.
            EXPECT_EQ(bHead ? i : -1, pHead->getIntUserData());
            // The mark of a beaten point has tag 163 plus its index; the current point is reached
            // but not beaten and goes without.
            EXPECT_EQ(bReached && i != c.nCheckPoint, Visible(MapCtrl(163 + i)));
            engine::Widget* pBox = MapCtrl(BOX[i]);
            // At most one box is open at a time: the next reward, and only if its point is beaten.
            // With 7 and 7 the next reward is the current point itself, so no box is open.
            const bool bClaimable = i == c.nNextReward && i < c.nCheckPoint;
            EXPECT_EQ(bClaimable, pBox->isTouchEnabled());
            EXPECT_EQ(i < c.nCheckPoint && !bClaimable, pBox->isHighlighted());
        }
    }

    // The waiting box sends 284; the heads send 280 for the current point and 279 for a
    // beaten one; a hidden head (user value -1) sends nothing.
    Ladder(3, 2);
    Map()->RefreshUI();
    // The count is taken once, and the later checks add up from it: 2 for the box, then 2 for each
    // of two heads, makes 6.
    const size_t nQueued = Queued();
    Tap(MapCtrl(BOX[2]));
    EXPECT_EQ(nQueued + 2, Queued()); // the link message and the request
    Ladder(3, 3);
    Map()->RefreshUI();
    Tap(Map()->GetCaptainHead(3)->GetRoot());
    Tap(Map()->GetCaptainHead(1)->GetRoot());
    EXPECT_EQ(nQueued + 6, Queued());
    Tap(Map()->GetCaptainHead(9)->GetRoot());
    EXPECT_EQ(nQueued + 6, Queued());
}

TEST_F(CrusadeScreensTest, RestartsFollowTheVipLevel)
{
    struct SCase
    {
        int nVip;
        int nUsed;
        bool bEnabled;
        const char* szLeft;
    };
    // The number left is the allowance less the restarts used: 2 - 1 = 1 and 2 - 2 = 0 at level 6,
    // 3 - 2 = 1 and 3 - 3 = 0 at level 7.
    const SCase cases[] = {{6, 1, true, "1"}, {6, 2, false, "0"}, {7, 2, true, "1"}, {7, 3, false, "0"}};
    m_pUI->ShowPanel(EUIType_CrusadeUI);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nVip * 10 + c.nUsed);
        // The panel is already open and nothing refreshes it by hand, so the button and the number
        // have to follow these two changes on their own.
        Numbers().SetSlot(CDynamicData::SLOT_VIP_LEVEL, c.nVip);
        Trial().SetResetCount(c.nUsed);
        EXPECT_EQ(c.bEnabled, FindTag(MapCtrl(9), 11)->isEnabled());
        EXPECT_EQ(c.szLeft, TextOf(FindTag(MapCtrl(9), 14)));
        // A restart goes out only while one is left, whatever the button's state.
        const size_t nQueued = Queued();
        // Forcing the button on lets the tap through, which leaves the count of restarts as the
        // only thing that can stop the request.
        FindTag(MapCtrl(9), 11)->setEnabled(true);
        Tap(FindTag(MapCtrl(9), 11));
        EXPECT_EQ(nQueued + (c.bEnabled ? 2 : 0), Queued());
    }
}

TEST_F(CrusadeScreensTest, ReadyScreenShowsHealthLeftOnBothSides)
{
    CCardData* pOwnA =
        CPlayer::m_pInstance->GetCardContainer()->AddCard(OWN_A, 5, 2, true, EAddCardSource_Default);
    CPlayer::m_pInstance->GetCardContainer()->AddCard(OWN_B, 5, 2, true, EAddCardSource_Default);
    ASSERT_NE(nullptr, pOwnA);
    Queues().SetBattleQueue(13, {OWN_A, OWN_B});
    Ladder(3, 3);
    Trial().SetCheckPointCard(0, FOE, 9, 3);
    // 50 of 200 makes a bar of 25 %. The card in slot 2 below has 0 of 200 and must show its
    // defeated mark.
    Trial().SetCheckPointCardInfo(0, FOE, 50, 1, 200);
    Trial().SetCheckPointCard(2, FOE + 1, 9, 3);
    Trial().SetCheckPointCardInfo(2, FOE + 1, 0, 1, 200);
    Trial().SetCheckPointCorrectRate(1, 40);
    Trial().SetOpponentName("rival");
    // Full health is read from the card itself, so the expected share holds whatever the property
    // formula gives.
    const int nFull = static_cast<int>(pOwnA->GetPropertyValue(CCardData::PROP_HP));
    ASSERT_GT(nFull, 0);
    // OWN_A alone gets a saved state; OWN_B has none and is therefore expected at 100 %.
    Trial().SetMyCardInfo(OWN_A, nFull / 2, 0);

    // A challenge of the current point: the opponent's health left, the confirm.
    Trial().SetViewCheckPoint(3);
    m_pUI->ShowPanel(EUIType_PVPTrialReadyFightUI);
    // Points count from 0 in the state and from 1 on the screen, so point 3 reads as the fourth of
    // fifteen.
    EXPECT_EQ("4/15", TextOf(ReadyCtrl(837)));
    EXPECT_EQ("rival", TextOf(ReadyCtrl(177)));
    EXPECT_FLOAT_EQ(25.0f, Percent(ReadyCtrl(724)));
    EXPECT_FALSE(Visible(ReadyCtrl(945)));
    EXPECT_TRUE(Visible(ReadyCtrl(943))); // no health left
    EXPECT_FLOAT_EQ(0.0f, Percent(ReadyCtrl(719)));
    EXPECT_EQ("40%", TextOf(ReadyCtrl(1426)));
    // The share is computed in whole numbers before it becomes a float: a full health of 401 would
    // give 200 * 100 / 401 = 49, not 49.9.
    EXPECT_FLOAT_EQ(static_cast<float>(nFull / 2 * 100 / nFull), Percent(ReadyCtrl(695)));
    EXPECT_FLOAT_EQ(100.0f, Percent(ReadyCtrl(700)));
    EXPECT_FALSE(Visible(ReadyCtrl(1683)));
    EXPECT_TRUE(Visible(ReadyCtrl(1685))); // free slots blink behind a leader
    EXPECT_TRUE(Visible(ReadyCtrl(198)));
    const size_t nQueued = Queued();
    Tap(ReadyCtrl(198));
    EXPECT_EQ(nQueued + 2, Queued());
    // Line-up 13 has to be the selected one by the time the confirm has gone out.
    EXPECT_EQ(13, Queues().GetNowBattleQueueIndex());

    // A view of a beaten point: every opponent card defeated at 0 %, no confirm.
    Tap(ReadyCtrl(172)); // the close goes back to the map
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_CrusadeUI));
    // Point 1 lies below check point 3, so it counts as beaten. The saved 50 of 200 is still
    // there, but the bar must ignore it.
    Trial().SetViewCheckPoint(1);
    m_pUI->ShowPanel(EUIType_PVPTrialReadyFightUI);
    EXPECT_FLOAT_EQ(0.0f, Percent(ReadyCtrl(724)));
    EXPECT_TRUE(Visible(ReadyCtrl(945)));
    EXPECT_FALSE(Visible(ReadyCtrl(198)));

    // A fallen card: its mark, and the confirm refuses with prompt 70.
    Trial().UpdateMyCardInfo(OWN_B, 0, 0);
    Trial().SetViewCheckPoint(3);
    // Going over the map makes the ready screen open again, so it is filled from the changed
    // states.
    m_pUI->ShowPanel(EUIType_CrusadeUI);
    m_pUI->ShowPanel(EUIType_PVPTrialReadyFightUI);
    EXPECT_TRUE(Visible(ReadyCtrl(936)));
    // Reading the last prompt also clears it, so the next read can only return what the following
    // tap raised.
    LastPrompt();
    Tap(ReadyCtrl(198));
    EXPECT_EQ("prompt 70", LastPrompt());
    // The total is still the 2 from the first confirm, so the refused one queued nothing.
    EXPECT_EQ(nQueued + 2, Queued());
}

TEST_F(CrusadeScreensTest, AnEmptyCrusadeLineUpOpensTheLeaderPickerOnly)
{
    Queues().SetBattleQueue(13, {});
    // The selection starts on another line-up, which makes the switch to 13 visible.
    Queues().SetNowBattleQueueIndex(2);
    m_pUI->ShowPanel(EUIType_PVPTrialReadyFightUI);
    // Without a leader only the leader slot blinks.
    EXPECT_TRUE(Visible(ReadyCtrl(1683)));
    EXPECT_FALSE(Visible(ReadyCtrl(1684)));
    LastPrompt();
    // This slot is for a member; while no leader stands, the tap gives a prompt instead of opening
    // a picker.
    Tap(ReadyCtrl(193));
    EXPECT_EQ("prompt 44", LastPrompt());
    EXPECT_EQ(13, Queues().GetNowBattleQueueIndex());
    Tap(ReadyCtrl(194));
    EXPECT_EQ("", LastPrompt());
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_SetBattleLeaderUI));
    // The helper remembers the screen that opened the picker.
    EXPECT_EQ(EUIType_PVPTrialReadyFightUI, CGameLogicMgr::m_pInstance->GetCardUIHelper()->m_eOpenUIType);
    // The confirm request refuses the empty line-up with prompt 45.
    const size_t nQueued = Queued();
    // The request is called directly, past the screen, to show that the send function itself
    // checks the line-up.
    EXPECT_FALSE(CCrusadeSend::SendCrusadeChallengeConfirm());
    EXPECT_EQ("prompt 45", LastPrompt());
    EXPECT_EQ(nQueued, Queued());
}

TEST_F(CrusadeScreensTest, RewardReplyListsWhatItGave)
{
    m_pUI->ShowPanel(EUIType_CrusadeUI);
    Ladder(3, 2);
    Numbers().SetGold(0xFFFFFFF0ULL);
    Trial().SetCrusadeCoin(10);
    Body reward;
    // Five empty item pairs and no card leave just the two totals, gold and coins, as something to
    // list.
    reward.I(3).Ints({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).I(0).U64(0x100000010ULL).I(25);
    Bytes body = reward;
    ASSERT_TRUE(CCrusadeHandle::ReceiveCrusadeGetCheckPointReward(30243, 0, 0, 0, body.data(),
                                                                  static_cast<unsigned short>(body.size())));
    auto* pDialog = m_pUI->FindUI<CRewardConfirmUI>(EUIType_RewardConfirmUI);
    ASSERT_NE(nullptr, pDialog);
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_RewardConfirmUI));
    // The gold grew by 32 across the 2^32 boundary, the coins by 15.
    EXPECT_EQ(2, pDialog->GetShownCount());
    // The map moved on: box 2 is claimed, so point 3 is the fight now.
    EXPECT_NE(0, Map()->GetFightEffect());

    // Only the next reward: an empty dialog.
    Bytes only = Body().I(3);
    ASSERT_TRUE(CCrusadeHandle::ReceiveCrusadeGetCheckPointReward(30243, 0, 0, 0, only.data(),
                                                                  static_cast<unsigned short>(only.size())));
    // The same dialog is checked again, so the two lines of the first reply have to be gone and
    // not added to.
    EXPECT_EQ(0, pDialog->GetShownCount());
}
