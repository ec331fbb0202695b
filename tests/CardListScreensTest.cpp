/*
 * Checks what appears, opens or is posted when card rows are filled and their cells and heads are
 * touched, and when screens take the rows over from one another. SetUp gives the player six owned
 * cards and two that exist only as chips. Some tests fill a row of their own and call its handlers
 * directly. The others open a panel, let the helper behind Lists() lay out its pooled rows and
 * look cards up with Find. Those rows are shared by the bag, the pickers and the feeding list, so
 * a row and side found for a card hold good only until the next layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DungeonScreenFixture.h"
#include "support/TableRecords.h"

#include "engine/Button.h"
#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/LoadingBar.h"
#include "engine/Text.h"

#include "Net/NetLogic.h"
#include "UI/cards/CardInfoUI.h"
#include "UI/cards/CardListItemUI.h"
#include "UI/cards/CardPackageUI.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/EquipHeadSmall.h"
#include "UI/cards/SetBattleLeaderUI.h"
#include "UI/cards/SetBattleMemberUI.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/YesNoPrompt.h"
#include "arena/TrialCom.h"
#include "cards/CardUIHelper.h"
#include "core/MsgCenterMgr.h"
#include "dungeon/FubenMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "player/BattleQueue.h"
#include "player/BattleQueueHelper.h"
#include "player/CardData.h"
#include "player/PropsContainer.h"
#include "tables/CardParam.h"
#include "tables/TextConfig.h"

// The card list rows, the card bag and the line-up pickers on the shipped layouts.

namespace
{
using testsupport::AddTableRecord;

// Elements follow (id - 31) % 3 + 1, so 32 and 35 have element 2, which the thunder tab shows, and
// 33 and 36 have element 3, which the water tab shows.
const int OWNED_FIRST = 31; // owned cards 31 to 36, elements 1, 2, 3, 1, 2, 3
const int OWNED_LAST = 36;
const int CHIPS_SHORT = 41;  // not owned, 3 of 10 chips
const int CHIPS_ENOUGH = 42; // not owned, 12 of 10 chips
// Each chip-only card has its own chip item: card 41 uses item 741 and card 42 uses item 742.
const int CHIP_ITEM = 700;   // + card id

// Message target that keeps what was posted under one key, so a test can count the posts and read
// their values afterwards. It derives from engine::Ref and is registered with the message centre
// by Record.
class CFeedRecorder : public engine::Ref
{
public:
    // Stores a copy, so the values can still be read after the post has returned. An object
    // carried by the message is kept as a pointer only and must outlive the checks.
    void OnPost(CMsgParam& param) { m_vPosts.push_back(param); }
    std::vector<CMsgParam> m_vPosts;
};

// Fixture with a fresh player, card records and bag for each test. The static accessors go through
// the manager and player singletons without a null check, so they can be used only after SetUp has
// created those.
class CardListScreensTest : public DungeonScreenFixture
{
protected:
    void SetUp() override
    {
        DungeonScreenFixture::SetUp();
        UseLayout(EUIType_CardListItemUI, "CardListItemUI");
        UseLayout(EUIType_EquipHeadSmall, "EquipHeadSmall");
        UseLayout(EUIType_CardPackageUI, "CardPackageUI");
        UseLayout(EUIType_SetBattleLeaderUI, "SetBattleLeaderUI");
        UseLayout(EUIType_SetBattleMemberUI, "SetBattleMemberUI");
        // The detail and feeding screens get a plain panel layout, because the tests look only at
        // whether they are visible and at the values they were opened with.
        UseLayout(EUIType_CardInfoUI, "Panel");
        UseLayout(EUIType_CardAddExpUI, "Panel");
        // The summon check reads the type and text of the yes/no prompt, so the box has to exist
        // before a cell is touched.
        m_pUI->CreateYesNoMsgBox();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        // The player must exist before the loops below, since Cards() and Bag() dereference this
        // instance.
        CPlayer::m_pInstance = new CPlayer();
        // Level 20 matters to the feeding test, which raises a card to level 20 with full
        // experience and expects that it can no longer grow.
        Numbers().SetSlot(CDynamicData::SLOT_LEVEL, 20);
        for (int nCardId = OWNED_FIRST; nCardId <= OWNED_LAST; ++nCardId)
        {
            AddRecord(nCardId, (nCardId - OWNED_FIRST) % 3 + 1);
            Cards().AddCard(nCardId, 5, 1, true, EAddCardSource_Default);
        }
        for (int nCardId : {CHIPS_SHORT, CHIPS_ENOUGH})
        {
            // The record comes before LoadNoGetCard and sets a need of 10 chips and a summon cost
            // of 300. With 3 and 12 chips in the bag, card 41 falls short and card 42 can be
            // summoned.
            AddRecord(nCardId, 1)->SetCardMergeNeedParam(CHIP_ITEM + nCardId, 10, 300);
            Cards().LoadNoGetCard(nCardId);
        }
        Bag().AddProps(CHIP_ITEM + CHIPS_SHORT, 3, EItemSource_Default);
        Bag().AddProps(CHIP_ITEM + CHIPS_ENOUGH, 12, EItemSource_Default);
        // The %d takes the summon cost, so card 42 gives "summon for 300 gold?". The number 76 is
        // also the prompt type the test expects.
        AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, 76)->SetText("summon for %d gold?");
        // Line-up 2 is the ordinary starting point. Tests of the crusade marks switch to 13
        // themselves.
        Queues()->SetNowBattleQueueIndex(2);
    }

    void TearDown() override
    {
        for (CFeedRecorder* pRecorder : m_vRecorders)
        {
            // Each recorder is taken off the message centre before it is deleted, otherwise the
            // centre would keep a pointer to freed memory. This comes before the base teardown
            // because it still needs the manager instance.
            Logic()->GetMsgCenterMgr()->RemoveRegister(pRecorder);
            delete pRecorder;
        }
        DungeonScreenFixture::TearDown();
        // The templates belong to the classes and not to a single row, so they are released
        // explicitly and do not carry over into the next test.
        CCardListItemUI::ReleaseTemplate();
        CEquipHeadSmall::ReleaseTemplate();
    }

    // Adds a hero card to the card table, with its id as hero type so that no two test cards share
    // one. The record is returned so that a caller can chain the chip settings, which only cards
    // to be summoned need.
    static CCardParam* AddRecord(int nCardId, int nElement)
    {
        CCardParam* pParam = AddTableRecord<CCardParam>(TABLE_CARD, nCardId);
        pParam->SetHeroType(nCardId);
        pParam->SetCardKind(CCardParam::CARD_KIND_HERO);
        pParam->SetAttr(nElement);
        pParam->SetName("card " + std::to_string(nCardId));
        pParam->SetFirstStar(1);
        return pParam;
    }
    static CGameLogicMgr* Logic() { return CGameLogicMgr::m_pInstance; }
    static CCardUIHelper& Lists() { return *Logic()->GetCardUIHelper(); }
    static CBattleQueueHelper* Queues() { return Logic()->GetBattleQueueHelper(); }
    static CCardContainer& Cards() { return *CPlayer::m_pInstance->GetCardContainer(); }
    static CPropsContainer& Bag() { return *CPlayer::m_pInstance->GetPropsContainer(); }
    static CBattleQueue& Queue() { return *CPlayer::m_pInstance->GetBattleQueue(); }
    // A missing control counts as not shown. Expecting true therefore proves that the control
    // exists and is visible, while expecting false also passes when the side has no such control.
    static bool Shown(const CCardListItemUI* pRow, int nSide, int nTag)
    {
        const engine::Widget* pCtrl = pRow->GetSideCtrl(nSide, nTag);
        return pCtrl != nullptr && pCtrl->isVisible();
    }
    // Needs the cell to accept touches and to be drawn bright. A false result means that at least
    // one of the two is off, not necessarily both.
    static bool Usable(const CCardListItemUI* pRow, int nSide)
    {
        return pRow->GetCellButton(nSide)->isTouchEnabled() && pRow->GetCellButton(nSide)->isBright();
    }
    // Starts recording one message key. Posts made before this call are not seen, so it has to
    // come before the action under test. The fixture owns the recorder and deletes it in TearDown.
    CFeedRecorder* Record(const char* szKey)
    {
        m_vRecorders.push_back(new CFeedRecorder());
        Logic()->GetMsgCenterMgr()->RegisterMsg(szKey, m_vRecorders.back(), &CFeedRecorder::OnPost);
        return m_vRecorders.back();
    }
    // The row and side that show the card in the last layout; false when none does.
    static bool Find(int nCardId, CCardListItemUI*& pRow, int& nSide)
    {
        // Only rows of the current layout are searched, and released pool entries, which are null,
        // are skipped. After a false result pRow and nSide do not point at a usable cell, so
        // callers assert the result first.
        for (int i = 0; i < Lists().GetRowsInUse(); ++i)
        {
            pRow = Lists().GetPoolItem(i);
            for (nSide = 0; pRow != nullptr && nSide < 2; ++nSide)
            {
                if (pRow->GetSideCardId(nSide) == nCardId)
                    return true;
            }
        }
        return false;
    }
    // Calls the click handler of the given side directly, past the engine's touch dispatch. The
    // handler therefore runs even when the button is disabled, and whether a cell can be touched
    // has to be checked with Usable.
    static void Touch(CCardListItemUI* pRow, int nSide, engine::TouchEventType eType)
    {
        if (nSide == 0)
            pRow->ButtonClickGridOne(pRow->GetCellButton(0), eType);
        else
            pRow->ButtonClickGridTwo(pRow->GetCellButton(1), eType);
    }
    // Sends an ended touch straight to the head handler, so it reaches the handler even when the
    // holder has touches switched off.
    static void TouchHead(CCardListItemUI* pRow, int nSide)
    {
        pRow->CardHeadClick(pRow->GetHeadHolder(nSide), engine::TOUCH_EVENT_ENDED);
    }
    CCardInfoUI* Info() { return m_pUI->FindUI<CCardInfoUI>(EUIType_CardInfoUI); }

    std::vector<CFeedRecorder*> m_vRecorders;
};
} // namespace

TEST_F(CardListScreensTest, TouchesOpenTheCardDetailByKindAndSummonOnlyWithEnoughChips)
{
    struct SCase
    {
        ListItemType eKind;
        int nCardId;
        bool bHead; // the head holder, else the cell button
        // Compared with the detail's m_nNoSendCardType: 1 for an owned card, 2 for one not owned,
        // and unused where the detail stays closed.
        int nViewMode;
        // Compared with the detail's GetMode(). It depends on the kind of row: 1 from the bag, 5
        // from the leader picker and 6 from the member picker.
        int nTriggerMode; // 0: the detail is not opened
    };
    const SCase cases[] = {
        {ListItemType_Package, OWNED_FIRST, true, 1, 1},  {ListItemType_Package, CHIPS_SHORT, true, 2, 1},
        {ListItemType_Package, OWNED_FIRST, false, 1, 1}, {ListItemType_Package, CHIPS_SHORT, false, 2, 1},
        {ListItemType_Leader, OWNED_FIRST, true, 1, 5},   {ListItemType_Member, OWNED_FIRST, true, 1, 6},
        {ListItemType_AddExp, OWNED_FIRST, true, 0, 0},
    };
    // One row serves all cases, so each case also shows that the kind and card left by the
    // previous one are replaced.
    CCardListItemUI row;
    ASSERT_TRUE(row.InitUI());
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.eKind) + "/" + std::to_string(c.nCardId) +
                     (c.bHead ? " head" : " cell"));
        // Leaves the detail opened by the previous case. Without this the last case, which expects
        // it closed, would find it still open.
        m_pUI->ShowPanel(EUIType_MainSecondaryUI);
        // Reset to a value no panel uses, so the later check passes only if this touch recorded
        // the way back.
        CPlayer::m_pInstance->GetFubenMgr()->m_nBackUIType = EUIType_Count;
        if (c.eKind == ListItemType_Package)
        {
            if (Cards().GetCardDataByItemID(c.nCardId) != nullptr)
                row.SetPackageOwnCardUI(0, c.nCardId);
            else
                row.SetPackageNoGetCardUI(0, c.nCardId);
        }
        else
            row.AddCardInfoToList(EUIType_SetBattleLeaderUI, c.nCardId, c.eKind, 0);
        if (c.bHead)
            TouchHead(&row, 0);
        else
            Touch(&row, 0, engine::TOUCH_EVENT_ENDED);
        if (c.nTriggerMode == 0)
        {
            EXPECT_FALSE(m_pUI->IsVisible(EUIType_CardInfoUI));
            continue;
        }
        // Asserted before the fields are read, because the lookup gives null when the detail was
        // never created.
        ASSERT_NE(nullptr, Info());
        EXPECT_TRUE(m_pUI->IsVisible(EUIType_CardInfoUI));
        EXPECT_EQ(c.nViewMode, Info()->m_nNoSendCardType);
        EXPECT_EQ(c.nCardId, Info()->GetItemId());
        EXPECT_EQ(c.nTriggerMode, Info()->GetMode());
        EXPECT_EQ(EUIType_CardInfoUI, CPlayer::m_pInstance->GetFubenMgr()->m_nBackUIType);
        EXPECT_EQ(c.nCardId, CPlayer::m_pInstance->GetFubenMgr()->m_nBackParam);
    }

    // Enough chips: the summon confirmation, with the cost, instead of the detail.
    m_pUI->ShowPanel(EUIType_MainSecondaryUI);
    // Side 1 with 12 of 10 chips. The touch must ask before it spends anything, so the detail
    // stays closed.
    row.SetPackageChipEnoughCardUI(1, CHIPS_ENOUGH);
    Touch(&row, 1, engine::TOUCH_EVENT_ENDED);
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_CardInfoUI));
    EXPECT_EQ(76, Logic()->GetMsgYesNoHelper()->GetType());
    EXPECT_EQ("summon for 300 gold?", CYesNoPrompt::GetContent());
}

TEST_F(CardListScreensTest, ChipsShowAtMostTheNeedAndANeedOfNothingIsAFullBar)
{
    CCardListItemUI row;
    ASSERT_TRUE(row.InitUI());
    row.SetPackageNoGetCardUI(0, CHIPS_SHORT);
    // Card 42 is deliberately drawn in the not-owned state although it has enough chips. That
    // brings out the cap: 12 held of 10 needed reads "10/10" at 100 percent, while 3 of 10 reads
    // "3/10" at 30.
    row.SetPackageNoGetCardUI(1, CHIPS_ENOUGH);
    auto chips = [&row](int nSide) { return TextOf(row.GetSideCtrl(nSide, CCardListItemUI::TAG_CHIP_TEXT)); };
    auto bar = [&row](int nSide)
    {
        return dynamic_cast<engine::LoadingBar*>(row.GetSideCtrl(nSide, CCardListItemUI::TAG_CHIP_BAR))
            ->getPercent();
    };
    EXPECT_EQ("3/10", chips(0));
    EXPECT_FLOAT_EQ(30.0f, bar(0));
    EXPECT_EQ("10/10", chips(1));
    EXPECT_FLOAT_EQ(100.0f, bar(1));
    EXPECT_EQ("lv:1", TextOf(row.GetSideCtrl(1, CCardListItemUI::TAG_LEVEL)));

    // With a need of 0 the ratio of chips to need has no value, so the bar is expected to be full
    // rather than empty or undefined.
    AddRecord(43, 1)->SetCardMergeNeedParam(CHIP_ITEM + 43, 0, 0);
    row.SetPackageNoGetCardUI(0, 43);
    EXPECT_EQ("0/0", chips(0));
    EXPECT_FLOAT_EQ(100.0f, bar(0));

    // The summonable state shows the enough mark and a glow instead of the count.
    row.SetPackageChipEnoughCardUI(1, CHIPS_ENOUGH);
    EXPECT_FALSE(Shown(&row, 1, CCardListItemUI::TAG_CHIP_TEXT));
    EXPECT_TRUE(Shown(&row, 1, CCardListItemUI::TAG_CHIP_ENOUGH[1]));
    EXPECT_TRUE(Shown(&row, 1, CCardListItemUI::TAG_GLOW));

    row.SetCardVisible(1, false);
    // A hidden side has its level text set to a single space, so the "lv:1" of the card shown
    // before does not linger in the reused row.
    EXPECT_EQ(" ", TextOf(row.GetSideCtrl(1, CCardListItemUI::TAG_LEVEL)));
}

TEST_F(CardListScreensTest, FeedingCellsSendTheRowAndSideAndTheHeadDoesNothing)
{
    CFeedRecorder* pStart = Record("CardAddExp_Start");
    CFeedRecorder* pEnd = Record("CardAddExp_End");
    CFeedRecorder* pCancel = Record("CardAddExp_Cancle");
    CCardListItemUI row;
    ASSERT_TRUE(row.InitUI());
    // Card 32 goes on side 1, so the side number in the messages differs from a default of 0.
    row.AddCardInfoToList(EUIType_CardAddExpUI, OWNED_FIRST + 1, ListItemType_AddExp, 1);
    Touch(&row, 1, engine::TOUCH_EVENT_BEGAN);
    Touch(&row, 1, engine::TOUCH_EVENT_ENDED);
    Touch(&row, 1, engine::TOUCH_EVENT_BEGAN);
    Touch(&row, 1, engine::TOUCH_EVENT_CANCELED);
    // The head is touched before the posts are counted, so the exact counts below also prove that
    // it sent nothing.
    TouchHead(&row, 1);
    ASSERT_EQ(2u, pStart->m_vPosts.size());
    EXPECT_EQ(&row, pStart->m_vPosts[0].GetObj());
    // The start message carries the row as object and the side as float, here 1.0, while the
    // integer stays 0.
    EXPECT_FLOAT_EQ(1.0f, pStart->m_vPosts[0].GetFloat());
    EXPECT_EQ(0, pStart->m_vPosts[0].GetInt());
    // The feeding screen takes the side's head from the row; the other keys carry that head.
    CCardUI* pHead = static_cast<CCardListItemUI*>(pStart->m_vPosts[0].GetObj())->GetHeadUI(1);
    // Two presses give two starts, but one was released and the other cancelled, so the end and
    // cancel keys get one post each.
    ASSERT_EQ(1u, pEnd->m_vPosts.size());
    ASSERT_EQ(1u, pCancel->m_vPosts.size());
    EXPECT_EQ(pHead, pEnd->m_vPosts[0].GetObj());
    EXPECT_EQ(pHead, pCancel->m_vPosts[0].GetObj());
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_CardInfoUI));
}

TEST_F(CardListScreensTest, TheCrusadeLineUpMarksFallenCards)
{
    // The first value after the card id decides the mark: card 31 has 0 and counts as fallen, card
    // 32 has 5 and does not.
    CPlayer::m_pInstance->GetTrialCom()->SetMyCardInfo(OWNED_FIRST, 0, 0);
    CPlayer::m_pInstance->GetTrialCom()->SetMyCardInfo(OWNED_FIRST + 1, 5, 0);
    CCardListItemUI row;
    ASSERT_TRUE(row.InitUI());
    // The same row is drawn for line-up 2 and then for 13, so the mark must appear for card 31
    // only when the crusade line-up is current. TAG_DIED is indexed by side.
    for (int nQueue : {2, 13})
    {
        Queues()->SetNowBattleQueueIndex(nQueue);
        row.SetDiedPictureShow(0, OWNED_FIRST);
        row.SetDiedPictureShow(1, OWNED_FIRST + 1);
        EXPECT_EQ(nQueue == 13, Shown(&row, 0, CCardListItemUI::TAG_DIED[0])) << nQueue;
        EXPECT_FALSE(Shown(&row, 1, CCardListItemUI::TAG_DIED[1])) << nQueue;
    }
}

TEST_F(CardListScreensTest, TheBagShowsEveryCardBeyondThePoolAndTheReleaseFreesOneRowPerHalfSecond)
{
    // 120 further cards join the six owned ones, enough to make the pool grow while the bag is
    // laid out.
    for (int nCardId = 100; nCardId < 220; ++nCardId)
    {
        AddRecord(nCardId, 1);
        Cards().AddCard(nCardId, 1, 1, true, EAddCardSource_Default);
    }
    m_pUI->ShowPanel(EUIType_CardPackageUI);
    CCardPackageUI* pBag = m_pUI->FindUI<CCardPackageUI>(EUIType_CardPackageUI);
    ASSERT_NE(nullptr, pBag);
    // 1 summonable and 126 owned cards in 64 rows, the separator, and the short card's row.
    ASSERT_EQ(66, pBag->GetListView()->getItemCount());
    // The separator follows the 64 rows at index 64. It is not a pooled row, which is why the list
    // has 66 items but only 65 rows are in use.
    EXPECT_EQ(pBag->GetSeparator(), pBag->GetListView()->getItem(64));
    EXPECT_EQ(65, Lists().GetRowsInUse());
    EXPECT_EQ(65, Lists().GetPoolSize());
    CCardListItemUI* pRow = nullptr;
    int nSide = 0;
    for (int nCardId : {CHIPS_ENOUGH, CHIPS_SHORT, 100, 219, OWNED_LAST})
        EXPECT_TRUE(Find(nCardId, pRow, nSide)) << nCardId;
    // 127 cards: the last owned row shows one card only.
    ASSERT_TRUE(Find(Lists().GetCardList().back(), pRow, nSide));
    // The summonable card comes first, so the last owned card has index 126 counted from 0. That
    // is row 63, side 0, and side 1 stays empty.
    EXPECT_EQ(0, nSide);
    EXPECT_FALSE(pRow->GetCell(1)->isVisible());

    Lists().ReleaseItemUI();
    // Time adds up over frames: 0.4 seconds free nothing, and the next 0.1 reaches the half second
    // and frees row 0 alone. The freed row also leaves the list, which drops from 66 items to 65.
    Lists().OnFrameMove(0.4f);
    EXPECT_NE(nullptr, Lists().GetPoolItem(0));
    Lists().OnFrameMove(0.1f);
    EXPECT_EQ(nullptr, Lists().GetPoolItem(0));
    EXPECT_NE(nullptr, Lists().GetPoolItem(1));
    EXPECT_EQ(65, pBag->GetListView()->getItemCount());
    // Rows 1 to 64 remain, and each step of 0.5 seconds frees one of them, so 64 steps empty the
    // pool.
    for (int i = 1; i < 65; ++i)
        Lists().OnFrameMove(0.5f);
    EXPECT_EQ(nullptr, Lists().GetPoolItem(64));
    EXPECT_FALSE(Lists().IsReleasing());
    // Only the separator stays in the list.
    EXPECT_EQ(1, pBag->GetListView()->getItemCount());
    // The pool can be filled again after a full release, up to the last index used before.
    Lists().CreateItemUI();
    EXPECT_NE(nullptr, Lists().GetPoolItem(64));
}

TEST_F(CardListScreensTest, TheBagKeepsItsTabAcrossVisitsAndATabStartsAtTheTop)
{
    m_pUI->ShowPanel(EUIType_CardPackageUI);
    CCardPackageUI* pBag = m_pUI->FindUI<CCardPackageUI>(EUIType_CardPackageUI);
    ASSERT_NE(nullptr, pBag);
    EXPECT_EQ(CCardTabListUI::FILTER_ALL, pBag->GetSelectedFilter());
    pBag->ButtonShowThunderEvent(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_EQ(CCardTabListUI::FILTER_THUNDER, pBag->GetSelectedFilter());
    // Thunder cards 32 and 35, the summonable card of another element and the separator.
    EXPECT_EQ((std::vector<int>{35, 32}), Lists().GetCardList());
    // The three cards take two rows, and the separator makes three items. Card 41 is filtered out
    // by its element; its row would have made a fourth.
    EXPECT_EQ(3, pBag->GetListView()->getItemCount());

    // A picker opened meanwhile leaves the bag's filter alone.
    m_pUI->ShowPanel(EUIType_SetBattleLeaderUI);
    // Opening the picker takes the rows and the separator out of the bag's list, because the
    // pooled rows can hang in only one list at a time.
    EXPECT_EQ(0, pBag->GetListView()->getItemCount());
    Lists().RefreshCardList(2, CCardTabListUI::FILTER_ALL);
    m_pUI->ShowPanel(EUIType_CardPackageUI);
    EXPECT_EQ(CCardTabListUI::FILTER_THUNDER, pBag->GetSelectedFilter());
    EXPECT_EQ((std::vector<int>{35, 32}), Lists().GetCardList());

    // With 40 more thunder cards the list holds 43 cards in 22 rows, long enough to scroll.
    for (int nCardId = 100; nCardId < 140; ++nCardId)
    {
        AddRecord(nCardId, 2);
        Cards().AddCard(nCardId, 1, 1, true, EAddCardSource_Default);
    }
    pBag->ButtonShowThunderEvent(nullptr, engine::TOUCH_EVENT_ENDED);
    engine::ListView* pList = pBag->GetListView();
    pList->jumpToTop();
    const float fTop = pList->getInnerContainerPosition().y;
    pList->jumpToBottom();
    // Makes sure the list really moved. If everything fitted on the screen, the final comparison
    // would pass even without a jump to the top.
    ASSERT_NE(fTop, pList->getInnerContainerPosition().y);
    // The same tab again starts at the top as well.
    pBag->ButtonShowThunderEvent(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_FLOAT_EQ(fTop, pList->getInnerContainerPosition().y);
}

TEST_F(CardListScreensTest, PickersOpenOnAllShowTheCrusadeTipOnlyForItsLineUpAndBackEmptiesTheList)
{
    for (EUIType eType : {EUIType_SetBattleLeaderUI, EUIType_SetBattleMemberUI})
    {
        SCOPED_TRACE(eType);
        for (int nQueue : {13, 2})
        {
            Queues()->SetNowBattleQueueIndex(nQueue);
            m_pUI->ShowPanel(eType);
            auto* pPicker = dynamic_cast<CSetBattlePickUI*>(m_pUI->GetUI(eType));
            ASSERT_NE(nullptr, pPicker);
            ASSERT_NE(nullptr, pPicker->GetCrusadeTip());
            EXPECT_EQ(nQueue == 13, pPicker->GetCrusadeTip()->isVisible());
            // In the second round this also shows that the water tab chosen in the first is
            // forgotten. Unlike the bag, a picker opens on all cards each time.
            EXPECT_EQ(CCardTabListUI::FILTER_ALL, pPicker->GetSelectedFilter());
            // The first argument selects the list to fill, 2 for the leader picker and 3 for the
            // member picker. The six owned cards make three rows; the two chip-only cards are left
            // out.
            Lists().RefreshCardList(eType == EUIType_SetBattleLeaderUI ? 2 : 3, 7);
            EXPECT_EQ(3, pPicker->GetCardList()->getItemCount());
            pPicker->ButtonShowWaterEvent(nullptr, engine::TOUCH_EVENT_ENDED);
            EXPECT_EQ(CCardTabListUI::FILTER_WATER, pPicker->GetSelectedFilter());
            EXPECT_EQ((std::vector<int>{36, 33}), Lists().GetCardList());
            // Leaves the picker, so that the next round opens it anew and evaluates the line-up
            // number again.
            m_pUI->ShowPanel(EUIType_CardPackageUI);
        }
        auto* pPicker = dynamic_cast<CSetBattlePickUI*>(m_pUI->GetUI(eType));
        m_pUI->ShowPanel(eType);
        Lists().RefreshCardList(eType == EUIType_SetBattleLeaderUI ? 2 : 3, 7);
        pPicker->OnBack(nullptr, engine::TOUCH_EVENT_ENDED);
        EXPECT_EQ(0, pPicker->GetCardList()->getItemCount());
        // Line-up 2 goes back to the home panel.
        EXPECT_EQ(EUIType_MainSecondaryUI, m_pUI->GetCurPanel());
    }
}

TEST_F(CardListScreensTest, TheFifthMemberLocksTheRestAndRemovingOneUnlocksAllButTheLeader)
{
    // Position 1 holds the leader, position 2 the first member. Both are written before the picker
    // is filled, because its marks come from the line-up.
    Queue().SetBattleCardParam(1, OWNED_FIRST);
    Queue().SetBattleCardParam(2, OWNED_FIRST + 1);
    m_pUI->ShowPanel(EUIType_SetBattleMemberUI);
    Lists().RefreshCardList(3, 7);
    CCardListItemUI* pRow = nullptr;
    int nSide = 0;
    ASSERT_TRUE(Find(OWNED_FIRST, pRow, nSide));
    // The leader cannot be removed here, so card 31 is locked from the start, while member 32 is
    // only ticked.
    EXPECT_FALSE(Usable(pRow, nSide));
    EXPECT_TRUE(Shown(pRow, nSide, CCardListItemUI::TAG_LOCK));
    ASSERT_TRUE(Find(OWNED_FIRST + 1, pRow, nSide));
    EXPECT_TRUE(Shown(pRow, nSide, CCardListItemUI::TAG_CHECK));

    // Cards 31 and 32 are already in, so these three bring the choice to five, counting the
    // leader.
    for (int nCardId : {33, 34, 35})
    {
        ASSERT_TRUE(Find(nCardId, pRow, nSide));
        Touch(pRow, nSide, engine::TOUCH_EVENT_ENDED);
        EXPECT_TRUE(Shown(pRow, nSide, CCardListItemUI::TAG_CHECK));
    }
    EXPECT_TRUE(Lists().ForbiddenChickItem());
    ASSERT_TRUE(Find(36, pRow, nSide));
    EXPECT_FALSE(Usable(pRow, nSide));
    EXPECT_TRUE(Shown(pRow, nSide, CCardListItemUI::TAG_LOCK));
    // Members already chosen stay usable when the line-up is full, otherwise none could be
    // unticked to make room.
    for (int nCardId : {32, 33, 34, 35})
    {
        ASSERT_TRUE(Find(nCardId, pRow, nSide));
        EXPECT_TRUE(Usable(pRow, nSide)) << nCardId;
        EXPECT_FALSE(Shown(pRow, nSide, CCardListItemUI::TAG_LOCK)) << nCardId;
    }
    // A page turn draws the same marks again from the choice.
    Lists().ShowSetMemberInfoUI();
    ASSERT_TRUE(Find(36, pRow, nSide));
    EXPECT_FALSE(Usable(pRow, nSide));

    ASSERT_TRUE(Find(34, pRow, nSide));
    Touch(pRow, nSide, engine::TOUCH_EVENT_ENDED);
    EXPECT_FALSE(Shown(pRow, nSide, CCardListItemUI::TAG_CHECK));
    EXPECT_EQ(0, Lists().GetSelect(3));
    // With four cards left, 36 becomes usable again and so does 34, which was just removed. The
    // leader is checked separately because it stays locked.
    for (int nCardId = 32; nCardId <= 36; ++nCardId)
    {
        ASSERT_TRUE(Find(nCardId, pRow, nSide));
        EXPECT_TRUE(Usable(pRow, nSide)) << nCardId;
    }
    ASSERT_TRUE(Find(OWNED_FIRST, pRow, nSide));
    EXPECT_FALSE(Usable(pRow, nSide));
}

TEST_F(CardListScreensTest, TheLeaderPickerTicksOneCardAndConfirmWritesTheLineUp)
{
    Queue().SetBattleCardParam(1, OWNED_FIRST);
    m_pUI->ShowPanel(EUIType_SetBattleLeaderUI);
    Lists().RefreshCardList(2, 7);
    CCardListItemUI* pRow = nullptr;
    int nSide = 0;
    ASSERT_TRUE(Find(OWNED_FIRST, pRow, nSide));
    EXPECT_TRUE(Shown(pRow, nSide, CCardListItemUI::TAG_CHECK));
    ASSERT_TRUE(Find(34, pRow, nSide));
    // A real tap on the cell, through the engine's touch dispatch.
    Tap(pRow->GetCellButton(nSide));
    EXPECT_TRUE(Shown(pRow, nSide, CCardListItemUI::TAG_CHECK));
    // Only one leader can be ticked, so choosing 34 must clear the tick on 31. The card is looked
    // up again because pRow and nSide now point at 34.
    ASSERT_TRUE(Find(OWNED_FIRST, pRow, nSide));
    EXPECT_FALSE(Shown(pRow, nSide, CCardListItemUI::TAG_CHECK));
    // The tick is only a choice on the screen until it is confirmed; the checks after this read
    // position 1 of the line-up.
    m_pUI->FindUI<CSetBattleLeaderUI>(EUIType_SetBattleLeaderUI)
        ->OnConfirm(nullptr, engine::TOUCH_EVENT_ENDED);
    ASSERT_NE(nullptr, Queue().GetBattleCardData(1));
    EXPECT_EQ(34, Queue().GetBattleCardData(1)->GetCardItemID());
}

TEST_F(CardListScreensTest, TheFeedingListPostsItsRowsAndMarksCardsThatCannotGrow)
{
    // The picker is filled first so that the pooled rows hang in its list, which lets the end of
    // the test show that the feeding list takes them away.
    m_pUI->ShowPanel(EUIType_SetBattleLeaderUI);
    Lists().RefreshCardList(2, 7);
    CFeedRecorder* pClear = Record("CardAddExp_ClearItem");
    CFeedRecorder* pPush = Record("CardAddExp_PushItem");
    CCardData* pFull = Cards().GetCardDataByItemID(33);
    pFull->SetLevel(20);
    // Level 20 equals the player's level and the experience is at that level's maximum, so card 33
    // has no room left to grow.
    pFull->SetExp(pFull->GetCardCurLevelMaxExp(20));
    Lists().RefreshCardList(9, 7);
    EXPECT_EQ(1u, pClear->m_vPosts.size());
    // Six owned cards in rows of two give three pushes, one for each row, after the list was
    // cleared once.
    ASSERT_EQ(3u, pPush->m_vPosts.size());
    auto* pFirst = static_cast<CCardListItemUI*>(pPush->m_vPosts[0].GetObj());
    EXPECT_EQ(ListItemType_AddExp, pFirst->GetKind());
    EXPECT_FALSE(pFirst->GetHeadHolder(0)->isTouchEnabled());
    ASSERT_EQ(33, pFirst->GetSideCardId(0));
    EXPECT_TRUE(Shown(pFirst, 0, CCardListItemUI::TAG_EXP_FULL[0]));
    EXPECT_FALSE(Usable(pFirst, 0));
    // The neighbour on side 1 can still grow and stays usable, so the full mark is set for each
    // side and not for the whole row.
    EXPECT_TRUE(Shown(pFirst, 1, CCardListItemUI::TAG_EXP_BAR));
    EXPECT_TRUE(Usable(pFirst, 1));
    // The rows left the picker's list for the feeding screen's.
    EXPECT_EQ(nullptr, pFirst->GetRootWidget()->getParent());
    EXPECT_EQ(0, m_pUI->FindUI<CSetBattleLeaderUI>(EUIType_SetBattleLeaderUI)->GetCardList()->getItemCount());

    // The bag afterwards gets its head touches back.
    m_pUI->ShowPanel(EUIType_CardPackageUI);
    // Feeding switched the head touches off on this pooled row. The bag reuses the same object and
    // has to switch them on again, or its heads would no longer open the detail.
    EXPECT_TRUE(pFirst->GetHeadHolder(0)->isTouchEnabled());
}
