/*
 * Checks the purchase dialog and the friend helper screens, again by reading widgets, dialog modes
 * and the queue of outgoing messages. The fixture supplies the price, count and text records, and
 * ShowDialog opens the dialog in a chosen mode. The helper tests follow a helper through shared
 * state in the friend helper object: the stage chosen, the helpers on offer, the one picked, and
 * the hint after the fight. That state has to be filled in before the screen concerned opens,
 * since the screens read it then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DungeonScreenFixture.h"
#include "support/TableRecords.h"
#include "support/TempDir.h"

#include "engine/EventDispatcher.h"
#include "engine/Text.h"

#include "Net/NetLogic.h"
#include "UI/framework/InputStrategy.h"
#include "UI/shop/ThewNoEnoughUI.h"
#include "UI/social/FriendFightAffirmUI.h"
#include "UI/social/FriendHelpFightUI.h"
#include "UI/social/FriendInfoUI.h"
#include "UI/social/FriendListItemUI.h"
#include "UI/social/FriendListUI.h"
#include "UI/social/HintAddFriendUI.h"
#include "dungeon/FubenMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "player/BattleQueueHelper.h"
#include "social/FriendHandle.h"
#include "social/FriendHelper.h"
#include "social/FriendInfo.h"
#include "social/MailHelper.h"
#include "tables/CardParam.h"
#include "tables/FubenBase.h"
#include "tables/GoldConsumeParam.h"
#include "tables/NameQuality.h"
#include "tables/PlayerLevelParam.h"
#include "tables/TextConfig.h"
#include "tables/ThewBuyParam.h"
#include "tables/UIConfig.h"

// The shortage dialog and the helper screens on the shipped layouts, for a level-5 player
// with VIP rows 0 and 1.

namespace
{
using testsupport::AddTableRecord;

// The stage list gets the bare "Panel" layout because here it is just the screen to return to; its
// contents are not looked at.
class DungeonRoadScreensTest : public DungeonScreenFixture
{
protected:
    void SetUp() override
    {
        DungeonScreenFixture::SetUp();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        for (const auto& screen : {std::make_pair(EUIType_ThewNoEnoughUI, "ThewNoEnoughUI"),
                                   std::make_pair(EUIType_FriendHelpFightUI, "FriendHelpFightUI"),
                                   std::make_pair(EUIType_FriendFightAffirmUI, "FriendFightAffirmUI"),
                                   std::make_pair(EUIType_FriendListItemUI, "FriendListItemUI"),
                                   std::make_pair(EUIType_HintAddFriendUI, "HintAddFriendUI"),
                                   std::make_pair(EUIType_FubenBaseListUI, "Panel")})
            UseLayout(screen.first, screen.second);
        // No VIP level is written in this set-up. The figures expected by the tests are those of
        // row 0, with row 1 as the next level.
        CPlayer::m_pInstance = new CPlayer();
        Numbers().SetSlot(CDynamicData::SLOT_LEVEL, 5);
        Numbers().SetSlot(CDynamicData::SLOT_THEW, 20);
        AddTableRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, 5)->SetMaxThew(100);
        CThewBuyParam* pVip0 = AddTableRecord<CThewBuyParam>(TABLE_BUY_THEW, 0);
        // Five purchases of 60 stamina each, at prices that rise from 10 to 50. The price is
        // picked by the purchases already made: after two of them the third price, 30, applies.
        pVip0->SetBuyCount(5);
        pVip0->SetThewPerBuy(60);
        for (int nPrice : {10, 20, 30, 40, 50})
            pVip0->AddCostRune(nPrice);
        pVip0->SetSceneReset(2);
        pVip0->SetBuyMoneyNum(3);
        // Row 1 supplies counts for the texts that advertise the next level, so it needs neither
        // prices nor an amount per purchase.
        CThewBuyParam* pVip1 = AddTableRecord<CThewBuyParam>(TABLE_BUY_THEW, 1);
        pVip1->SetBuyCount(8);
        pVip1->SetSceneReset(6);
        pVip1->SetBuyMoneyNum(9);
        // The row id is the number of the reset, so the first reset costs 20 and the second 50.
        AddTableRecord<CGoldConsumeParam>(TABLE_GOLD_CONSUME, 1)->SetResetPrice(20);
        AddTableRecord<CGoldConsumeParam>(TABLE_GOLD_CONSUME, 2)->SetResetPrice(50);
        // Each text differs from the others so that a comparison shows which record was used. The
        // number of %d marks has to match the arguments the dialog passes for that id.
        for (const auto& text : {std::make_pair(27, "buy for %d: %d"), std::make_pair(28, "left %d"),
                                 std::make_pair(49, "vip buys %d"), std::make_pair(94, "rune short"),
                                 std::make_pair(247, "reset for %d"), std::make_pair(249, "resets used up"),
                                 std::make_pair(252, "vip %d buys %d"), std::make_pair(253, "gold left %d"),
                                 std::make_pair(254, "gold used up"), std::make_pair(261, "vip resets %d")})
            AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, text.first)->SetText(text.second);
    }

    // Shows the dialog in the mode; the binding log goes to strLog.
    CThewNoEnoughUI* ShowDialog(EDialogPromptType eMode, std::string* pLog = nullptr)
    {
        testing::internal::CaptureStdout();
        // The mode is set before the panel is shown, because the dialog picks its texts and
        // buttons from it when it opens.
        m_pUI->SetDialogPromptType(eMode);
        m_pUI->ShowPanelDirect(EUIType_ThewNoEnoughUI);
        const std::string strLog = testing::internal::GetCapturedStdout();
        if (pLog != nullptr)
            *pLog = strLog;
        return m_pUI->FindUI<CThewNoEnoughUI>(EUIType_ThewNoEnoughUI);
    }
    static engine::Widget* Ctrl(CUIBase* pScreen, int nTag)
    {
        // Controls inside a sub-panel are reached by another getWidgetChildByTag on the result.
        // There is no null check, so the tag has to exist in the layout.
        return pScreen->GetRootWidget()->getWidgetChildByTag(nTag);
    }
    static bool Shown(CUIBase* pScreen, int nTag) { return Ctrl(pScreen, nTag)->isVisible(); }
    // Visible confirm, cancel, recharge and VIP buttons as "1010".
    static std::string Buttons(CUIBase* pScreen)
    {
        // The order of the tags gives the order of the digits: "0110" means cancel and recharge
        // are visible, confirm and VIP are not. Tests that leave the VIP button open compare the
        // first three digits only.
        std::string strShown;
        for (int nTag : {30, 31, 55, 93})
            strShown += Shown(pScreen, nTag) ? "1" : "0";
        return strShown;
    }
};
} // namespace

// Follows the stamina purchase through its three outcomes: too few runes, enough runes, and the
// day's purchases used up.
TEST_F(DungeonRoadScreensTest, StaminaPurchaseModes)
{
    std::string strLog;
    Numbers().SetSlot(CDynamicData::SLOT_THEW_BUY, 2);
    CThewNoEnoughUI* pDialog = ShowDialog(EDialogPromptType_BuyThew, &strLog);
    ASSERT_NE(nullptr, pDialog);
    EXPECT_EQ(strLog.find("relating dialog control invalid"), std::string::npos) << strLog;
    // Two of five purchases are made, so the third price of 30 for 60 stamina is offered and 5 - 2
    // = 3 are left.
    EXPECT_EQ("buy for 30: 60", pDialog->GetTopRichText());
    EXPECT_EQ("left 3", TextOf(Ctrl(pDialog, 32)));
    EXPECT_EQ("110", Buttons(pDialog).substr(0, 3));
    // The confirm button stands where the recharge button is.
    EXPECT_EQ(Ctrl(pDialog, 55)->getPosition().x, Ctrl(pDialog, 30)->getPosition().x);

    // Rune short: the dialog turns to mode 5 and sends nothing.
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 29);
    Tap(Ctrl(pDialog, 30));
    // The open dialog changes its own mode on the tap; it is not shown again by the test. Confirm
    // gives way to recharge.
    EXPECT_EQ(EDialogPromptType_ThewNoRune, pDialog->GetDialogPromptType());
    EXPECT_EQ("rune short", pDialog->GetTopRichText());
    EXPECT_EQ("011", Buttons(pDialog).substr(0, 3));
    EXPECT_EQ(0u, Queued());

    // Exactly the price is enough.
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 30);
    pDialog = ShowDialog(EDialogPromptType_BuyThew);
    Tap(Ctrl(pDialog, 30));
    EXPECT_EQ(2u, Queued()); // the link message and 158
    // The dialog stays open after a stamina purchase, unlike the reset dialog in the next test.
    EXPECT_TRUE(pDialog->GetVisible());

    // The sixth purchase of five: the limit text with the next VIP level's count.
    Numbers().SetSlot(CDynamicData::SLOT_THEW_BUY, 5);
    pDialog = ShowDialog(EDialogPromptType_BuyThew);
    // The 8 is the full count of row 1, not what would remain after the five purchases already
    // made.
    EXPECT_EQ("vip buys 8", pDialog->GetTopRichText());
    EXPECT_EQ("left 0", TextOf(Ctrl(pDialog, 32)));
    EXPECT_EQ("011", Buttons(pDialog).substr(0, 3));
    // Still the two entries from the purchase above: opening the dialog at the limit sends
    // nothing.
    EXPECT_EQ(2u, Queued());
}

// Runs the reset purchase the same way and then opens the "used up" modes directly, without first
// bringing the counters to their limits.
TEST_F(DungeonRoadScreensTest, ResetAndGoldModes)
{
    Numbers().SetSlot(CDynamicData::SLOT_FUBEN_RESET_BUY, 1);
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 49);
    CThewNoEnoughUI* pDialog = ShowDialog(EDialogPromptType_BuyReset);
    // One reset is already bought, so the price comes from row 2, and of the two resets of VIP row
    // 0 one is left.
    EXPECT_EQ("reset for 50", TextOf(Ctrl(pDialog, 29)));
    EXPECT_EQ("left 1", TextOf(Ctrl(pDialog, 32)));
    EXPECT_EQ("1100", Buttons(pDialog));
    Tap(Ctrl(pDialog, 30));
    EXPECT_EQ(EDialogPromptType_ResetNoRune, pDialog->GetDialogPromptType());
    // As with stamina, a lack of runes swaps confirm for recharge. The VIP button stays hidden,
    // and nothing has been queued.
    EXPECT_EQ("0110", Buttons(pDialog));
    EXPECT_EQ(0u, Queued());
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 50);
    pDialog = ShowDialog(EDialogPromptType_BuyReset);
    Tap(Ctrl(pDialog, 30));
    // A sent reset closes the dialog.
    EXPECT_FALSE(pDialog->GetVisible());
    EXPECT_EQ(2u, Queued()); // the link message and 166

    pDialog = ShowDialog(EDialogPromptType_ResetUsedUpVip);
    // Row 1 allows 6 resets and one is already used, which leaves the 5 in the text. The stamina
    // text for the next level gives the full count instead.
    EXPECT_EQ("vip resets 5", pDialog->GetTopRichText());
    EXPECT_FALSE(Shown(pDialog, 30));
    EXPECT_TRUE(Shown(pDialog, 93));
    pDialog = ShowDialog(EDialogPromptType_ResetUsedUpTop);
    EXPECT_EQ("resets used up", TextOf(Ctrl(pDialog, 29)));
    // With no higher level to offer, only the confirm button remains, and it moves to the middle
    // between the places of the recharge and cancel buttons.
    EXPECT_EQ("1000", Buttons(pDialog));
    EXPECT_FLOAT_EQ((Ctrl(pDialog, 55)->getPositionX() + Ctrl(pDialog, 31)->getPositionX()) / 2,
                    Ctrl(pDialog, 30)->getPositionX());

    // Gold purchases beyond the day's count leave the bottom count as it was.
    Numbers().SetSlot(CDynamicData::SLOT_GOLD_BUY, 1);
    pDialog = ShowDialog(EDialogPromptType_GoldUsedUpVip);
    EXPECT_EQ("vip 1 buys 9", TextOf(Ctrl(pDialog, 29)));
    EXPECT_EQ("gold left 2", TextOf(Ctrl(pDialog, 32)));
    // Four purchases against three would leave -1, so the count is not written and the earlier
    // text remains.
    Numbers().SetSlot(CDynamicData::SLOT_GOLD_BUY, 4);
    pDialog = ShowDialog(EDialogPromptType_GoldUsedUpTop);
    EXPECT_EQ("gold used up", TextOf(Ctrl(pDialog, 29)));
    EXPECT_EQ("gold left 2", TextOf(Ctrl(pDialog, 32)));
}

// The mark goes to the first fitting helper among the friends and to the first among the others.
// Helpers 1, 2, 3 and 16 all fit, but 2 comes after friend 1 and 16 after non-friend 3, so just 1
// and 3 are marked.
TEST_F(DungeonRoadScreensTest, HelpersCounteringTheBossAreMarkedOncePerKind)
{
    CFubenBase* pStage = AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, 101);
    pStage->AddBoss(900);
    AddTableRecord<CCardParam>(TABLE_CARD, 900)->SetAttr(2);
    AddTableRecord<CCardParam>(TABLE_CARD, 501)->SetAttr(1);
    AddTableRecord<CCardParam>(TABLE_CARD, 503)->SetAttr(3);
    // The stage must be known before the panel opens, as the boss element checked further down is
    // worked out from its boss card.
    Friends().SetFuBenId(101);
    // Ids 1 to 16: friends 1 and 2 and non-friends 3 and 16 carry the counter element 1.
    for (int i = 0; i < 16; ++i)
    {
        CFriendInfo* pInfo = Friends().GetFriendHelpFight(i);
        const uint64_t uId = static_cast<uint64_t>(i + 1);
        // Ids are the index plus one. The tenth argument makes 1 and 2 friends, and the card on
        // the next line decides who counters the boss: 501 has element 1, 503 has element 3.
        pInfo->SetPlayerInfo(uId, false, 0, 0, "p", "", 10, 0, 0, uId <= 2, 0, 0, 0);
        pInfo->SetCard(0, uId <= 3 || uId == 16 ? 501 : 503, 5, 2);
    }
    Friends().SetHelpFightNum(16);
    m_pUI->ShowPanel(EUIType_FriendHelpFightUI);
    auto* pList = m_pUI->FindUI<CFriendHelpFightUI>(EUIType_FriendHelpFightUI);
    ASSERT_NE(nullptr, pList);
    EXPECT_EQ(2, Friends().GetBossProperty());
    // Collects the marked ids of the page on screen. The row objects belong to the friend helper
    // and outlive a page, so a row counts only if its root exists and hangs in a parent; otherwise
    // a mark left on a detached row could be picked up.
    auto marked = [this]()
    {
        std::string strIds;
        for (int i = 0; i < CFriendHelper::PAGE_ROWS; ++i)
        {
            const CFriendListItemUI* pRow = Friends().GetListItem(i);
            if (pRow->GetRoot() != nullptr && pRow->GetRoot()->getParent() != nullptr &&
                pRow->IsRecommended())
                strIds += std::to_string(pRow->GetPlayerId()) + ";";
        }
        return strIds;
    };
    EXPECT_EQ("1;3;", marked());
    EXPECT_EQ("1/2", TextOf(Ctrl(pList, 4111)));
    Friends().RefreshFriendHelpFightData(2, 16, Friend_List_Type_HelpFight);
    EXPECT_EQ("", marked()); // 16 is a non-friend, and that slot holds 3
    // Page 0 lies before the first, so paging back from page 1 ends on the last page.
    Friends().RefreshFriendHelpFightData(0, 16, Friend_List_Type_HelpFight); // wraps to page 2
    EXPECT_EQ("2/2", TextOf(Ctrl(pList, 4111)));
    Friends().RefreshFriendHelpFightData(1, 16, Friend_List_Type_HelpFight);
    // Coming back to page 1 must bring the same marks again, so turning pages does not use them
    // up.
    EXPECT_EQ("1;3;", marked());

    // Touching a row goes on to the confirmation with that helper.
    pList->ChooseHelper(2);
    EXPECT_EQ(EUIType_FriendFightAffirmUI, m_pUI->GetCurPanel());
    EXPECT_EQ(2u, Friends().GetHelpedFightFriend());
    ASSERT_NE(nullptr, Friends().GetFriendCard());
    EXPECT_EQ(501, Friends().GetFriendCard()->GetCardItemID());
}

// Joins four checks on the confirmation screen: the choice of line-up on opening, the monster
// widgets with the boss panel, the swipe distance, and the refusal of an empty line-up.
TEST_F(DungeonRoadScreensTest, ConfirmationPlacesTheBossPanelAfterTheMonsters)
{
    AddTableRecord<CCardParam>(TABLE_CARD, 5);
    AddTableRecord<CCardParam>(TABLE_CARD, 7);
    CFubenBase* pStage = AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, 102);
    pStage->AddBoss(7);
    Friends().SetFuBenId(102);
    // A special line-up in use gives way to the next of the player's own.
    CBattleQueueHelper* pQueues = CGameLogicMgr::m_pInstance->GetBattleQueueHelper();
    // Only line-up 4 is filled, so that is where the index has to go when the screen opens with 13
    // in use.
    pQueues->SetBattleQueue(4, {5});
    pQueues->SetNowBattleQueueIndex(13);
    m_pUI->ShowPanel(EUIType_FriendFightAffirmUI);
    EXPECT_EQ(4, pQueues->GetNowBattleQueueIndex());
    auto* pAffirm = m_pUI->FindUI<CFriendFightAffirmUI>(EUIType_FriendFightAffirmUI);
    ASSERT_NE(nullptr, pAffirm);
    engine::Widget* pArea = Ctrl(pAffirm, 6031);
    // The four digits stand for the monster slots in order. A gap is kept, not closed up: {5, 0,
    // 7, 0} leaves the second widget hidden and shows the third, giving "1010".
    const struct
    {
        int nMonsters[4];
        const char* szShown;
    } cases[] = {{{5, 7, 0, 0}, "1100"}, {{5, 0, 7, 0}, "1010"}};
    for (const auto& c : cases)
    {
        // Stage slots count from 1 and the array from 0. Zeros are written too, so that nothing of
        // the previous case stays behind.
        for (int i = 0; i < 4; ++i)
            pStage->SetMonster(i + 1, c.nMonsters[i]);
        // Null stands for no helper. The call redraws the monsters from the changed stage record,
        // so the panel need not be opened again.
        pAffirm->ShowFriendInfo(nullptr);
        std::string strShown;
        for (int nTag : {11, 12, 13, 6504})
            strShown += pArea->getWidgetChildByTag(nTag)->isVisible() ? "1" : "0";
        EXPECT_EQ(c.szShown, strShown);
        // The boss panel takes the x of widget 13 in both cases, even though the second case has a
        // gap before it.
        EXPECT_EQ(pArea->getWidgetChildByTag(13)->getPosition().x,
                  pArea->getWidgetChildByTag(6594)->getPosition().x);
        EXPECT_FALSE(Ctrl(pAffirm, 6420)->getWidgetChildByTag(4410)->isVisible());
    }

    // Swipes of the line-up strip against the distance d = 40.
    const struct
    {
        float fEnd;
        int nStep;
    } swipes[] = {{161.0f, 0}, {160.0f, 0}, {159.0f, 1}, {239.0f, 0}, {241.0f, -1}};
    for (const auto& swipe : swipes)
        EXPECT_EQ(swipe.nStep, CFriendFightAffirmUI::SwipeStep(200.0f, swipe.fEnd, 40)) << swipe.fEnd;

    // Beginning with an empty line-up sends nothing.
    pQueues->SetNowBattleQueueIndex(5);
    Tap(Ctrl(pAffirm, 4418));
    EXPECT_EQ(0u, Queued());
}

// Goes from the end of a won fight to the hint screen and, by its cancel button, back to the stage
// list, checking that the helper and the current stage are cleared on the way.
TEST_F(DungeonRoadScreensTest, LeavingTheHintReturnsToTheStageListWithoutTheHelper)
{
    // Replaces the script function by one that adds its argument to the global string hooks, which
    // TakeHooks returns. The stage id handed to the script can then be checked.
    engine::LuaEngine::getInstance()->executeString(
        "function Fight_Finish(n) hooks = hooks .. 'finish ' .. n .. ';' end");
    CFubenBase* pStage = AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, 103);
    pStage->SetSceneType(1);
    CCardParam* pCard = AddTableRecord<CCardParam>(TABLE_CARD, 501);
    pCard->SetName("Helper card");
    pCard->SetNameColor(4);
    AddTableRecord<CNameQuality>(TABLE_NAME_QUALITY, 4)->SetColor(10, 20, 30);
    // The helper sits in the list of offered helpers with id 77 and not as a friend. Setting the
    // helped friend to 77 below ties the fight to this entry.
    CFriendInfo* pHelper = Friends().GetFriendHelpFight(0);
    pHelper->SetPlayerInfo(77, false, 0, 0, "Bea", "", 10, 0, 0, false, 0, 0, 0);
    pHelper->SetCard(0, 501, 12, 3);
    Friends().SetHelpedFightFriend(77);
    Friends().SetGetFriendPoint(15);
    // Stage and result are put in the slots before HintFriendProcess runs, which is what opens the
    // hint screen here; the test does not show the panel itself.
    Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, 103);
    Numbers().SetSlot(CDynamicData::SLOT_LAST_FIGHT_WON, 1);

    Friends().HintFriendProcess();
    auto* pHint = m_pUI->FindUI<CHintAddFriendUI>(EUIType_HintAddFriendUI);
    ASSERT_NE(nullptr, pHint);
    EXPECT_EQ(EUIType_HintAddFriendUI, m_pUI->GetCurPanel());
    EXPECT_EQ("15", TextOf(Ctrl(pHint, 4807)));
    EXPECT_EQ("Bea", TextOf(Ctrl(pHint, 4801)));
    EXPECT_EQ("LV.12", TextOf(Ctrl(pHint, 4805)));
    EXPECT_EQ("Helper card", TextOf(Ctrl(pHint, 4817)));
    const engine::Color3B colour = Ctrl(pHint, 4817)->getColor();
    // The three parts are compared as ints in one go, so a mismatch prints all of them as numbers.
    EXPECT_EQ((std::vector<int>{10, 20, 30}), (std::vector<int>{colour.r, colour.g, colour.b}));
    EXPECT_TRUE(Shown(pHint, 4811)); // not a friend: add and cancel
    EXPECT_FALSE(Shown(pHint, 4815));
    // The points are set back to 0 once they are on screen, so the same reward is not shown twice.
    EXPECT_EQ(0u, Friends().GetGetFriendPoint());

    // The result is dropped on purpose: the record starts afresh, and the last check sees only
    // what the tap sets off.
    TakeHooks();
    Tap(Ctrl(pHint, 4812));
    EXPECT_EQ(EUIType_FubenBaseListUI, m_pUI->GetCurPanel());
    EXPECT_EQ(EUIType_FubenUI, CPlayer::m_pInstance->GetFubenMgr()->m_nBackUIType);
    // The slot ends at -1 although the script receives 103, so the stage id has to be handed over
    // before the slot is cleared.
    EXPECT_EQ(-1, Numbers().GetSlot(CDynamicData::SLOT_CUR_FUBEN));
    EXPECT_EQ(0u, Friends().GetHelpedFightFriend());
    EXPECT_NE(std::string::npos, TakeHooks().find("finish 103;"));
}

// The detail screen is opened by feeding the network handler an answer, not by showing a panel, so
// parsing and display are tested together.
TEST_F(DungeonRoadScreensTest, FriendDetailShowsTheRatesAndOpensTheComposer)
{
    UseLayout(EUIType_FriendInfoUI, "FriendInfoUI");
    UseLayout(EUIType_MailSendUI, "Panel");
    AddTableRecord<CCardParam>(TABLE_CARD, 501);
    // Created with new and passed to AddFriend; the test does not delete it. The friend has to be
    // listed before the answer arrives, as name and signature are not part of the message.
    auto* pInfo = new CFriendInfo();
    pInfo->SetPlayerInfo(41, false, 0, 0, "Cid", "hello", 22, 0, 0, true, 0, 0, 0);
    pInfo->SetCard(1, 501, 12, 3);
    Friends().AddFriend(pInfo);
    // The body is the friend's id as 8 bytes, lowest byte first, followed by eight rates of 4
    // bytes each in the same order: 8 + 8 x 4 = 40 bytes. The rates run from 10 to 80, so a
    // shifted read would show a wrong percentage.
    std::vector<unsigned char> body;
    for (int i = 0; i < 8; ++i)
        body.push_back(i == 0 ? 41 : 0);
    for (int nRate = 10; nRate <= 80; nRate += 10)
        for (int i = 0; i < 4; ++i)
            body.push_back(i == 0 ? static_cast<unsigned char>(nRate) : 0);
    ASSERT_TRUE(CFriendHandle::FriendAnswerCorrectRate(30092, 0, 0, 0, body.data(),
                                                       static_cast<unsigned short>(body.size())));
    auto* pDetail = m_pUI->FindUI<CFriendInfoUI>(EUIType_FriendInfoUI);
    ASSERT_NE(nullptr, pDetail);
    EXPECT_EQ(EUIType_FriendInfoUI, m_pUI->GetCurPanel());
    EXPECT_EQ("Cid", TextOf(Ctrl(pDetail, 4170)));
    EXPECT_EQ("hello", TextOf(Ctrl(pDetail, 4174)));
    EXPECT_EQ("80%", TextOf(Ctrl(pDetail, 6984)));
    // The one card given above, at level 12, appears under widget 4428, while the child under 4169
    // stays hidden.
    EXPECT_EQ("Lv.12", TextOf(Ctrl(pDetail, 4428)->getWidgetChildByTag(4843)));
    EXPECT_FALSE(Ctrl(pDetail, 4169)->getWidgetChildByTag(4845)->isVisible());
    // The id from the answer goes to the friend helper and also to the mail helper, so the
    // composer has its receiver before the button below is tapped.
    EXPECT_EQ(41u, Friends().GetFriendInfoDBId());
    EXPECT_EQ(41u, CGameLogicMgr::m_pInstance->GetMailHelper()->GetMailReceiverId());

    Tap(Ctrl(pDetail, 4253));
    EXPECT_EQ(EUIType_MailSendUI, m_pUI->GetCurPanel());
}

// The input layer is a child of the screen's root. It holds a touch listener only while a field
// has the focus, and hiding the screen must release both.
TEST_F(DungeonRoadScreensTest, FriendScreenKeepsTheFocusAboveItsWidgetsUntilItHides)
{
    UseLayout(EUIType_FriendListUI, "FriendListUI");
    m_pUI->ShowPanelDirect(EUIType_FriendListUI);
    auto* pScreen = m_pUI->FindUI<CFriendListUI>(EUIType_FriendListUI);
    ASSERT_NE(nullptr, pScreen);
    // The screen is not asked for its layer; the layer is found by type among the root's children.
    // If there were several, the last one would be taken.
    CInputStrategy* pLayer = nullptr;
    for (engine::Node* pChild : pScreen->GetRootWidget()->getChildren())
        if (auto* p = dynamic_cast<CInputStrategy*>(pChild))
            pLayer = p;
    ASSERT_NE(nullptr, pLayer);
    EXPECT_EQ(CFriendListUI::INPUT_LAYER_Z, pLayer->getLocalZOrder());
    EXPECT_EQ(nullptr, pLayer->GetTouchListener());

    // The signature field takes touches only while it is being edited.
    Tap(Ctrl(pScreen, 10));
    Tap(Ctrl(pScreen, 9));
    EXPECT_EQ(Ctrl(pScreen, 9), pLayer->GetFocused());
    EXPECT_NE(nullptr, pLayer->GetTouchListener());

    // The layer is still read after this, so the test relies on hiding to keep the screen and its
    // children alive.
    m_pUI->HidePanelDirect(EUIType_FriendListUI);
    EXPECT_EQ(nullptr, pLayer->GetFocused());
    EXPECT_EQ(nullptr, pLayer->GetTouchListener());
}
