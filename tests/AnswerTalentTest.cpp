/*
 * Google Test cases that drive the quiz side of a fight through its UI handlers and read the
 * outcome from widgets, player slots, the bag and the fight state. AnswerTalentTest adds the
 * screens, tool items and talent records to the exchange fixture; BossTalentTest and
 * StandTouchTest build on it for a monster's own talents and for touches on the card panels. A
 * test usually writes its extra table records first, reaches the bead choice, then opens a
 * question or taps a panel and lets game time pass with RunUntil or RunFor. Tables, player and
 * managers are shared singletons, so what a test writes through a helper such as Numbers or Bag is
 * the same state the handlers work on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "support/FightExchangeFixture.h"
#include "support/WidgetTouch.h"

#include "engine/Button.h"
#include "engine/Text.h"
#include "engine/Widget.h"

#include "UI/battle/StandUI.h"
#include "UI/framework/MsgBoxYesNo.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerInfo.h"
#include "UI/quiz/AnswerRandMgr.h"
#include "UI/quiz/AnswerUI.h"
#include "UI/quiz/OtherAnswerUI.h"
#include "arena/ArenaHelper.h"
#include "arena/PVPCom.h"
#include "arena/TrialCom.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "battle/CardAngerEffMgr.h"
#include "battle/FightEventBase.h"
#include "core/TimeMgr.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "player/PropsContainer.h"
#include "quiz/ATShowRight.h"
#include "quiz/ATSkillUseHelper.h"
#include "quiz/BossAnswerTalentLogic.h"
#include "tables/AnswerTalent.h"
#include "tables/CardParam.h"
#include "tables/CardStanInfoData.h"
#include "tables/ConfigMgr.h"
#include "tables/EffectCombin.h"
#include "tables/FubenBase.h"
#include "tables/ItemParam.h"
#include "tables/Question.h"
#include "tables/SkillParam.h"
#include "tables/UIConfig.h"
#include "tutorial/NewbieData.h"

namespace
{

using testsupport::FightExchangeTest;

// Table ids of the two tool items. SetUp gives each its tool kind, and the tests look for the same
// ids in the bag, in the dynamic slots and in the result request.
const int ITEM_REMOVE_TWO = 4001;
const int ITEM_SHOW_RIGHT = 4002;

// The exchange fixture with the message box, the opponent's panel, the tool items and the
// tools' talent records.
class AnswerTalentTest : public FightExchangeTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first and SetUpQuiz last, so that the quiz is set up with the
        // screens, items and tool talents already in their tables.
        FightExchangeTest::SetUp();
        const struct
        {
            int nType;
            const char* szName;
        } screens[] = {{EUIType_MsgBoxYesNo, "MsgBoxYesNo"}, {EUIType_OtherAnswerUI, "OtherAnswerUI"}};
        for (const auto& screen : screens)
        {
            CUIConfig* pConfig = AddRecord<CUIConfig>(TABLE_UI_CONFIG, screen.nType);
            pConfig->SetName(screen.szName);
            pConfig->SetOrder(9);
        }
        AddRecord<CItemParam>(TABLE_ITEM, ITEM_REMOVE_TWO)->SetAnswerToolKind(EATConsItemType_RemoveTwoWrong);
        AddRecord<CItemParam>(TABLE_ITEM, ITEM_SHOW_RIGHT)->SetAnswerToolKind(EATConsItemType_ShowRight);
        // Phase 0 keeps the two tool talents apart from the talents the tests add, which use phase
        // 1 for the bead choice or phase 2 for answering.
        AddTalent(CAnswerUI::TALENT_REMOVE_TWO_WRONG, 0, 7, "remove", {});
        AddTalent(CAnswerUI::TALENT_SHOW_RIGHT, 0, 8, "right", {});
        SetUpQuiz();
    }

    // nPhase is stored as the record's type and nKind as its first effect, the value that selects
    // the skill. What vList and nCount mean depends on the kind: for kind 2 the list holds a
    // question class and the count says how many questions get it.
    CAnswerTalent* AddTalent(int nId, int nPhase, int nKind, const std::string& strName,
                             const std::vector<int>& vList, int nCount = 0)
    {
        CAnswerTalent* pTalent = AddRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, nId);
        pTalent->SetType(nPhase);
        pTalent->SetEffect1(nKind);
        pTalent->SetButtonName(strName);
        // The displayed effect's id is derived from the kind: kind 4 gives 64, the id under which
        // the bead mark test stores its looping effect. Changing the 60 here would part the two.
        pTalent->SetEffect(60 + nKind);
        pTalent->SetList(vList);
        pTalent->SetValue(nCount);
        return pTalent;
    }
    // These four go through the singletons without a null check, so they can be used only once
    // SetUp has built the instances.
    CAnswerInfo& Quiz() { return *CPlayer::m_pInstance->GetAnswerInfo(); }
    CDynamicData& Numbers() { return *CPlayer::m_pInstance->GetDynamicData(); }
    CPropsContainer& Bag() { return *CPlayer::m_pInstance->GetPropsContainer(); }
    CMsgYesNoHelper& Box() { return *CGameLogicMgr::m_pInstance->GetMsgYesNoHelper(); }

    // Into the fight up to the open bead choice.
    CAnswerUI* Enter()
    {
        // Null means that the fight was not entered or the choice did not open in time. Tests that
        // use the returned screen have to assert on it first.
        CAnswerUI* pAnswer = EnterAndHandOver();
        // The message box, which the boot scene makes before any fight.
        CUIManager::m_pInstance->CreateYesNoMsgBox();
        // The choice is open once anger skills are allowed with it.
        if (pAnswer == nullptr || !WaitForChoice(pAnswer) ||
            !RunUntil([&] { return Flow().GetCanUseActiveSkill(); }, 5.0f))
            return nullptr;
        return pAnswer;
    }
    // Touches the bead and waits until answering opens.
    bool OpenQuestion(CAnswerUI* pAnswer, int nBead = 0)
    {
        pAnswer->OnBeadTouch(nBead, engine::TOUCH_EVENT_BEGAN);
        pAnswer->OnBeadTouch(nBead, engine::TOUCH_EVENT_ENDED);
        // Sending the touches does not prove that answering is open, so the result comes from
        // polling the screen. False means it did not open within 2 seconds.
        return RunUntil([&] { return pAnswer->IsCanAnswer(); }, 2.0f);
    }
    static engine::Widget* Tools(CAnswerUI* pAnswer)
    {
        return Main(pAnswer)->getWidgetChildByTag(CAnswerUI::TAG_TOOLS_PANEL);
    }
    // The tools sit in three levels: the panel, a group for each way to pay for a tool, and the
    // button in the group. Each helper looks up one level below the one before, so tags need to be
    // distinct only among siblings.
    static engine::Widget* ToolGroup(CAnswerUI* pAnswer, int nGroup)
    {
        return Tools(pAnswer)->getWidgetChildByTag(nGroup);
    }
    static engine::Widget* ToolButton(CAnswerUI* pAnswer, int nGroup, int nButton)
    {
        return ToolGroup(pAnswer, nGroup)->getWidgetChildByTag(nButton);
    }
    // i counts from 0 and is added to the first group's tag. There are four groups, so i = 3 is
    // the last one, the first to be used when there is a single talent.
    static engine::Widget* IconGroup(CAnswerUI* pAnswer, int i)
    {
        return Main(pAnswer)
            ->getWidgetChildByTag(CAnswerUI::TAG_TALENT_ICON_PANEL)
            ->getWidgetChildByTag(CAnswerUI::TAG_TALENT_GROUP_FIRST + i);
    }
    static engine::Widget* TextButton(CAnswerUI* pAnswer, int i)
    {
        return Main(pAnswer)
            ->getWidgetChildByTag(CAnswerUI::TAG_TALENT_TEXT_PANEL)
            ->getWidgetChildByTag(CAnswerUI::TAG_TALENT_TEXT_FIRST + i);
    }
    // The message box's confirm button (tag 24) takes touches.
    static bool ConfirmEnabled(CMsgBoxYesNo* pBox)
    {
        // A missing button also gives false. The rune test therefore checks the same box for both
        // results, locked when the rune is short and enabled when it is enough.
        engine::Widget* pConfirm = engine::Widget::seekWidgetByTag(pBox->GetRootWidget(), 24);
        return pConfirm != nullptr && pConfirm->isTouchEnabled();
    }
    // The member pointer lets one helper serve the talent, item and rune handlers. It sends the
    // ended event alone, which is enough to make these buttons act.
    static void Touch(void (CAnswerUI::*pHandler)(engine::Ref*, engine::TouchEventType), CAnswerUI* pAnswer,
                      engine::Widget* pCtrl)
    {
        (pAnswer->*pHandler)(pCtrl, engine::TOUCH_EVENT_ENDED);
    }
    // A question of the class with the options, made the current one on bead 0.
    void PutQuestion(CAnswerUI* pAnswer, int nId, EQuestionClass eClass, int nRight,
                     const std::vector<int>& vOptions, int nAnswer1 = 0)
    {
        // A question has two halves joined by its id: the table record holds the class and the
        // right answer, while the SQuestion carries the id and the options on offer. Both have to
        // be filled for the tools to find the right option.
        CQuestion* pQuestion = AddRecord<CQuestion>(TABLE_QUESTION, nId);
        pQuestion->SetQuestion("Q");
        pQuestion->SetClass(eClass);
        pQuestion->SetTextId(5);
        pQuestion->SetRightAnswer(nRight);
        pQuestion->SetAnswer1(nAnswer1);
        SQuestion question;
        question.m_nQuestionId = nId;
        // The list is indexed without a bounds check, so a caller must give at least OPTION_COUNT
        // values, even for a question that has no use for them.
        for (int k = 0; k < SQuestion::OPTION_COUNT; ++k)
            question.m_aOption[k] = vOptions[static_cast<size_t>(k)];
        pAnswer->SetQuestion(question, 0);
        pAnswer->SetCurQuestion(0);
    }
};

} // namespace

// Talents fill the slots from the end. With four icon groups and three talents the first talent
// lands in group 4 - 3 = 1 and group 0 stays hidden; with five talents the screen switches to the
// text buttons and fills those by the same rule.
TEST_F(AnswerTalentTest, TalentButtonsFillTheLastIconGroupsOrTextButtonsWithTheirUses)
{
    const struct
    {
        int nTalents;
        bool bIcons;
    } cases[] = {{3, true}, {5, false}};
    CAnswerUI* pAnswer = Enter();
    ASSERT_NE(nullptr, pAnswer);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nTalents);
        // Both cases share one screen and the ids from 100 on, so the list is emptied first;
        // otherwise the three talents of the first case would count towards the five of the
        // second.
        Quiz().ClearCardTalent();
        for (int i = 0; i < c.nTalents; ++i)
        {
            AddTalent(100 + i, 2, 8, "T" + std::to_string(i), {});
            // The first talent comes with three cards, so three uses.
            for (int n = 0; n < (i == 0 ? 3 : 1); ++n)
                Quiz().PushCardTalent(100 + i, WATER_HERO);
        }
        // Phase 2 matches the phase given to the talents above. A refresh for another phase would
        // leave them out.
        pAnswer->RefreshTalentBtn(2);
        const int nSlots = c.bIcons ? CAnswerUI::TALENT_GROUP_COUNT : CAnswerUI::TALENT_TEXT_COUNT;
        for (int i = 0; i < nSlots; ++i)
        {
            engine::Widget* pBtn = c.bIcons ? IconGroup(pAnswer, i) : TextButton(pAnswer, i);
            // Comparing with the slot index checks both sides at once: the filled slots are shown
            // and the ones before them are hidden.
            EXPECT_EQ(i >= nSlots - c.nTalents, pBtn->isVisible()) << i;
        }
        const int nFirst = nSlots - c.nTalents;
        // The two layouts write the uses differently, with a space in the icon group's separate
        // name widget and without one on the text button. The name widget's tag also moves with
        // the group index.
        if (c.bIcons)
            EXPECT_EQ("T0 X3", testsupport::WidgetText(
                                   IconGroup(pAnswer, nFirst)
                                       ->getWidgetChildByTag(CAnswerUI::TAG_TALENT_NAME_FIRST + nFirst)));
        else
            EXPECT_EQ("T0X3", testsupport::WidgetText(TextButton(pAnswer, nFirst)));
        // The widget carries its talent id as user data. The next test relies on this to tell
        // which talent a group stands for before touching it.
        EXPECT_EQ(100,
                  (c.bIcons ? IconGroup(pAnswer, nFirst) : TextButton(pAnswer, nFirst))->getIntUserData());
    }
}

TEST_F(AnswerTalentTest, AnsweringTalentMarksTheRightOptionOnceAnExchangeAndAFailedOneGivesTheButtonsBack)
{
    // Both talents belong to the answering phase. Kind 4 works for a boss but has no skill on the
    // player's side, which makes 111 the talent that fails.
    AddTalent(110, 2, 8, "right", {});
    AddTalent(111, 2, 4, "harder", {3});
    CAnswerUI* pAnswer = Enter();
    ASSERT_NE(nullptr, pAnswer);
    // The line-up's talents, as the fight entry lists them.
    Quiz().PushCardTalent(110, WATER_HERO);
    // A second card gives talent 110 two uses. One is left after the first click, so the refusal
    // of the second click comes from the once-an-exchange rule and not from a lack of uses.
    Quiz().PushCardTalent(110, FIRE_HERO);
    Quiz().PushCardTalent(111, FIRE_HERO);
    // The bead choice offers no answering talent.
    pAnswer->RefreshTalentBtn(1);
    // The last group is filled as soon as there is one talent to offer, so finding it hidden is
    // enough to show that there is none.
    EXPECT_FALSE(IconGroup(pAnswer, 3)->isVisible());
    ASSERT_TRUE(OpenQuestion(pAnswer));
    // Two talents: the last two icon groups.
    engine::Widget* pRight = IconGroup(pAnswer, 2);
    engine::Widget* pHarder = IconGroup(pAnswer, 3);
    // The groups keep the order in which the talents were pushed, so 110 comes before 111. This is
    // asserted, as a touch on the wrong group would make the rest of the test meaningless.
    ASSERT_EQ(110, pRight->getIntUserData());
    ASSERT_TRUE(pRight->isVisible());

    Touch(&CAnswerUI::ClickTalentBtn, pAnswer, pRight);
    // A non-zero value means that the mark on the right option is showing. The same click takes
    // the uses from 2 to 1 and records the talent as spent for this exchange.
    EXPECT_NE(0, pAnswer->GetRightResultEffect());
    EXPECT_EQ(1, Quiz().GetCardTalentNums(110));
    EXPECT_EQ(110, pAnswer->GetUsedTalent());
    // The same talent again in this exchange only tells the player.
    Touch(&CAnswerUI::ClickTalentBtn, pAnswer, IconGroup(pAnswer, 2));
    EXPECT_EQ(CAnswerUI::TEXT_TALENT_SPENT, Box().GetType());
    EXPECT_EQ(1, Quiz().GetCardTalentNums(110));
    Box().CloseMsgYesNoUI();

    // A kind without a skill changes nothing and leaves the buttons touchable.
    Touch(&CAnswerUI::ClickTalentBtn, pAnswer, pHarder);
    EXPECT_EQ(1, Quiz().GetCardTalentNums(111));
    // A tool button is checked along with the talent's own button, because a failed talent has to
    // leave the tools usable too.
    EXPECT_TRUE(pHarder->isTouchEnabled());
    EXPECT_TRUE(ToolButton(pAnswer, CAnswerTalentItemUI::TAG_SHOW_RIGHT_RUNE_GROUP,
                           CAnswerTalentItemUI::TAG_SHOW_RIGHT_RUNE_BTN)
                    ->isTouchEnabled());
}

TEST_F(AnswerTalentTest, ToolsArePaidByItemOrRuneOnlyWhenTheyWork)
{
    // The steps build on each other: an empty bag, one item on a question it cannot help with, the
    // same item on the real question, two attempts to pay with rune, and a time-out. Each starts
    // from the bag and slots the previous one left.
    CAnswerUI* pAnswer = Enter();
    ASSERT_NE(nullptr, pAnswer);
    ASSERT_TRUE(OpenQuestion(pAnswer));
    using Item = CAnswerTalentItemUI;
    // No items: both rune groups.
    EXPECT_TRUE(Tools(pAnswer)->isVisible());
    for (int nGroup : {Item::TAG_SHOW_RIGHT_ITEM_GROUP, Item::TAG_REMOVE_WRONG_ITEM_GROUP})
        EXPECT_FALSE(ToolGroup(pAnswer, nGroup)->isVisible());
    for (int nGroup : {Item::TAG_SHOW_RIGHT_RUNE_GROUP, Item::TAG_REMOVE_WRONG_RUNE_GROUP})
        EXPECT_TRUE(ToolGroup(pAnswer, nGroup)->isVisible());

    // One remove-two-wrong item shows its count.
    Bag().AddProps(ITEM_REMOVE_TWO, 1, EItemSource_Default);
    // The count on the panel is brought up to date by this refresh, after the bag has changed.
    pAnswer->RefreshCurTalentItemUI();
    EXPECT_TRUE(ToolGroup(pAnswer, Item::TAG_REMOVE_WRONG_ITEM_GROUP)->isVisible());
    EXPECT_EQ("1", testsupport::WidgetText(ToolGroup(pAnswer, Item::TAG_REMOVE_WRONG_ITEM_GROUP)
                                               ->getWidgetChildByTag(Item::TAG_REMOVE_WRONG_ITEM_COUNT)));

    // A question without a right option: the item tool does nothing and costs nothing.
    const SQuestion saved = pAnswer->GetCurQuestion();
    // The right answer is 2 but the four options are 0, so the tool cannot find the right one. The
    // real question is saved beforehand because this call replaces the one on bead 0.
    PutQuestion(pAnswer, 90, QUESTION_CLASS_1, 2, {0, 0, 0, 0});
    Touch(&CAnswerUI::ClickATItemBtn, pAnswer,
          ToolButton(pAnswer, Item::TAG_REMOVE_WRONG_ITEM_GROUP, Item::TAG_REMOVE_WRONG_ITEM_BTN));
    // The item and the use counter are checked together: a tool is charged after it has worked, so
    // a failure must leave both as they were.
    EXPECT_EQ(1, Bag().GetPropsNum(ITEM_REMOVE_TWO));
    EXPECT_EQ(0, Numbers().GetSlot(CDynamicData::SLOT_REMOVE_TWO_NUM));

    // On the real question it works and is charged.
    pAnswer->SetQuestion(saved, 0);
    pAnswer->SetCurQuestion(0);
    pAnswer->GetAnswerTalentItemUI()->RefreshBtn(2);
    Touch(&CAnswerUI::ClickATItemBtn, pAnswer,
          ToolButton(pAnswer, Item::TAG_REMOVE_WRONG_ITEM_GROUP, Item::TAG_REMOVE_WRONG_ITEM_BTN));
    EXPECT_EQ(0, Bag().GetPropsNum(ITEM_REMOVE_TWO));
    // The slots keep which item was used and how often. The result request sends these same values
    // at the end of the fight.
    EXPECT_EQ(ITEM_REMOVE_TWO, Numbers().GetSlot(CDynamicData::SLOT_REMOVE_TWO_ITEM));
    EXPECT_EQ(1, Numbers().GetSlot(CDynamicData::SLOT_REMOVE_TWO_NUM));
    EXPECT_FALSE(Tools(pAnswer)->isVisible());

    // 7 rune buys the 5-rune tool but not the 10-rune one.
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 7);
    // A tool that has worked hides the panel, so the buttons are refreshed before the next tool is
    // tried.
    pAnswer->GetAnswerTalentItemUI()->RefreshBtn(2);
    CMsgBoxYesNo* pBox = CUIManager::m_pInstance->FindUI<CMsgBoxYesNo>(EUIType_MsgBoxYesNo);
    Touch(&CAnswerUI::ClickATItemDiamonBtn, pAnswer,
          ToolButton(pAnswer, Item::TAG_SHOW_RIGHT_RUNE_GROUP, Item::TAG_SHOW_RIGHT_RUNE_BTN));
    EXPECT_EQ(CAnswerUI::TEXT_RUNE_SHORT, Box().GetType());
    pBox = CUIManager::m_pInstance->FindUI<CMsgBoxYesNo>(EUIType_MsgBoxYesNo);
    ASSERT_NE(nullptr, pBox);
    // Too little rune opens the same message box with its confirm button locked, so nothing can be
    // bought from it: 7 is less than the price of 10.
    EXPECT_FALSE(ConfirmEnabled(pBox));
    Touch(&CAnswerUI::ClickATItemDiamonBtn, pAnswer,
          ToolButton(pAnswer, Item::TAG_REMOVE_WRONG_RUNE_GROUP, Item::TAG_REMOVE_WRONG_RUNE_BTN));
    EXPECT_EQ(CAnswerUI::TEXT_BUY_REMOVE_WRONG, Box().GetType());
    EXPECT_TRUE(ConfirmEnabled(pBox));
    // Confirming makes the purchase: 7 - 5 leaves 2 rune, and the 5 paid is noted in
    // SLOT_TOOL_RUNE for the result request.
    pBox->ProcConfirm();
    EXPECT_EQ(2, Numbers().GetSlot(CDynamicData::SLOT_RUNE));
    EXPECT_EQ(5, Numbers().GetSlot(CDynamicData::SLOT_TOOL_RUNE));

    // A time-out closes the open purchase prompt.
    Touch(&CAnswerUI::ClickATItemDiamonBtn, pAnswer,
          ToolButton(pAnswer, Item::TAG_REMOVE_WRONG_RUNE_GROUP, Item::TAG_REMOVE_WRONG_RUNE_BTN));
    // With 2 rune left even the 5-rune tool is out of reach, so this click gives the shortage text
    // instead of a purchase prompt.
    ASSERT_EQ(CAnswerUI::TEXT_RUNE_SHORT, Box().GetType());
    // 50 rune covers the price of 10, so the box that is open when time runs out is a real
    // purchase prompt that could still be confirmed.
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 50);
    Touch(&CAnswerUI::ClickATItemDiamonBtn, pAnswer,
          ToolButton(pAnswer, Item::TAG_SHOW_RIGHT_RUNE_GROUP, Item::TAG_SHOW_RIGHT_RUNE_BTN));
    ASSERT_EQ(CAnswerUI::TEXT_BUY_SHOW_RIGHT, Box().GetType());
    // The wait ends as soon as answering closes; 40 seconds is just the upper limit for the
    // countdown.
    ASSERT_TRUE(RunUntil([&] { return !pAnswer->IsCanAnswer(); }, 40.0f));
    // Type 0 means that no box is open. The 50 rune are untouched, so closing the prompt on a
    // time-out does not count as a purchase.
    EXPECT_EQ(0, Box().GetType());
    EXPECT_EQ(50, Numbers().GetSlot(CDynamicData::SLOT_RUNE));
}

// In the class 1 cases only answers numbered 2 and 3 may be marked, wherever they stand among the
// options. With {1, 2, 4, 3} and right answer 3, the 3 is kept as the right one, 1 and 4 are not
// allowed, and 2 is the single mark. The picture case has no such limit: from {1, 3, 4, 5} with 3
// right, the marks go on 1 and 4.
TEST_F(AnswerTalentTest, RemoveTwoWrongMarksOnlyTheWrongOptionsItMay)
{
    const struct
    {
        EQuestionClass eClass;
        int nRight;
        std::vector<int> vOptions;
        int nMarks;
    } cases[] = {
        {QUESTION_CLASS_1, 2, {1, 2, 3, 4}, 1},       // of 1, 3 and 4 only 3
        {QUESTION_CLASS_1, 1, {1, 2, 3, 4}, 2},       // 2 and 3
        {QUESTION_CLASS_1, 3, {1, 2, 4, 3}, 1},       // of 1, 2 and 4 only 2
        {QUESTION_CLASS_1, 2, {1, 2, 4, 5}, 0},       // none may go, still a success
        {QUESTION_CLASS_PICTURE, 3, {1, 3, 4, 5}, 2}, // pictures: the first two wrong ones
    };
    CAnswerUI* pAnswer = Enter();
    ASSERT_NE(nullptr, pAnswer);
    // The id goes up with each question, so each gets a record of its own: 80 to 84 for the table
    // above, 85 and 86 for the two true/false passes.
    int nId = 80;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(nId);
        PutQuestion(pAnswer, nId++, c.eClass, c.nRight, c.vOptions);
        // The return value tells whether the tool worked, not how much it marked. The count is
        // that of the latest call and no running total: 1, 2, 1, 0 and 2 over the five cases.
        EXPECT_TRUE(pAnswer->RemoveTwoWrongResult(63));
        EXPECT_EQ(c.nMarks, pAnswer->GetRemoveWrongMarkCount());
    }

    // True/false: both tools take the wrong button away and mark nothing.
    engine::Widget* pTrue = Main(pAnswer)->getWidgetChildByTag(CAnswerUI::TAG_TRUE);
    engine::Widget* pFalse = Main(pAnswer)->getWidgetChildByTag(CAnswerUI::TAG_FALSE);
    for (bool bShowRight : {false, true})
    {
        SCOPED_TRACE(bShowRight);
        // Both buttons are shown again in each pass, because the first tool has already hidden the
        // false button when the second one is tried.
        pTrue->setVisible(true);
        pFalse->setVisible(true);
        // The picture case left two marks behind. They are removed so that the count of 0 below
        // belongs to the true/false question.
        pAnswer->StopRemoveWrongEffect();
        // This class takes its answer from the first answer value and not from the options. The
        // value 2 makes true the right button, so false is the one to go.
        PutQuestion(pAnswer, nId++, QUESTION_CLASS_TRUE_FALSE, 0, {0, 0, 0, 0}, 2);
        EXPECT_TRUE(bShowRight ? pAnswer->ShowRightResultEffect(61) : pAnswer->RemoveTwoWrongResult(63));
        EXPECT_TRUE(pTrue->isVisible());
        EXPECT_FALSE(pFalse->isVisible());
        EXPECT_EQ(0, pAnswer->GetRemoveWrongMarkCount());
        EXPECT_EQ(0, pAnswer->GetRightResultEffect());
    }
}

TEST_F(AnswerTalentTest, SwapsDrawNewQuestionsAndTheEasierOneAtTheLoweredDifficulty)
{
    CAnswerRandMgr* pRand = CGameLogicMgr::m_pInstance->GetAnswerRandMgr();
    // Ids 61 to 64 are the difficulty 0 questions, one for each class from 1 to 4. Their range
    // does not overlap the difficulty 1 questions 41 to 44, so a drawn id alone tells which
    // difficulty was used.
    for (int nClass = 1; nClass <= 4; ++nClass)
    {
        CQuestion* pQuestion = AddRecord<CQuestion>(TABLE_QUESTION, 60 + nClass);
        pQuestion->SetQuestion("Easy " + std::to_string(nClass));
        pQuestion->SetClass(static_cast<EQuestionClass>(nClass));
        pQuestion->SetDifficulty(0);
        pQuestion->SetTextId(5);
        pQuestion->SetRightAnswer(2);
        pRand->QuestionClassify(pQuestion);
    }
    // The new questions are classified before the manager is initialised and before the fight
    // starts, so that they can be drawn later in the test.
    ASSERT_TRUE(pRand->InitMgr());
    CAnswerUI* pAnswer = Enter();
    ASSERT_NE(nullptr, pAnswer);
    ASSERT_TRUE(OpenQuestion(pAnswer));

    // A plain swap draws at the fight's difficulty: a difficulty-1 question again.
    pAnswer->ChangeOneQuestion(0);
    // No change is left running after the call, so the new question can be read at once. The
    // current question and the one stored on bead 0 must agree, which is checked below.
    EXPECT_EQ(0, pAnswer->GetRunningQuestionChanges());
    const int nPlain = pAnswer->GetCurQuestion().m_nQuestionId;
    EXPECT_TRUE(nPlain >= 41 && nPlain <= 44) << nPlain;
    EXPECT_EQ(nPlain, pAnswer->GetQuestion(0).m_nQuestionId);

    // Difficulty 3 remembered at 5 draws difficulty 0.
    CTableDataMgr::m_pInstance->GetData<CQuestion>(TABLE_QUESTION, nPlain)->SetDifficulty(3);
    CGameLogicMgr::m_pInstance->GetATSkillUseHelper()->SetRememberedDiff(5);
    pAnswer->ChangeOneEasyQuestion(0);
    const int nEasy = pAnswer->GetCurQuestion().m_nQuestionId;
    // Only 61 to 64 have difficulty 0, so the range proves the lower draw. The swap must also
    // leave the question open for answering.
    EXPECT_TRUE(nEasy >= 61 && nEasy <= 64) << nEasy;
    EXPECT_TRUE(pAnswer->IsCanAnswer());
}

TEST_F(AnswerTalentTest, TalentKindsApplyOnlyInTheirPhaseWithUsableData)
{
    // For kind 2 a class of 0 asks for random classes, while 9 and -1 lie outside the valid range
    // of 1 to 8. Talent 124 has a kind without a player skill, and 125 belongs to the answering
    // phase although the test stays in the bead choice.
    AddTalent(120, 1, 2, "class 3 twice", {3}, 2);
    AddTalent(121, 1, 2, "random classes", {0}, 4);
    AddTalent(122, 1, 2, "class 9", {9}, 1);
    AddTalent(123, 1, 2, "class -1", {-1}, 1);
    AddTalent(124, 1, 4, "harder", {3});
    AddTalent(125, 2, 8, "right", {});
    CAnswerUI* pAnswer = Enter();
    ASSERT_NE(nullptr, pAnswer);
    CATSkillUseHelper* pSkills = CGameLogicMgr::m_pInstance->GetATSkillUseHelper();
    CAnswerRandMgr* pRand = CGameLogicMgr::m_pInstance->GetAnswerRandMgr();
    const std::vector<int> vStart = pRand->GetQuestionClasses();

    // Each of these is refused for a different reason or value; 999 has no record at all. A
    // refusal returns 0 and must leave the question classes as they were.
    for (int nTalent : {122, 123, 124, 125, 999})
    {
        SCOPED_TRACE(nTalent);
        EXPECT_EQ(0, pSkills->UseSkill(nTalent));
        EXPECT_EQ(vStart, pRand->GetQuestionClasses());
    }
    EXPECT_NE(0, pSkills->UseSkill(120));
    int nThree = 0;
    for (int nClass : pRand->GetQuestionClasses())
        nThree += nClass == 3 ? 1 : 0;
    // At least two and not exactly two, because a bead may already have had class 3 before the
    // talent was used.
    EXPECT_GE(nThree, 2);
    EXPECT_NE(0, pSkills->UseSkill(121));
    // The 0 that asks for a random class has to be turned into a real class before it is stored; a
    // 0 left in the list would fail here.
    for (int nClass : pRand->GetQuestionClasses())
        EXPECT_TRUE(nClass >= 1 && nClass <= 8) << nClass;
    // A second skill for a kind is refused.
    EXPECT_FALSE(pSkills->RegisterSkillUser(EAnswerTalentEffect_ShowRight, new CATShowRight()));
    // The refused registration must leave the skill that was there before in place.
    EXPECT_NE(nullptr, pSkills->GetSkillUser(EAnswerTalentEffect_ShowRight));
}

TEST_F(AnswerTalentTest, TheOpponentAnswersEveryJudgedExchangeFromItsRate)
{
    CAnswerUI* pAnswer = Enter();
    ASSERT_NE(nullptr, pAnswer);
    // A dungeon fight shows no opponent.
    ASSERT_TRUE(AnswerBead(pAnswer, 0, true));
    EXPECT_FALSE(CUIManager::m_pInstance->IsVisible(EUIType_OtherAnswerUI));

    const struct
    {
        int nKind;
        int nRate;
        bool bRight;
    } cases[] = {{7, 100, true}, {7, 0, false}, {8, 100, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nKind * 1000 + c.nRate);
        ASSERT_TRUE(WaitForChoice(pAnswer));
        Numbers().SetSlot(CDynamicData::SLOT_FIGHT_KIND, c.nKind);
        for (int nClass = 1; nClass <= 8; ++nClass)
        {
            // Only the source that belongs to the fight kind gets the rate: kind 7 reads the PvP
            // rates and kind 8 the trial rates. With the other source at 0, reading the wrong one
            // in the 100 cases would make the opponent answer wrong. The rate is set for classes 1
            // to 8, as the test does not pick the question's class.
            CPlayer::m_pInstance->GetPVPCom()->SetChallengeRight(nClass, c.nKind == 7 ? c.nRate : 0);
            CPlayer::m_pInstance->GetTrialCom()->SetCheckPointCorrectRate(nClass, c.nKind == 8 ? c.nRate : 0);
        }
        // The fixed seed makes the draw repeatable. The flag is then set to the opposite of the
        // expected result, so the check passes only if the exchange really writes it.
        srand48(7);
        Fight().SetOtherCurRoundRight(!c.bRight);
        ASSERT_TRUE(AnswerBead(pAnswer, 1, true));
        EXPECT_EQ(c.bRight, Fight().GetOtherCurRoundRight());
        COtherAnswerUI* pOther = CUIManager::m_pInstance->FindUI<COtherAnswerUI>(EUIType_OtherAnswerUI);
        ASSERT_NE(nullptr, pOther);
        engine::Widget* pPanel = pOther->GetRootWidget()->getWidgetChildByTag(COtherAnswerUI::TAG_PANEL);
        EXPECT_EQ(c.bRight, pPanel->getWidgetChildByTag(COtherAnswerUI::TAG_RIGHT)->isVisible());
        EXPECT_EQ(!c.bRight, pPanel->getWidgetChildByTag(COtherAnswerUI::TAG_WRONG)->isVisible());
        // A right opponent is shown at the position of the right option. A wrong one must not be
        // shown there.
        const int nRightPos = pAnswer->GetRightAnswerPos();
        EXPECT_EQ(c.bRight,
                  pPanel->getWidgetChildByTag(COtherAnswerUI::TAG_POS_FIRST + nRightPos)->isVisible());
        // The hand-over has to finish before the next case changes the fight kind and the rates,
        // or they would change under an exchange still in progress.
        ASSERT_TRUE(RunUntil([&] { return pAnswer->IsHandOverDone(); }, 10.0f));
    }

    // A time-out draws too, before the judgement reads it.
    ASSERT_TRUE(WaitForChoice(pAnswer));
    Numbers().SetSlot(CDynamicData::SLOT_FIGHT_KIND, 7);
    for (int nClass = 1; nClass <= 8; ++nClass)
        CPlayer::m_pInstance->GetPVPCom()->SetChallengeRight(nClass, 100);
    // The flag starts as false and the rate is 100, so a true result can come only from a draw
    // made when time ran out.
    Fight().SetOtherCurRoundRight(false);
    ASSERT_TRUE(OpenQuestion(pAnswer, 2));
    ASSERT_TRUE(RunUntil([&] { return !pAnswer->IsCanAnswer(); }, 40.0f));
    EXPECT_TRUE(Fight().GetOtherCurRoundRight());
}

TEST_F(AnswerTalentTest, APvpOpponentThatAnswersRightStrikesBackWithItsPvpSkills)
{
    // The opponent's cards hit both heroes with their PvP attack and their PvP perfect-answer
    // attack.
    const int PVP_ATTACK = 202;
    const int PVP_PERFECT = 203;
    // The two attacks have ids of their own, so the skill id in an event tells which of them the
    // opponent's cards chose.
    for (int nSkill : {PVP_ATTACK, PVP_PERFECT})
        AddSkill(nSkill, {{1, 2, {1, 2, 3}, 1, {1, 1, 1}}})->SetSkillEffectId(MOB_STAGING);
    for (int nMob : {THUNDER_MOB, FIRE_MOB})
    {
        CCardParam* pCard = CTableDataMgr::m_pInstance->GetData<CCardParam>(TABLE_CARD, nMob);
        pCard->SetPvpSkill1(PVP_ATTACK);
        pCard->SetPvpPerfectAnswer1(PVP_PERFECT);
    }
    SetConfigFloat(EConfig_PvpHurtRatio, 1.0f);
    // The stage's scene type and the fight kind slot both say 7, and both are set before Enter so
    // that the fight starts as a PvP fight.
    CTableDataMgr::m_pInstance->GetData<CFubenBase>(TABLE_FUBEN_BASE, STAGE)->SetSceneType(7);
    Numbers().SetSlot(CDynamicData::SLOT_FIGHT_KIND, 7);
    CAnswerUI* pAnswer = Enter();
    ASSERT_NE(nullptr, pAnswer);

    // The wrong draw follows a right one: no strike rides on the previous draw.
    const struct
    {
        int nRate;
        bool bStrikes;
    } cases[] = {{100, true}, {0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nRate);
        for (int nClass = 1; nClass <= 8; ++nClass)
            CPlayer::m_pInstance->GetPVPCom()->SetChallengeRight(nClass, c.nRate);
        srand48(7);
        // The hit points before the answer are the baseline for the comparisons at the end of the
        // pass. They are read anew each time because the first pass already lowers them.
        const int nWater = Hp(1);
        const int nFire = Hp(2);
        // Cleared so that the list holds the attacks of this exchange alone; strikes from the
        // right draw would otherwise still be there in the wrong one.
        m_vEventStarts.clear();
        // A wrong answer keeps the heroes back, so only the opponent can strike.
        ASSERT_TRUE(AnswerBead(pAnswer, 0, false));
        // Each opponent card's perfect-answer attack is staged at the judgement.
        std::vector<int> vPerfect;
        // Position and skill are packed into one number: position 7 with skill 203 gives 7203.
        // Both skill ids are below 1000, so two different pairs cannot give the same number.
        for (const CFightEventBase* pEvent : Flow().GetPerfectEvents())
            vPerfect.push_back(pEvent->GetBattlePos() * 1000 + pEvent->GetSkillID());
        // The order in which the perfect-answer attacks are staged does not matter here. The
        // attack starts further down are compared unsorted, so there position 7 has to strike
        // before position 8.
        std::sort(vPerfect.begin(), vPerfect.end());
        const std::vector<int> vNone;
        const std::vector<int> vBothPerfect = {7000 + PVP_PERFECT, 8000 + PVP_PERFECT};
        EXPECT_EQ(c.bStrikes ? vBothPerfect : vNone, vPerfect);
        // The exchange is over when the next bead choice opens.
        ASSERT_TRUE(RunUntil([&] { return !pAnswer->IsCanAnswer(); }, 2.0f));
        ASSERT_TRUE(WaitForChoice(pAnswer));
        std::vector<int> vAttacks;
        for (const SEventStart& start : m_vEventStarts)
            vAttacks.push_back(start.nCaster * 1000 + start.nSkill);
        // Just the plain PvP attacks are expected among the starts, 7202 and then 8202. The
        // perfect-answer attacks are looked for in the staged events above.
        const std::vector<int> vBothAttack = {7000 + PVP_ATTACK, 8000 + PVP_ATTACK};
        EXPECT_EQ(c.bStrikes ? vBothAttack : vNone, vAttacks);
        // Comparing with the flag covers both passes: the hit points must drop when the opponent
        // was right and must not drop when it was wrong.
        EXPECT_EQ(c.bStrikes, Hp(1) < nWater);
        EXPECT_EQ(c.bStrikes, Hp(2) < nFire);
    }
}

namespace
{

// A boss among the round's monsters, with answer talents of its own.
class BossTalentTest : public AnswerTalentTest
{
protected:
    CBossAnswerTalentLogic& Boss() { return *CGameLogicMgr::m_pInstance->GetBossAnswerTalentLogic(); }
    // Card type 1 makes the thunder monster a boss. The change goes into the shared table record,
    // so tests call this before they enter the fight.
    CCardParam* BossCard()
    {
        CCardParam* pCard = CTableDataMgr::m_pInstance->GetData<CCardParam>(TABLE_CARD, THUNDER_MOB);
        pCard->SetType(1);
        return pCard;
    }
    // Adds a phase 1 talent and sets its trigger time, the wait in seconds before its effect
    // applies. The forced-exit test takes 0.5 s so that it can act inside that wait.
    CAnswerTalent* BossTalent(int nId, int nKind, const std::vector<int>& vList, float fWait = 0.2f)
    {
        CAnswerTalent* pTalent = AddTalent(nId, 1, nKind, "boss", vList);
        pTalent->SetTriggerTime(fWait);
        return pTalent;
    }
};

} // namespace

TEST_F(BossTalentTest, TalentKindsSetWhatTheQuizReadsOrAreRefused)
{
    // The kind 4 cases count from this difficulty, so it is set before the fight starts. At 6,
    // adding 3 also reaches past the limit.
    CTableDataMgr::m_pInstance->GetData<CFubenBase>(TABLE_FUBEN_BASE, STAGE)->SetDifficult(6);
    CAnswerUI* pAnswer = Enter();
    ASSERT_NE(nullptr, pAnswer);
    const struct
    {
        int nKind;
        std::vector<int> vList;
        bool bPlays;
        // NONE means that the talent must leave the value unset. It differs from 0, since a forced
        // class of 0 is a valid setting that asks for a random class.
        int nDiff;
        int nClass;
    } cases[] = {
        {4, {3}, true, 8, CBossAnswerTalentLogic::NONE},    // 6 + 3 stops at 8
        {4, {3, 2}, true, 6, CBossAnswerTalentLogic::NONE}, // two values add nothing
        {2, {0}, true, CBossAnswerTalentLogic::NONE, 0},    // a random class at each use
        {2, {}, false, CBossAnswerTalentLogic::NONE, CBossAnswerTalentLogic::NONE},
        {2, {9}, false, CBossAnswerTalentLogic::NONE, CBossAnswerTalentLogic::NONE},
        {2, {-1}, false, CBossAnswerTalentLogic::NONE, CBossAnswerTalentLogic::NONE},
        {1, {}, false, CBossAnswerTalentLogic::NONE, CBossAnswerTalentLogic::NONE},
        {5, {1}, false, CBossAnswerTalentLogic::NONE, CBossAnswerTalentLogic::NONE},
    };
    int nId = 200;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(nId);
        BossTalent(nId, c.nKind, c.vList);
        // Each case gets a card of its own, 3200 for the first talent 200, so PlayTalent has a
        // single talent to choose from.
        CCardParam* pCard = AddRecord<CCardParam>(TABLE_CARD, 3000 + nId);
        pCard->PushAnswerTalent(nId);
        EXPECT_EQ(c.bPlays, Boss().PlayTalent(3000 + nId));
        EXPECT_EQ(c.nDiff, Boss().GetForcedDiff());
        EXPECT_EQ(c.nClass, Boss().GetForcedQuestionClass());
        // Only a case that forces a difficulty passes one on to the quiz, so the quiz's own value
        // is compared just there.
        if (c.nDiff != CBossAnswerTalentLogic::NONE)
        {
            EXPECT_EQ(c.nDiff, Quiz().GetDynamicDiff());
        }
        // A talent that plays is left waiting for its trigger time, while a refused one starts no
        // wait.
        EXPECT_EQ(c.bPlays, Boss().IsWaiting());
        // Ends the wait and drops the forced values, so that the next case starts from NONE.
        Boss().ForceExit();
        ++nId;
    }
    // A card without talents plays nothing.
    EXPECT_FALSE(Boss().PlayTalent(FIRE_MOB));
}

TEST_F(BossTalentTest, ARaisedDifficultyMarksTheBeadsBeforeTheChoiceOpens)
{
    // The marks loop until they are stopped.
    CEffectCombin::SEffect part;
    part.nType = 1;
    part.strFile = "Effect/marker/marker.ExportJson";
    part.fScale = 1.0f;
    // 64 is the effect id that AddTalent derives for kind 4, so this record is what talent 210
    // shows on the beads.
    AddRecord<CEffectCombin>(TABLE_EFFECT_COMBIN, 64)->PushEffect(part);
    BossTalent(210, 4, {3}, 0.3f);
    BossCard()->PushAnswerTalent(210);
    // EnterAndHandOver is used instead of Enter, which returns only when the choice is open; by
    // then the boss's talent would be over.
    CAnswerUI* pAnswer = EnterAndHandOver();
    ASSERT_NE(nullptr, pAnswer);
    ASSERT_TRUE(RunUntil([&] { return Boss().IsWaiting(); }, 5.0f));
    // While the talent plays the choice stays closed, which refuses anger skills.
    EXPECT_FALSE(Flow().GetCanUseActiveSkill());
    // The talent already counts as a difficulty change while it is waiting, before the marks are
    // complete and the choice opens.
    EXPECT_TRUE(Boss().ChangeDiffSkillUsed());
    ASSERT_TRUE(RunUntil([&] { return Flow().GetCanUseActiveSkill(); }, 5.0f));
    // One mark for each bead. They must be up by the time the choice opens, which is the moment
    // the wait above ends.
    EXPECT_EQ(CAnswerUI::BEAD_COUNT, pAnswer->GetBossMarkCount());
    // The next exchange stops them.
    pAnswer->StopBossIncDiffEffect();
    EXPECT_EQ(0, pAnswer->GetBossMarkCount());
}

TEST_F(BossTalentTest, AForcedExitDuringTheTriggerWaitAppliesNothing)
{
    BossTalent(220, 2, {3}, 0.5f);
    BossCard()->PushAnswerTalent(220);
    CAnswerUI* pAnswer = EnterAndHandOver();
    ASSERT_NE(nullptr, pAnswer);
    ASSERT_TRUE(RunUntil([&] { return Boss().IsWaiting(); }, 5.0f));
    CAnswerRandMgr* pRand = CGameLogicMgr::m_pInstance->GetAnswerRandMgr();
    // Read inside the trigger wait, before the talent could have changed the classes.
    const std::vector<int> vBefore = pRand->GetQuestionClasses();
    Boss().ForceExit();
    // One second is twice the trigger time of 0.5 s, so an effect that survived the forced exit
    // would have shown by now.
    RunFor(1.0f);
    EXPECT_EQ(vBefore, pRand->GetQuestionClasses());
    // A forced exit does not open the bead choice, so anger skills stay refused.
    EXPECT_FALSE(Flow().GetCanUseActiveSkill());
}

namespace
{

const int ANGER_SKILL = 301;
const int STUN_BUFF = 31;
// In seconds, as the config wants it. WaitTapInterval multiplies it by 1000 to compare it with the
// game clock, which gives 300.
const float TAP_INTERVAL = 0.3f;

// The water hero's anger skill needs 3 anger; taps count once every 0.3 s at most, and a
// press of 0.8 s shows the skill's tips.
class StandTouchTest : public AnswerTalentTest
{
protected:
    void SetUp() override
    {
        AnswerTalentTest::SetUp();
        CSkillParam* pSkill = AddSkill(ANGER_SKILL, {{1, 1, {1, 2, 3}, 1, {1, 1, 1}}});
        pSkill->SetSkillEffectId(HERO_STAGING);
        pSkill->SetNeedAnger(3);
        pSkill->SetName("Tidal Wave");
        pSkill->SetTips("Hits the first enemy hard");
        // The card's second skill is the one that a tap on the full-anger hero casts.
        CTableDataMgr::m_pInstance->GetData<CCardParam>(TABLE_CARD, WATER_HERO)->SetSkill2(ANGER_SKILL);
        AddBuff(STUN_BUFF, 2, 1);
        SetConfigFloat(EConfig_AngerTapInterval, TAP_INTERVAL);
        SetConfigFloat(EConfig_LongPressTime, 0.8f);
    }
    CStandUI* Scene() { return CUIManager::m_pInstance->FindUI<CStandUI>(EUIType_StandUI); }
    engine::Widget* Panel(int nSlot) { return Scene()->GetCardPanel(nSlot); }
    // The anger value alone is not all a tap needs: the effect manager also has to take up the
    // slot, which the tests confirm with FindPos. The order matters, as the manager looks at the
    // anger that has just been filled.
    void FillAnger(int nSlot)
    {
        Fight().GetCardData(nSlot)->AngerNumsMax();
        CGameLogicMgr::m_pInstance->GetCardAngerEffMgr()->ShowCardAngerEffect();
    }
    // Waits out the tap interval left by an earlier tap of the program.
    void WaitTapInterval()
    {
        // The time of the last tap is static and so outlives a fixture. The comparison uses <=, so
        // the loop ends once more than 300 ms have gone by. It sleeps and runs no game frames,
        // which keeps the fight where it is.
        CTimeMgr* pClock = CGameLogicMgr::m_pInstance->GetTimeMgr();
        while (pClock->GetCurTime() - CStandUI::GetLastActiveSkillTouch() <=
               static_cast<unsigned>(TAP_INTERVAL * 1000.0f))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    void Tap(int nSlot)
    {
        // The release follows the press with no game time between them, so this cannot turn into a
        // long press.
        Scene()->ClickStandPanel(Panel(nSlot), engine::TOUCH_EVENT_BEGAN);
        Scene()->ClickStandPanel(Panel(nSlot), engine::TOUCH_EVENT_ENDED);
    }
    bool AngerSkillFought()
    {
        // The recorded starts are not cleared here, so the answer covers the events since the list
        // was last emptied and not just the latest tap.
        for (const SEventStart& start : m_vEventStarts)
            if (start.nSkill == ANGER_SKILL)
                return true;
        return false;
    }
};

} // namespace

TEST_F(StandTouchTest, AFullAngerHeroCastsDuringTheBeadChoiceOncePerInterval)
{
    CAnswerUI* pAnswer = Enter();
    ASSERT_NE(nullptr, pAnswer);
    FillAnger(1);
    ASSERT_TRUE(CGameLogicMgr::m_pInstance->GetCardAngerEffMgr()->FindPos(1));
    // Without this wait the first tap could fall into the interval of a tap made by an earlier
    // test and be ignored.
    WaitTapInterval();
    Tap(1);
    const unsigned uTaken = CStandUI::GetLastActiveSkillTouch();
    // Locked beads show that the tap was taken as a cast and that no question can be opened in the
    // meantime.
    EXPECT_FALSE(pAnswer->IsPropBeadWidgetTouchEnabled());
    // A second tap within the interval is ignored and does not move the cool-down.
    FillAnger(1);
    // The anger was filled again just before, so only the interval is left as a reason to ignore
    // this tap.
    Tap(1);
    EXPECT_EQ(uTaken, CStandUI::GetLastActiveSkillTouch());
    ASSERT_TRUE(RunUntil([&] { return AngerSkillFought(); }, 5.0f));
}

TEST_F(StandTouchTest, AnAngerSkillDuringTheAnswerBringsTheQuestionBackWithItsTimeLeft)
{
    // With this flag the skill may be cast while a question is open. The refusal test leaves it
    // unset and relies on that.
    CTableDataMgr::m_pInstance->GetData<CSkillParam>(TABLE_SKILL, ANGER_SKILL)->SetAnswerRelease(true);
    CAnswerUI* pAnswer = Enter();
    ASSERT_NE(nullptr, pAnswer);
    ASSERT_TRUE(OpenQuestion(pAnswer));
    // Lets part of the answering time run down, so that a countdown that started again from zero
    // would be noticed.
    RunFor(0.5f);
    const float fElapsed = pAnswer->GetCountDownElapsed();
    FillAnger(1);
    WaitTapInterval();
    Tap(1);
    // The question is suspended and not closed: answering is blocked, but the question stays and
    // its countdown stands still until the attack is over.
    EXPECT_FALSE(pAnswer->IsCanAnswer());
    EXPECT_TRUE(pAnswer->IsQuestionOpen());
    EXPECT_TRUE(pAnswer->IsCountDownPaused());
    ASSERT_TRUE(RunUntil([&] { return pAnswer->IsCanAnswer(); }, 10.0f));
    EXPECT_TRUE(AngerSkillFought());
    EXPECT_FALSE(pAnswer->IsCountDownPaused());
    // The countdown has to go on from where it stopped. It may have gained less than a second,
    // although the wait above allows the cast up to 10, so the time spent on the attack is not
    // charged to the player.
    EXPECT_GE(pAnswer->GetCountDownElapsed(), fElapsed);
    EXPECT_LT(pAnswer->GetCountDownElapsed(), fElapsed + 1.0f);
}

TEST_F(StandTouchTest, StunnedOrAnswerBoundHeroesAreRefusedWithText122)
{
    CAnswerUI* pAnswer = Enter();
    ASSERT_NE(nullptr, pAnswer);
    const struct
    {
        bool bStunned;
        bool bAnswering;
    } cases[] = {{true, false}, {false, true}};
    // The first pass taps a stunned hero in the bead choice; the second taps a healthy one while a
    // question is open and the skill may not be cast there. The order matters because the question
    // stays open once it is up.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.bStunned);
        if (c.bAnswering)
        {
            ASSERT_TRUE(OpenQuestion(pAnswer));
        }
        // The stun from the first pass is taken off in the second, so that the open question is
        // the only thing left to refuse the tap.
        if (c.bStunned)
            Fight().GetCardData(1)->AddCardBuffer(STUN_BUFF);
        else
            Fight().GetCardData(1)->DelCardBuffer(STUN_BUFF);
        FillAnger(1);
        WaitTapInterval();
        Tap(1);
        EXPECT_EQ(CStandUI::TEXT_CANNOT_CAST, Box().GetType());
        Box().CloseMsgYesNoUI();
        // In the second pass the refused tap must leave the question open for answering.
        EXPECT_EQ(c.bAnswering, pAnswer->IsCanAnswer());
        // The anger stays: nothing was cast.
        EXPECT_GE(Fight().GetCardData(1)->GetCurAngerNums(), 3);
    }
    EXPECT_FALSE(AngerSkillFought());
}

TEST_F(StandTouchTest, ALongPressShowsTheTipsAndItsReleaseOnlyClosesThem)
{
    CAnswerUI* pAnswer = Enter();
    ASSERT_NE(nullptr, pAnswer);
    FillAnger(1);
    Scene()->ClickStandPanel(Panel(1), engine::TOUCH_EVENT_BEGAN);
    EXPECT_EQ(1, Scene()->GetLongPressSlot());
    // Holds the press for 0.9 s, just past the 0.8 s after which the tips appear.
    RunFor(0.9f);
    EXPECT_TRUE(Scene()->IsTipsOpen());
    EXPECT_EQ(CStandUI::TEXT_TIPS_NAME, Box().GetType());
    // A tap that is taken moves this time. If it stays the same, neither the release nor the
    // cancelled press was treated as a cast, even though the hero has full anger.
    const unsigned uBefore = CStandUI::GetLastActiveSkillTouch();
    Scene()->ClickStandPanel(Panel(1), engine::TOUCH_EVENT_ENDED);
    EXPECT_FALSE(Scene()->IsTipsOpen());
    EXPECT_EQ(0, Box().GetType());
    EXPECT_EQ(uBefore, CStandUI::GetLastActiveSkillTouch());

    // A cancelled press never casts nor shows the tips.
    Scene()->ClickStandPanel(Panel(1), engine::TOUCH_EVENT_BEGAN);
    Scene()->ClickStandPanel(Panel(1), engine::TOUCH_EVENT_CANCELED);
    // Again longer than the long-press time, so a press that had survived the cancel would open
    // the tips.
    RunFor(0.9f);
    EXPECT_FALSE(Scene()->IsTipsOpen());
    EXPECT_EQ(uBefore, CStandUI::GetLastActiveSkillTouch());

    // While staged attacks are pending no press starts.
    ASSERT_TRUE(AnswerBead(pAnswer, 0, true));
    ASSERT_TRUE(RunUntil([&] { return !Flow().GetAttackEvents().empty(); }, 5.0f));
    Scene()->ClickStandPanel(Panel(1), engine::TOUCH_EVENT_BEGAN);
    // Slot 0 means that no press is being timed, in contrast to the 1 seen at the start of the
    // test.
    EXPECT_EQ(0, Scene()->GetLongPressSlot());
}

TEST_F(StandTouchTest, MonsterTapsToggleThePriorityTarget)
{
    CAnswerUI* pAnswer = Enter();
    ASSERT_NE(nullptr, pAnswer);
    // Collects the marked monsters from slots 7 to 11 in ascending order. A slot without card data
    // is skipped, since the round need not fill them all.
    auto marked = [&]
    {
        std::vector<int> vSlots;
        for (int nSlot = 7; nSlot <= 11; ++nSlot)
            if (CCardData* pCard = Fight().GetCardData(nSlot))
                if (pCard->GetBattleParam().m_bChosenTarget)
                    vSlots.push_back(nSlot);
        return vSlots;
    };
    // Tapping 8 twice sets the mark and takes it off again. Tapping 8 and then 7 moves it, so one
    // monster at most is marked.
    const struct
    {
        std::vector<int> vTaps;
        std::vector<int> vMarked;
    } cases[] = {{{8, 8}, {}}, {{8, 7}, {7}}};
    // A hidden panel takes no tap.
    Panel(8)->setVisible(false);
    Scene()->ClickMobStandPanel(Panel(8), engine::TOUCH_EVENT_ENDED);
    EXPECT_TRUE(marked().empty());
    Panel(7)->setVisible(true);
    Panel(8)->setVisible(true);
    for (const auto& c : cases)
    {
        Scene()->ClearMobTarget();
        for (int nSlot : c.vTaps)
            Scene()->ClickMobStandPanel(Panel(nSlot), engine::TOUCH_EVENT_ENDED);
        EXPECT_EQ(c.vMarked, marked());
    }
}

TEST_F(StandTouchTest, TheExitButtonOffersTheForcedExitWithTheStagesText)
{
    Enter();
    CFubenBase* pStage = CTableDataMgr::m_pInstance->GetData<CFubenBase>(TABLE_FUBEN_BASE, STAGE);
    engine::Widget* pExit = engine::Widget::seekWidgetByTag(Scene()->GetRootWidget(), CStandUI::TAG_EXIT_BTN);
    ASSERT_NE(nullptr, pExit);
    pExit->setVisible(true);
    // Kind 4 has its own text only together with activity type 2; with type 1 it falls back to the
    // plain exit text, as kind 1 does. Kind 5 uses the arena text.
    const struct
    {
        int nKind;
        int nActivityType;
        int nText;
    } cases[] = {{4, 2, CStandUI::TEXT_EXIT_QUIZ_ACTIVITY},
                 {4, 1, CStandUI::TEXT_EXIT},
                 {5, 0, CStandUI::TEXT_EXIT_ARENA},
                 {1, 0, CStandUI::TEXT_EXIT}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nText);
        pStage->SetSceneType(c.nKind);
        pStage->SetActivityType(c.nActivityType);
        // Only touch began counts.
        Scene()->ClickBtnExit(pExit, engine::TOUCH_EVENT_ENDED);
        EXPECT_EQ(0, Box().GetType());
        Scene()->ClickBtnExit(pExit, engine::TOUCH_EVENT_BEGAN);
        EXPECT_EQ(c.nText, Box().GetType());
        // Closed so that the next case can again expect type 0 after the ended touch.
        Box().CloseMsgYesNoUI();
    }
}

TEST_F(AnswerTalentTest, TheResultRequestReportsTheToolsUsed)
{
    CAnswerUI* pAnswer = Enter();
    ASSERT_NE(nullptr, pAnswer);
    ASSERT_TRUE(OpenQuestion(pAnswer));
    using Item = CAnswerTalentItemUI;
    // One tool is paid for with an item and the other with rune, so that both kinds of payment
    // show up in the request.
    Bag().AddProps(ITEM_SHOW_RIGHT, 1, EItemSource_Default);
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 20);
    pAnswer->RefreshCurTalentItemUI();
    Touch(&CAnswerUI::ClickATItemBtn, pAnswer,
          ToolButton(pAnswer, Item::TAG_SHOW_RIGHT_ITEM_GROUP, Item::TAG_SHOW_RIGHT_ITEM_BTN));
    // The first tool hides the panel when it works, so it is refreshed before the second one is
    // bought.
    pAnswer->RefreshCurTalentItemUI();
    Touch(&CAnswerUI::ClickATItemDiamonBtn, pAnswer,
          ToolButton(pAnswer, Item::TAG_REMOVE_WRONG_RUNE_GROUP, Item::TAG_REMOVE_WRONG_RUNE_BTN));
    CUIManager::m_pInstance->FindUI<CMsgBoxYesNo>(EUIType_MsgBoxYesNo)->ProcConfirm();
    const int nRight = pAnswer->GetRightAnswerPos();
    ASSERT_GE(nRight, 0);
    // The open question is answered directly through the option's widget, since it has been open
    // from the start of the test; the later beads go through AnswerBead.
    pAnswer->ChoseTextOrViewAnswer(
        Main(pAnswer)->getWidgetChildByTag(CAnswerUI::TAG_TEXT_OPTION_FIRST + nRight), nRight, 0);
    // Fights on with right answers until no monster is left, for seven more exchanges at most. It
    // starts at bead 1 because bead 0 is used, and the remainder wraps the number round to a valid
    // bead.
    for (int nBead = 1; Flow().GetMobLiveCount() > 0 && nBead < 8; ++nBead)
    {
        ASSERT_TRUE(
            RunUntil([&] { return Flow().GetMobLiveCount() == 0 || pAnswer->IsBeadChoiceOpen(); }, 10.0f));
        // The last monster can fall during the wait. No further choice opens then, so the loop has
        // to end before it waits for one.
        if (Flow().GetMobLiveCount() == 0)
            break;
        ASSERT_TRUE(WaitForChoice(pAnswer));
        ASSERT_TRUE(AnswerBead(pAnswer, nBead % CAnswerUI::BEAD_COUNT, true));
    }
    const std::vector<unsigned char> body = RunUntilRequest(59, 20.0f);
    // The tail compared below is five integers of 4 bytes, 20 in all. A shorter body would put the
    // start of the tail before its first byte.
    ASSERT_GE(body.size(), 20u);
    // Slots 36 to 40: the show-right item and its count, no remove-two item, 5 rune.
    testsupport::Body expected;
    expected.Ints({ITEM_SHOW_RIGHT, 1, 0, 0, 5});
    const testsupport::Body::Bytes tail(body.end() - 20, body.end());
    EXPECT_EQ(static_cast<testsupport::Body::Bytes>(expected), tail);
}

TEST_F(StandTouchTest, AnArenaTapResetsThePassedMarksUnlessTheHeroIsStunned)
{
    CAnswerUI* pAnswer = Enter();
    ASSERT_NE(nullptr, pAnswer);
    // Scene type 5 is the arena, the same value that selects the arena text on the exit button.
    CTableDataMgr::m_pInstance->GetData<CFubenBase>(TABLE_FUBEN_BASE, STAGE)->SetSceneType(5);
    CArenaHelper* pArena = CPlayer::m_pInstance->GetArenaHelper();
    for (bool bStunned : {true, false})
    {
        SCOPED_TRACE(bStunned);
        // A mark is put in before each tap, so an empty set afterwards can only mean that the tap
        // reset it.
        pArena->GetNewPassedMark().insert(3);
        if (bStunned)
            Fight().GetCardData(1)->AddCardBuffer(STUN_BUFF);
        else
            Fight().GetCardData(1)->DelCardBuffer(STUN_BUFF);
        FillAnger(1);
        WaitTapInterval();
        Tap(1);
        // The stunned tap opens the refusal box, which must not stay open into the second pass.
        Box().CloseMsgYesNoUI();
        EXPECT_EQ(bStunned, !pArena->GetNewPassedMark().empty());
    }
}

TEST_F(StandTouchTest, APlotFightTakesHeroTapsOnlyInTheBeadChoiceAndNoMonsterOrExitTouch)
{
    // The scripted fight: the default line-up and monsters, the quiz's questions in order.
    CCardStanInfoData* pLayout = CTableDataMgr::m_pInstance->GetData<CCardStanInfoData>(
        TABLE_CARD_STAND_INFO, CStandUI::GetHeroStandLayout(2));
    // Two more places on the layout for the monsters. x is 100 * (nPlace - 6), so place 7 stands
    // at 100 and place 8 at 200.
    for (int nPlace = 7; nPlace <= 8; ++nPlace)
    {
        CStandCard place;
        place.m_nPos = nPlace;
        place.m_fStand = 0.8f;
        place.m_fX = 100.0f * static_cast<float>(nPlace - 6);
        place.m_fY = 600.0f;
        pLayout->SetHeroStandCard(place);
    }
    CNewbieData* pScript = CGameLogicMgr::m_pInstance->GetNewbieData();
    pScript->SetDuplIDk(STAGE);
    pScript->SetMaxRound(1);
    pScript->SetHeroCard(1, 1, WATER_HERO, 1, 0);
    pScript->SetHeroCard(2, 1, FIRE_HERO, 1, 0);
    pScript->AppendMob(0, 1, THUNDER_MOB);
    pScript->AppendMob(0, 2, FIRE_MOB);
    // Two sets of questions, 41 to 44 for classes 1 to 4 in each, because the test goes on to a
    // second bead choice after answering the first question.
    for (int nRound = 0; nRound < 2; ++nRound)
        for (int nClass = 1; nClass <= 4; ++nClass)
            pScript->PushQuestion(nClass, nRound, 40 + nClass, 1);
    // The script has to be complete by now, as the fight takes its cards and questions from it.
    // Enter is not used here, so the message box and the answer screen are brought up by hand
    // below.
    pScript->BeginFight();
    CUIManager::m_pInstance->CreateYesNoMsgBox();
    CAnswerUI* pAnswer = CUIManager::m_pInstance->FindUI<CAnswerUI>(EUIType_AnswerUI);
    ASSERT_NE(nullptr, pAnswer);
    CUIManager::m_pInstance->ShowPanelDirect(EUIType_AnswerUI);
    pAnswer->AppearBossEffectCallBack(0);
    ASSERT_TRUE(WaitForChoice(pAnswer));
    ASSERT_TRUE(RunUntil([&] { return Flow().GetCanUseActiveSkill(); }, 5.0f));
    ASSERT_TRUE(OpenQuestion(pAnswer));
    // The refusals below depend on this state, so it is asserted before any of them is tried.
    ASSERT_EQ(EClientState_PlotFight, CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState());

    // While the question is on: a full-anger hero whose skill may not be cast in an answer,
    // a shown monster panel and the shown exit button, which outside the plot fight give
    // text 122, the priority mark and the exit prompt.
    FillAnger(1);
    ASSERT_TRUE(CGameLogicMgr::m_pInstance->GetCardAngerEffMgr()->FindPos(1));
    WaitTapInterval();
    Tap(1);
    EXPECT_EQ(0, Box().GetType());
    Panel(8)->setVisible(true);
    Scene()->ClickMobStandPanel(Panel(8), engine::TOUCH_EVENT_ENDED);
    engine::Widget* pExit = engine::Widget::seekWidgetByTag(Scene()->GetRootWidget(), CStandUI::TAG_EXIT_BTN);
    ASSERT_NE(nullptr, pExit);
    pExit->setVisible(true);
    // Exit is allowed and the button is shown, so a missing prompt after the touch can only be due
    // to the plot fight.
    ASSERT_TRUE(Flow().GetCanForceExit());
    Scene()->ClickBtnExit(pExit, engine::TOUCH_EVENT_BEGAN);
    EXPECT_EQ(0, Box().GetType());
    EXPECT_FALSE(Fight().GetCardData(8)->GetBattleParam().m_bChosenTarget);
    EXPECT_TRUE(pAnswer->IsCanAnswer());
    // The ignored tap leaves no trace: the slot is not recorded as having cast, and the hero keeps
    // its anger for the next bead choice.
    EXPECT_FALSE(pAnswer->FindUseActiveSkillPos(1));
    EXPECT_GT(Fight().GetCardData(1)->GetCurAngerNums(), 0);

    // The next bead choice takes the tap: the anger is spent, the beads lock and the slot is
    // reported.
    const int nRight = pAnswer->GetRightAnswerPos();
    ASSERT_GE(nRight, 0);
    pAnswer->ChoseTextOrViewAnswer(
        Main(pAnswer)->getWidgetChildByTag(CAnswerUI::TAG_TEXT_OPTION_FIRST + nRight), nRight, 0);
    ASSERT_TRUE(WaitForChoice(pAnswer));
    ASSERT_TRUE(RunUntil([&] { return Flow().GetCanUseActiveSkill(); }, 5.0f));
    FillAnger(1);
    WaitTapInterval();
    Tap(1);
    EXPECT_TRUE(pAnswer->FindUseActiveSkillPos(1));
    EXPECT_FALSE(pAnswer->IsPropBeadWidgetTouchEnabled());
    EXPECT_EQ(0, Fight().GetCardData(1)->GetCurAngerNums());
    EXPECT_TRUE(RunUntil([&] { return AngerSkillFought(); }, 5.0f));
}
