/*
 * Opens the advance result, the star-raise result and the hero summary, feeds them cards and reads
 * their widgets back by layout tag. The fixture puts panel rows, texts, skills and a talent into
 * the tables and creates a player; each test then adds its own card records. A panel is filled
 * either by a direct call or by a key sent through the message centre, and its labels are checked
 * right after, so handlers have to run within the dispatch. Owned cards live in the player's
 * container, and closing a panel or pressing its source button may hand a card or item on to
 * another registered panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/Text.h"

#include "support/PromptFixture.h"
#include "support/TableRecords.h"

#include "UI/cards/AdvanceSucUI.h"
#include "UI/cards/CardInfoUI.h"
#include "UI/cards/CardOriginSourceUI.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/CardWholeBodyUI.h"
#include "UI/cards/HeroAbstractUI.h"
#include "UI/cards/StrengthSucUI.h"
#include "core/MsgCenterMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "tables/AnswerTalent.h"
#include "tables/CardParam.h"
#include "tables/SkillParam.h"
#include "tables/TextConfig.h"
#include "tables/UIConfig.h"

// The advance and star-raise results and the hero summary on the repository's layouts, filled
// by the keys the card replies post.

namespace
{
using testsupport::AddTableRecord;

const int SKILL_A = 301;  // an active skill
const int SKILL_P = 302;  // a perfect skill
const int NO_SKILL = 999; // in no skill record
const int TALENT = 401;

// Card records are left to the tests, because the skill and property mix is what they vary. The
// static helpers hold no state; the shared state is the singletons and m_pUI.
class CardResultPanelsTest : public PromptFixture
{
protected:
    void SetUp() override
    {
        // The base goes first: the rows below go into the table manager, and the tests open panels
        // through m_pUI, and neither is created here.
        PromptFixture::SetUp();
        // UI config rows are keyed by panel type, so these numbers have to agree with the EUIType
        // values the tests open. Rows 0 and 1 are the card widgets whose templates TearDown
        // releases.
        for (const auto& row : std::vector<std::pair<int, const char*>>{{0, "CardUI"},
                                                                        {1, "CardWholeBodyUI"},
                                                                        {103, "AdvanceSucUI"},
                                                                        {104, "StrengthSucUI"},
                                                                        {109, "HeroAbstractUI"}})
        {
            CUIConfig* pRow = new CUIConfig();
            pRow->SetId(row.first);
            pRow->SetName(row.second);
            pRow->SetOrder(5);
            CTableDataMgr::m_pInstance->GetTable(TABLE_UI_CONFIG)->PushInfo(pRow);
        }
        // The star-raise panel puts the gain in place of %d, so a gain of 30 would read "life
        // +30".
        AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, 221)->SetText("life +%d");
        AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, 222)->SetText("attack +%d");
        CSkillParam* pActive = AddTableRecord<CSkillParam>(TABLE_SKILL, SKILL_A);
        pActive->SetName("Strike");
        pActive->SetTips("Hits hard");
        CSkillParam* pPerfect = AddTableRecord<CSkillParam>(TABLE_SKILL, SKILL_P);
        pPerfect->SetName("Perfect");
        pPerfect->SetTips("A perfect answer");
        CAnswerTalent* pTalent = AddTableRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, TALENT);
        pTalent->SetName("Quick");
        pTalent->SetTips("Answers fast");
        CPlayer::m_pInstance = new CPlayer();
    }

    void TearDown() override
    {
        CPlayer::DestroyInstance();
        PromptFixture::TearDown();
        // The templates are static and outlive a test. Left in place, they would hand the next
        // test a layout loaded under this one's tables.
        CCardUI::ReleaseTemplate();
        CCardWholeBodyUI::ReleaseTemplate();
    }

    // Makes a hero record whose skills go in unchecked, so 0 and NO_SKILL both stand for a form
    // without that skill. The name is derived from the id, which lets the tests expect "Card 21"
    // for card 21.
    static CCardParam* Card(int nId, int nHero, int nSkill2, int nPerfect)
    {
        CCardParam* pCard = AddTableRecord<CCardParam>(TABLE_CARD, nId);
        pCard->SetHeroType(nHero);
        pCard->SetCardKind(CCardParam::CARD_KIND_HERO);
        pCard->SetSkill2(nSkill2);
        pCard->SetPerfectAnswer(nPerfect);
        pCard->SetName("Card " + std::to_string(nId));
        return pCard;
    }

    static void Post(const char* szKey, int nValue)
    {
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg(szKey, nValue);
    }

    // T has to be the class registered for eType. The callers check the result against null before
    // they use it.
    template <class T>
    T* Show(EUIType eType)
    {
        m_pUI->ShowPanelDirect(eType);
        return m_pUI->FindUI<T>(eType);
    }

    static engine::Widget* Ctrl(CUIBase* pUI, int nTag)
    {
        return pUI->GetRootWidget()->getWidgetChildByTag(nTag);
    }
    // For a tag inside a panel: the panel is looked up first, then the tag below it. The panel
    // must exist, as the first result is used unchecked.
    static engine::Widget* Ctrl(CUIBase* pUI, int nPanel, int nTag)
    {
        return Ctrl(pUI, nPanel)->getWidgetChildByTag(nTag);
    }
    static std::string TextOf(engine::Widget* pWidget)
    {
        engine::Text* pText = dynamic_cast<engine::Text*>(pWidget);
        return pText != nullptr ? pText->getString() : "<none>";
    }
    static void Tap(engine::Widget* pButton)
    {
        // A fatal assertion leaves only this helper, so the calling test goes on after a missing
        // button.
        ASSERT_NE(nullptr, pButton);
        engine::EventDispatcher* pEvents = engine::Director::getInstance()->getEventDispatcher();
        pEvents->injectTouchBegan(1, pButton->getWorldPosition());
        pEvents->injectTouchEnded(1, pButton->getWorldPosition());
    }
};
} // namespace

// Compares the skills of a card with those of the form it advances to. The count of new skills
// picks the background: 8 for none, 266 for one, 267 for two. A single new skill takes panel 213
// whichever kind it is; with two, the active one takes 213 and the perfect one 224.
TEST_F(CardResultPanelsTest, TheAdvanceResultShowsTheSkillsTheNewFormBrings)
{
    struct SCase
    {
        const char* szName;
        int nOldActive, nOldPerfect, nNewActive, nNewPerfect;
        int nBackground;
        bool bPanelOne, bPanelTwo;
        const char* szPanelOneName;
        bool bOneActiveLabel, bOnePerfectLabel;
    };
    // A skill counts as new when it differs from the old one and has a skill record. Going from
    // 999 to 301 is therefore one new skill, while 999 to 999 brings nothing although the id is
    // not 0.
    const SCase cases[] = {
        {"nothing new", SKILL_A, SKILL_P, SKILL_A, SKILL_P, 8, false, false, "", false, false},
        {"nothing at all", NO_SKILL, NO_SKILL, NO_SKILL, NO_SKILL, 8, false, false, "", false, false},
        {"the active skill", NO_SKILL, SKILL_P, SKILL_A, SKILL_P, 266, true, false, "Strike", true, false},
        {"the perfect skill", SKILL_A, 0, SKILL_A, SKILL_P, 266, true, false, "Perfect", false, true},
        {"both", 0, 0, SKILL_A, SKILL_P, 267, true, true, "Strike", true, true},
    };
    CAdvanceSucUI* pResult = Show<CAdvanceSucUI>(EUIType_AdvanceSucUI);
    ASSERT_NE(nullptr, pResult);
    int nId = 10;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        // Each case takes two ids, 12 and 13, then 14 and 15, up to 20 and 21. Both forms share a
        // hero type no other case uses, so earlier records cannot mix in.
        nId += 2;
        Card(nId, nId, c.nOldActive, c.nOldPerfect)->SetAdvanceCardId(nId + 1);
        Card(nId + 1, nId, c.nNewActive, c.nNewPerfect);
        // The old form's id is passed; the new form is reached through its advance card id. The
        // panel stays open over all cases, so each call also has to undo what the previous case
        // showed.
        pResult->ChangeBackground(nId);
        for (int nBack : {8, 266, 267})
            EXPECT_EQ(nBack == c.nBackground, Ctrl(pResult, nBack)->isVisible()) << nBack;
        EXPECT_EQ(c.bPanelOne, Ctrl(pResult, 213)->isVisible());
        EXPECT_EQ(c.bPanelTwo, Ctrl(pResult, 224)->isVisible());
        if (c.bPanelOne)
        {
            EXPECT_EQ(c.szPanelOneName, TextOf(Ctrl(pResult, 213, 215)));
            EXPECT_EQ(c.bOneActiveLabel, Ctrl(pResult, 213, 214)->isVisible());
            EXPECT_EQ(c.bOnePerfectLabel, Ctrl(pResult, 213, 217)->isVisible());
        }
        if (c.bPanelTwo)
        {
            EXPECT_EQ("Perfect", TextOf(Ctrl(pResult, 224, 228)));
            EXPECT_FALSE(Ctrl(pResult, 224, 226)->isVisible());
            EXPECT_TRUE(Ctrl(pResult, 224, 227)->isVisible());
        }
    }
}

// The left side is posted for an owned card, the right side for a card that has a table record but
// was not added to the container.
TEST_F(CardResultPanelsTest, TheAdvanceSidesShowValuesWithoutEquipmentAndOnlyPositiveOnes)
{
    CCardParam* pOld = Card(21, 21, 0, 0);
    pOld->SetCardPropValue(0, 500.0f); // life only
    CCardData* pCard =
        CPlayer::m_pInstance->GetCardContainer()->AddCard(21, 1, 1, true, EAddCardSource_Default);
    ASSERT_NE(nullptr, pCard);
    pCard->RefreshProperty();
    CAdvanceSucUI* pResult = Show<CAdvanceSucUI>(EUIType_AdvanceSucUI);
    ASSERT_NE(nullptr, pResult);
    // Attack is 0 for this card. The marker text shows that the label is left alone rather than
    // overwritten with "0".
    dynamic_cast<engine::Text*>(Ctrl(pResult, 138))->setString("kept");
    Post("AdvanceSuc_SetLeftCard", 21);
    EXPECT_EQ("Card 21", TextOf(Ctrl(pResult, 232)));
    // The expected combat value is the total less the share that equipment brings.
    EXPECT_EQ(std::to_string(pCard->GetCardCombatValue() - pCard->GetCardEquipCombatValue()),
              TextOf(Ctrl(pResult, 83)));
    EXPECT_EQ("500", TextOf(Ctrl(pResult, 137))); // no growth: the record's own life
    EXPECT_EQ("kept", TextOf(Ctrl(pResult, 138)));
    // A card the player does not own fills nothing.
    Card(22, 22, 0, 0);
    Post("AdvanceSuc_SetRightCard", 22);
    EXPECT_EQ("", TextOf(Ctrl(pResult, 10)));
    Tap(Ctrl(pResult, CAdvanceSucUI::TAG_CLOSE));
    EXPECT_FALSE(pResult->GetVisible());
}

// One card object is raised in place from 2 to 3 stars between the two posts, so the left side has
// to be posted while the old values still stand.
TEST_F(CardResultPanelsTest, AStarRaiseShowsBothStarCountsTheOwnGainsAndRefreshesTheDetail)
{
    CCardParam* pParam = Card(31, 31, 0, 0);
    pParam->SetCardPropValue(0, 100.0f);
    pParam->SetCardPropValue(1, 20.0f);
    // Growth is linear in the stars, which makes the labels easy to predict: 2 stars give 20 life
    // and 4 attack, 3 stars give 30 and 6.
    for (int nStar = 1; nStar <= 5; ++nStar)
    {
        pParam->SetHpGrowCoefficient(nStar, 10.0f * nStar);
        pParam->SetAtkGrowCoefficient(nStar, 2.0f * nStar);
    }
    CCardData* pCard =
        CPlayer::m_pInstance->GetCardContainer()->AddCard(31, 10, 2, true, EAddCardSource_Default);
    ASSERT_NE(nullptr, pCard);
    pCard->RefreshProperty();
    // The detail panel is registered but not opened; it is there to receive the card when the
    // result closes.
    CCardInfoUI* pInfo = new CCardInfoUI();
    m_pUI->_RegistUI(EUIType_CardInfoUI, pInfo);
    CStrengthSucUI* pResult = Show<CStrengthSucUI>(EUIType_StrengthSucUI);
    ASSERT_NE(nullptr, pResult);

    Post("StrengthSuc_SetLeftCard", 31);
    // Read before SetStars, as the same object holds the new values after RefreshProperty.
    const int nHpBefore = static_cast<int>(pCard->GetPropertyValue(0));
    const int nAtkBefore = static_cast<int>(pCard->GetPropertyValue(1));
    pCard->SetStars(3);
    pCard->RefreshProperty();
    Post("StrengthSuc_SetRightCard", 31);
    // Tags run downwards from the first star, so index i is star i + 1 and the visible ones are
    // those below the star count.
    const int LEFT[] = {228, 227, 226, 225, 224};
    const int RIGHT[] = {233, 232, 231, 230, 229};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(i < 2, Ctrl(pResult, LEFT[i])->isVisible()) << i;
        EXPECT_EQ(i < 3, Ctrl(pResult, RIGHT[i])->isVisible()) << i;
    }
    EXPECT_EQ("20", TextOf(Ctrl(pResult, 137)));
    EXPECT_EQ("4", TextOf(Ctrl(pResult, 138)));
    EXPECT_EQ("30", TextOf(Ctrl(pResult, 140)));
    EXPECT_EQ("6", TextOf(Ctrl(pResult, 141)));
    // The gain is the difference of the truncated values, not the truncated difference: 100.6 to
    // 130.4 would give 30, not 29.
    EXPECT_EQ("life +" + std::to_string(static_cast<int>(pCard->GetPropertyValue(0)) - nHpBefore),
              TextOf(Ctrl(pResult, 246)));
    EXPECT_EQ("attack +" + std::to_string(static_cast<int>(pCard->GetPropertyValue(1)) - nAtkBefore),
              TextOf(Ctrl(pResult, 247)));
    // Without this, a raise that changed nothing would pass the two checks above with a gain of 0.
    EXPECT_NE("life +0", TextOf(Ctrl(pResult, 246)));

    Tap(Ctrl(pResult, CStrengthSucUI::TAG_CLOSE));
    EXPECT_FALSE(pResult->GetVisible());
    EXPECT_EQ(31, pInfo->GetItemId());
    EXPECT_EQ(1, pInfo->GetMode());
}

TEST_F(CardResultPanelsTest, TheHeroSummaryTakesALaterFormsSkillsButOnlyItsOwnTalent)
{
    // Forms 41 to 43 of one hero: 41 has no skills, 42 the active one, 43 the perfect one and
    // a talent; 44 is another hero.
    CCardParam* pFirst = Card(41, 7, 0, 0);
    pFirst->SetExplain("A young hero");
    pFirst->SetFirstStar(2);
    // The need is stored under star 2, the card's first star. The source button later passes its
    // item, 555, to the origin panel.
    pFirst->SetCardEvolutionNeedParam(2, 555, 10, 100);
    Card(42, 7, SKILL_A, 0);
    Card(43, 7, 0, SKILL_P)->PushAnswerTalent(TALENT);
    Card(44, 8, SKILL_A, SKILL_P);
    // The search runs over the other forms of hero type 7, so from 41 it finds 301 on 42, then 302
    // and 401 on 43. From 43 it yields -1: no later form is left, and 44 belongs to hero type 8.
    EXPECT_EQ(SKILL_A, CHeroAbstractUI::GetNextUpgradeSkill(41, CHeroAbstractUI::skilltype_Active));
    EXPECT_EQ(SKILL_P, CHeroAbstractUI::GetNextUpgradeSkill(41, CHeroAbstractUI::skilltype_Perfect));
    EXPECT_EQ(TALENT, CHeroAbstractUI::GetNextUpgradeSkill(41, CHeroAbstractUI::skilltype_Talent));
    EXPECT_EQ(-1, CHeroAbstractUI::GetNextUpgradeSkill(43, CHeroAbstractUI::skilltype_Active));
    EXPECT_EQ(-1, CCardInfoUI::GetNextUpgradeSkill(41, 3));

    CCardOriginSourceUI* pSource = new CCardOriginSourceUI();
    m_pUI->_RegistUI(EUIType_CardOriginSourceUI, pSource);
    CHeroAbstractUI* pSummary = Show<CHeroAbstractUI>(EUIType_HeroAbstractUI);
    ASSERT_NE(nullptr, pSummary);
    pSummary->RefreshUIByItemID(41);
    EXPECT_EQ("Card 41", TextOf(Ctrl(pSummary, 65)));
    EXPECT_EQ("A young hero", TextOf(Ctrl(pSummary, 70)));
    EXPECT_EQ("Strike", TextOf(Ctrl(pSummary, 73)));
    EXPECT_EQ("Hits hard", TextOf(Ctrl(pSummary, 69)));
    EXPECT_TRUE(Ctrl(pSummary, 73)->isVisible());
    EXPECT_EQ(Ctrl(pSummary, 65)->getColor(), Ctrl(pSummary, 73)->getColor());
    // The search above does find talent 401 for card 41, yet the summary hides the talent until
    // the form that owns it is shown.
    EXPECT_FALSE(Ctrl(pSummary, 80)->isVisible());
    EXPECT_FALSE(Ctrl(pSummary, 79)->isVisible());
    EXPECT_EQ("Perfect", TextOf(Ctrl(pSummary, 98)));

    // The same panel is refilled, so the skill shown for 41 has to be hidden again for 43.
    pSummary->RefreshUIByItemID(43);
    EXPECT_EQ("Quick", TextOf(Ctrl(pSummary, 80)));
    EXPECT_TRUE(Ctrl(pSummary, 80)->isVisible());
    EXPECT_FALSE(Ctrl(pSummary, 73)->isVisible());

    // Back to 41, since it is the card that was given an evolution need for the source button.
    pSummary->RefreshUIByItemID(41);
    Tap(Ctrl(pSummary, CHeroAbstractUI::TAG_SOURCE));
    EXPECT_EQ(555, pSource->m_nItemID);
    Tap(Ctrl(pSummary, CHeroAbstractUI::TAG_CLOSE));
    EXPECT_FALSE(pSummary->GetVisible());
}
