/*
 * Drives the card detail screen, which shows one card's values, skills, stars and equipment slots
 * and starts equipping, star raising and advancing. RefreshUIByItemID stores the card id and mode,
 * then fills each part through its own setter, from the player's data for an owned card and from
 * the tables otherwise. Buttons send requests or open confirm boxes, and results return as
 * messages. An advance takes the longest path: the old values are stored, slot icons fly, the card
 * effect and gain words play, and the screen is refreshed. m_bCanTouch holds back several buttons
 * during that time.
 */
#include "UI/cards/CardInfoUI.h"

#include <climits>
#include <cstdint>

#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/LoadingBar.h"
#include "engine/Text.h"

#include "UI/cards/CardAddExpUI.h"
#include "UI/cards/CardAdvance.h"
#include "UI/cards/CardOriginSourceUI.h"
#include "UI/cards/CardStarAddConfirm.h"
#include "UI/cards/CardWholeBodyUI.h"
#include "UI/cards/EquipHeadBig.h"
#include "UI/cards/ItemDetailUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/cards/SetBattleLeaderUI.h"
#include "UI/cards/SetBattleMemberUI.h"
#include "UI/framework/AnimationEffect.h"
#include "UI/framework/AttributeFlyWord.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/ParticleEffect.h"
#include "UI/framework/ScaleEffect.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/shop/TouchGoldUI.h"
#include "cards/CardHelper.h"
#include "cards/CardSend.h"
#include "cards/CardUIHelper.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "engine/Armature.h"
#include "engine/ParticleSystem.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "player/PropsContainer.h"
#include "tables/AnswerTalent.h"
#include "tables/CardLevelParam.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/EquipParam.h"
#include "tables/SkillParam.h"
#include "tables/TableAttributeName.h"
#include "tables/TableDataMgr.h"

// The three arrays are read with one index: entry 2 shows property 2 in control 157 and its
// equipment bonus in control 246. A change to one array needs the same change in the others.
const int CCardInfoUI::PAGE_PROP_INDEX[PAGE_PROPS] = {10, 14, 2, 17, 11, 3, 4, 5};
const int CCardInfoUI::PAGE_PROP_VALUE_TAG[PAGE_PROPS] = {147, 153, 157, 161, 149, 151, 155, 159};
const int CCardInfoUI::PAGE_PROP_BONUS_TAG[PAGE_PROPS] = {242, 244, 246, 249, 243, 245, 247, 248};

namespace
{
const int TAG_NAME = 13;
const int TAG_LEVEL = 14;
const int TAG_EXP_BAR = 16;
const int TAG_EXP_TEXT = 18;
const int TAG_COMBAT = 21;
const int TAG_BODY = 24;
const int TAG_BACK = 38;
const int TAG_UNUSED = 80;
const int TAG_ADVANCE = 129;
const int TAG_STAR_ADD = 130;
const int TAG_CHIPS_BAR = 133;
const int TAG_MATERIAL = 134;
const int TAG_CHIPS_TEXT = 136;
const int TAG_MAX_STARS = 138;
const int TAG_ADVANCE_MARK = 139;
const int TAG_STAR_ADD_MARK = 140;
const int TAG_SKILL_PAGE = 141;
const int TAG_PROP_PAGE = 142;
const int TAG_SKILL_TAB = 163;
const int TAG_PROP_TAB = 164;
const int TAG_QUICK_EQUIP = 433;
const int TAG_STAR_PANEL = 633;
const int TAG_UPGRADE = 821;
const int TAG_CLOSE = 928;
const int TAG_ACQUIRE = 929;

// Modes that GoBack knows, as handed to RefreshUIByItemID; any other mode makes GoBack do nothing.
const int TRIGGER_PACKAGE = 1;
const int TRIGGER_LEADER = 5;
const int TRIGGER_MEMBER = 6;
// Values of m_nNoSendCardType. 1 shows the growing and equipping buttons, anything else shows
// acquire and close in their place, and 2 also stops clicks on the slots.
const int VIEW_OWNED = 1;
const int VIEW_NO_SLOTS = 2;

// Growth steps of an unowned card's shown life and attack.
const float UNOWNED_GROWTH_STEPS = 11.0f;
// The weight of life in an unowned card's combat value: 1000 life adds about 263.
const float COMBAT_LIFE_FACTOR = 0.263f;

const engine::Color3B SKILL_CYAN(0, 255, 255);
const engine::Color3B SKILL_WHITE(255, 255, 255);
const engine::Color3B SKILL_GREY(166, 166, 166);

constexpr auto Show = &CUIToolHelper::ShowCtrl;

constexpr auto SetText = &CUIToolHelper::SetCtrlText;

void SetColour(engine::Text* pText, const engine::Color3B& colour)
{
    if (pText != nullptr)
        pText->setColor(colour);
}

// A button that takes touches and looks it, or neither.
void Enable(engine::Button* pButton, bool bEnabled)
{
    if (pButton == nullptr)
        return;
    pButton->setTouchEnabled(bEnabled);
    pButton->setBright(bEnabled);
}

// "+" and the bonus when it is not 0, hidden otherwise. (The engine's layouts place their
// children absolutely, so the bonus's parent has nothing to lay out again.)
void SetBonus(engine::Text* pBonus, int nBonus)
{
    if (pBonus == nullptr)
        return;
    if (nBonus == 0)
    {
        pBonus->setVisible(false);
        return;
    }
    pBonus->setString("+" + std::to_string(nBonus));
    pBonus->setVisible(true);
}

// Null without a player; callers take null as an unowned card and fall back on the card table.
const CCardData* OwnedCard(int nCardId)
{
    return ThePlayer() != nullptr ? ThePlayer()->GetCardContainer()->GetCardDataByItemID(nCardId) : nullptr;
}

// Results of GetNextUpgradeSkill are passed straight in, so its -1 has to be an id without a
// record.
const CSkillParam* Skill(int nId)
{
    return FindRecord<CSkillParam>(TABLE_SKILL, nId);
}

// The percent of have over need, at most 100; a need of 0 or less counts as filled.
float Percent(long long nHave, long long nNeed)
{
    if (nNeed <= 0)
        return 100.0f;
    // 30 of 40 gives 75, 50 of 40 is cut to 100, and a negative amount gives 0.
    const float fPercent = static_cast<float>(nHave) / static_cast<float>(nNeed) * 100.0f;
    return fPercent > 100.0f ? 100.0f : (fPercent < 0.0f ? 0.0f : fPercent);
}

// Splits a number packed as red, green, blue from the high byte down: 0xFF8000 gives 255, 128, 0.
// Bits above the lowest 24 are ignored.
engine::Color3B ColourOf(int nRgb)
{
    return engine::Color3B(static_cast<uint8_t>((nRgb >> 16) & 0xFF),
                           static_cast<uint8_t>((nRgb >> 8) & 0xFF), static_cast<uint8_t>(nRgb & 0xFF));
}

// Limits the value before the cast, because converting a float outside the byte's range is
// undefined. The fraction is dropped, so 127.9 gives 127.
uint8_t OpacityByte(float fValue)
{
    return fValue <= 0.0f ? 0 : (fValue >= 255.0f ? 255 : static_cast<uint8_t>(fValue));
}
} // namespace

CCardInfoUI::CCardInfoUI()
{
    // The slot widgets exist from construction but have no root until CreateEquipInfo initialises
    // them, so users test GetRootWidget().
    for (CEquipHeadBig*& pEquip : m_pEquips)
        pEquip = new CEquipHeadBig();
}

CCardInfoUI::~CCardInfoUI()
{
    // Stays null when the body could not be initialised.
    if (m_pWholeBody != nullptr)
    {
        m_pWholeBody->ReleaseUI();
        m_pWholeBody->release();
        m_pWholeBody = nullptr;
    }
    for (CEquipHeadBig*& pEquip : m_pEquips)
    {
        // The root hangs in the holder's parent, so it is detached before the widget is released.
        if (pEquip->GetRootWidget() != nullptr)
            pEquip->GetRootWidget()->removeFromParent();
        pEquip->ReleaseUI();
        pEquip->release();
        pEquip = nullptr;
    }
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RemoveRegister(this);
    // The flying copies hold a reference taken in FlyEquipHead; this gives it back when the screen
    // goes during a flight.
    ClearFlyIcons();
}

bool CCardInfoUI::InitUI(engine::Widget* pRoot)
{
    const bool bOk = CUIBase::InitUI(pRoot);
    if (CMsgCenterMgr* pMsg = MsgCenter())
    {
        pMsg->RegisterMsg("CardInfo_Ref", this, &CCardInfoUI::OnRefEquip);
        pMsg->RegisterMsg("CardInfo_EquipSuc", this, &CCardInfoUI::OnEquipSuc);
        pMsg->RegisterMsg("CardInfo_QuickEquipSuc", this, &CCardInfoUI::OnQuickEquipSuc);
        pMsg->RegisterMsg("CardInfo_RefQuickEquip", this, &CCardInfoUI::OnRefQuickEquip);
        // These two messages enclose the change of the card: the first must arrive while the
        // player's data still holds the old values, the second once it holds the new ones.
        pMsg->RegisterMsg("AdvanceSuc_SetLeftCard", this, &CCardInfoUI::CardAdvanceSucBefore);
        pMsg->RegisterMsg("AdvanceSuc_SetRightCard", this, &CCardInfoUI::CardAdvanceSucAfter);
    }
    return bOk;
}

bool CCardInfoUI::ReleaseUI()
{
    return CUIBase::ReleaseUI();
}

bool CCardInfoUI::DoDataExchange()
{
    BindCtrl(m_pName, TAG_NAME);
    BindCtrl(m_pLevel, TAG_LEVEL);
    BindCtrl(m_pExpBar, TAG_EXP_BAR);
    BindCtrl(m_pExpText, TAG_EXP_TEXT);
    BindCtrl(m_pCombat, TAG_COMBAT);
    BindCtrl(m_pBodyHolder, TAG_BODY);
    BindCtrl(m_pBack, TAG_BACK);
    BindCtrl(m_pUnused, TAG_UNUSED);
    BindCtrl(m_pChipsBar, TAG_CHIPS_BAR);
    BindCtrl(m_pChipsText, TAG_CHIPS_TEXT);
    BindCtrl(m_pMaxStars, TAG_MAX_STARS);
    BindCtrl(m_pStarAdd, TAG_STAR_ADD);
    BindCtrl(m_pAdvance, TAG_ADVANCE);
    BindCtrl(m_pQuickEquip, TAG_QUICK_EQUIP);
    BindCtrl(m_pAdvanceMark, TAG_ADVANCE_MARK);
    BindCtrl(m_pStarAddMark, TAG_STAR_ADD_MARK);
    BindCtrl(m_pMaterial, TAG_MATERIAL);
    BindCtrl(m_pUpgrade, TAG_UPGRADE);
    BindCtrl(m_pAcquire, TAG_ACQUIRE);
    BindCtrl(m_pClose, TAG_CLOSE);
    // The slot holders carry consecutive tags, so slot i is found at TAG_SLOT_FIRST + i.
    for (int i = 0; i < SLOTS; ++i)
        BindCtrl(m_pSlotHolders[i], TAG_SLOT_FIRST + i);
    BindCtrl(m_pSkillTab, TAG_SKILL_TAB);
    BindCtrl(m_pPropTab, TAG_PROP_TAB);
    BindCtrl(m_pSkillPage, TAG_SKILL_PAGE);
    BindCtrl(m_pPropPage, TAG_PROP_PAGE);
    BindCtrl(m_pStarPanel, TAG_STAR_PANEL);
    // The stars are looked up inside m_pStarPanel, and the page controls below inside their pages,
    // so those containers have to be bound first.
    for (int i = 0; i < STARS; ++i)
        BindCtrl(m_pStars[i], m_pStarPanel, TAG_STAR_FIRST + i);
    BindSkillPage();
    BindPropertyPage();

    CUIToolHelper* pTools = Logic() != nullptr ? Logic()->GetUIToolHelper() : nullptr;
    // The body is made once, and a repeated binding keeps it.
    if (m_pWholeBody == nullptr && m_pBodyHolder != nullptr && pTools != nullptr)
    {
        CCardWholeBodyUI* pBody = new CCardWholeBodyUI();
        if (pBody->InitUI())
        {
            // The member is set after InitUI has succeeded; a failed body is released and
            // m_pWholeBody stays null, which its users test for.
            m_pWholeBody = pBody;
            pTools->CloneUIPos(m_pBodyHolder, pBody->GetRoot());
            // Set after CloneUIPos, so the body ends at the origin of its parent whatever position
            // that call gave it.
            pBody->GetRoot()->setPosition(engine::Vec2(0, 0));
        }
        else
            pBody->release();
    }
    // Needs the slot holders bound above, as each slot widget takes its place and parent from its
    // holder.
    CreateEquipInfo();
    // Both marks stay hidden until a refresh has checked whether the card can advance or gain a
    // star.
    Show(m_pAdvanceMark, false);
    Show(m_pStarAddMark, false);
    return true;
}

void CCardInfoUI::BindSkillPage()
{
    BindCtrl(m_pExplain, m_pSkillPage, 82);
    BindCtrl(m_pTalentName, m_pSkillPage, 338);
    BindCtrl(m_pTalentTips, m_pSkillPage, 337);
    BindCtrl(m_pActiveName, m_pSkillPage, 31);
    BindCtrl(m_pActiveTips, m_pSkillPage, 32);
    BindCtrl(m_pActiveLabel, m_pSkillPage, 33);
    BindCtrl(m_pActiveAnger, m_pSkillPage, 39);
    BindCtrl(m_pActiveMark, m_pSkillPage, 335);
    BindCtrl(m_pPerfectName, m_pSkillPage, 398);
    BindCtrl(m_pPerfectTips, m_pSkillPage, 399);
    BindCtrl(m_pPerfectMark, m_pSkillPage, 495);
    const int unused[3] = {25, 30, 336};
    for (int i = 0; i < 3; ++i)
        BindCtrl(m_pSkillUnused[i], m_pSkillPage, unused[i]);
}

void CCardInfoUI::BindPropertyPage()
{
    BindCtrl(m_pAttack, m_pPropPage, 813);
    BindCtrl(m_pAttackBonus, m_pPropPage, 811);
    BindCtrl(m_pLife, m_pPropPage, 810);
    BindCtrl(m_pLifeBonus, m_pPropPage, 808);
    BindCtrl(m_pAttackGrow, m_pPropPage, 144);
    BindCtrl(m_pLifeGrow, m_pPropPage, 145);
    for (int i = 0; i < PAGE_PROPS; ++i)
    {
        // Value and bonus i belong to the property in PAGE_PROP_INDEX[i], which
        // SetPropertyParamByItemID reads with the same index.
        BindCtrl(m_pPropValues[i], m_pPropPage, PAGE_PROP_VALUE_TAG[i]);
        BindCtrl(m_pPropBonus[i], m_pPropPage, PAGE_PROP_BONUS_TAG[i]);
    }
    const int unused[10] = {143, 146, 148, 150, 152, 154, 156, 158, 160, 162};
    for (int i = 0; i < 10; ++i)
        BindCtrl(m_pPropUnused[i], m_pPropPage, unused[i]);
}

bool CCardInfoUI::DoEventAdd()
{
    if (!AddTouchEvents<CCardInfoUI>({{m_pBack, &CCardInfoUI::OnBack},
                                      {m_pMaterial, &CCardInfoUI::OnMaterial},
                                      {m_pStarAdd, &CCardInfoUI::OnStarAdd},
                                      {m_pAdvance, &CCardInfoUI::OnAdvance},
                                      {m_pQuickEquip, &CCardInfoUI::OnQuickEquip},
                                      {m_pSkillTab, &CCardInfoUI::OnSkillTab},
                                      {m_pPropTab, &CCardInfoUI::OnPropertyTab},
                                      {m_pUpgrade, &CCardInfoUI::OnUpgrade},
                                      {m_pAcquire, &CCardInfoUI::OnAcquire},
                                      {m_pClose, &CCardInfoUI::OnClose}}))
        return false;
    // The lambda keeps a bare pointer to this screen, so the slot widgets must not deliver clicks
    // after it is gone; the destructor detaches and releases them.
    for (CEquipHeadBig* pEquip : m_pEquips)
        pEquip->RegisterClickEvent([this](CEquipHeadBig* pClicked) { OnClickEquip(pClicked); });
    return true;
}

void CCardInfoUI::OnShowPanel()
{
    // An effect cut short by hiding the screen may have left touches blocked, so each showing
    // allows them again.
    m_bCanTouch = true;
    SetShowType(0);
    SetNoSendCardType();
}

void CCardInfoUI::SetNoSendCardType()
{
    const bool bOwned = m_nNoSendCardType == VIEW_OWNED;
    // The casts give the braced list one element type, which the loop needs because the members
    // are of different widget classes.
    for (engine::Widget* pButton :
         {static_cast<engine::Widget*>(m_pQuickEquip), static_cast<engine::Widget*>(m_pAdvance),
          static_cast<engine::Widget*>(m_pStarAdd), static_cast<engine::Widget*>(m_pUpgrade),
          static_cast<engine::Widget*>(m_pBack)})
        Show(pButton, bOwned);
    // Goes through SetMarker and not just Show, so the blinking is stopped as well.
    if (!bOwned)
    {
        SetMarker(m_pAdvanceMark, false);
        SetMarker(m_pStarAddMark, false);
    }
    Show(m_pAcquire, !bOwned);
    Show(m_pClose, !bOwned);
}

// SetNoSendCardType shows these buttons again for an owned view, and both OnShowPanel and
// RefreshUIByItemID call it, so this has to come after them to last.
void CCardInfoUI::SetButColse()
{
    Show(m_pQuickEquip, false);
    Show(m_pStarAdd, false);
    Show(m_pBack, false);
}

void CCardInfoUI::SetMarker(engine::Widget* pMarker, bool bShow)
{
    if (pMarker == nullptr)
        return;
    // The blink is stopped before it is started again, so repeated refreshes do not pile up
    // actions on one mark.
    StopAction(pMarker->getTag());
    pMarker->setVisible(bShow);
    if (bShow)
        PlayActionBlink(pMarker, 0);
}

void CCardInfoUI::RefreshUIByItemID(int nCardId, int nTriggerMode)
{
    // Runs before the checks, so the buttons fit the current view even when the card below cannot
    // be shown.
    SetNoSendCardType();
    CPlayer* pPlayer = ThePlayer();
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    // Mode 0 changes nothing further: the stored card, the stored mode and the displayed values
    // stay as they were.
    if (nTriggerMode == 0 || pPlayer == nullptr || pPlayer->GetCardHelper() == nullptr || pParam == nullptr)
        return;
    // The button handlers and equipment messages work on this stored id, so it is set before the
    // parts are filled.
    m_nItemId = nCardId;
    m_nMode = nTriggerMode;
    if (m_pName != nullptr)
    {
        m_pName->setString(pParam->GetName());
        CItemHelper::ColourByNameQuality(m_pName, pParam->GetNameColor());
    }
    if (m_pWholeBody != nullptr)
        m_pWholeBody->SetCardAllShowByItemID(EUIType_CardInfoUI, nCardId);
    // The marks invite the player to improve the card, so they are held back in views that do not
    // offer those buttons.
    const bool bImprove = m_nNoSendCardType == VIEW_OWNED;
    // CheckCardStarAdd needs a place for the cost; here just its yes or no matters.
    int nCost = 0;
    SetMarker(m_pStarAddMark, bImprove && pPlayer->GetCardHelper()->CheckCardStarAdd(nCardId, nCost, false));
    SetMarker(m_pAdvanceMark, bImprove && pPlayer->GetCardHelper()->CheckCardAdvance(nCardId, false));
    SetAttackValueByItemID(nCardId);
    SetCombatValue(nCardId);
    SetLifeValueByItemID(nCardId);
    SetLevelAndExp(nCardId);
    SetChips(nCardId);
    SetSkillParamByItemID(nCardId);
    SetPropertyParamByItemID(nCardId);
    SetEquipByItemId(nCardId);
    CalcEquip(nCardId);
    SetStars(nCardId);
}

void CCardInfoUI::SetLevelAndExp(int nCardId)
{
    const CCardData* pCard = OwnedCard(nCardId);
    if (pCard == nullptr)
    {
        // An unowned card is shown as a fresh one: level 1, no bar, and 0 over the need of the
        // first level.
        const CardLevelParam* pFirst = FindRecord<CardLevelParam>(TABLE_CARD_EXP, 1);
        SetText(m_pLevel, "LV" + std::to_string(1));
        Show(m_pExpBar, false);
        SetText(m_pExpText, "0/" + std::to_string(pFirst != nullptr ? pFirst->GetExp() : 0));
        return;
    }
    SetText(m_pLevel, "LV" + std::to_string(pCard->GetLevel()));
    const CardLevelParam* pRow = FindRecord<CardLevelParam>(TABLE_CARD_EXP, pCard->GetLevel());
    // A level without a table row still has its number shown, but the bar, the text and the button
    // keep their earlier state.
    if (pRow == nullptr)
        return;
    const int nNeed = pRow->GetExp();
    if (m_pExpBar != nullptr)
    {
        // The fraction is dropped, so 1 of 3 fills the bar to 33.
        m_pExpBar->setPercent(static_cast<int>(Percent(pCard->GetExp(), nNeed)));
        m_pExpBar->setVisible(true);
    }
    SetText(m_pExpText, std::to_string(pCard->GetExp()) + "/" + std::to_string(nNeed));
    const int nPlayerLevel = ThePlayer()->GetDynamicData()->GetSlot(CDynamicData::SLOT_LEVEL);
    // A card cannot pass the player's level: at player level 20, a level 20 card with 500 of 500
    // experience disables the button, while 499 of 500 leaves it enabled.
    Enable(m_pUpgrade, !(pCard->GetLevel() == nPlayerLevel && pCard->GetExp() == nNeed));
}

void CCardInfoUI::SetChips(int nCardId)
{
    const CCardData* pCard = OwnedCard(nCardId);
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    if (pCard == nullptr || pParam == nullptr)
    {
        Show(m_pChipsText, false);
        Show(m_pMaxStars, false);
        Show(m_pChipsBar, false);
        return;
    }
    if (pCard->GetStars() < CCardHelper::MAX_STARS)
    {
        // Item and amount are those of the next star, so a card with 2 stars reads the entries for
        // star 3. The test above keeps this within the highest star.
        const int nStar = pCard->GetStars() + 1;
        const int nNeed = pParam->GetCardEvolutionNeedItemNum(nStar);
        const int nHave =
            ThePlayer()->GetPropsContainer()->GetPropsNum(pParam->GetCardEvolutionNeedItemID(nStar));
        if (m_pChipsBar != nullptr)
        {
            m_pChipsBar->setPercent(static_cast<int>(Percent(nHave, nNeed)));
            m_pChipsBar->setVisible(true);
        }
        // The text gives the real count, so 50 chips for a need of 40 read "50/40" while the bar
        // stops at 100.
        SetText(m_pChipsText, std::to_string(nHave) + "/" + std::to_string(nNeed));
        Show(m_pChipsText, true);
        Show(m_pMaxStars, false);
        Show(m_pMaterial, true);
        Show(m_pStarAdd, true);
        return;
    }
    // At the highest star there is no next entry to read, so the count gives way to the mark for
    // the maximum.
    Show(m_pChipsText, false);
    Show(m_pMaxStars, true);
    Show(m_pMaterial, false);
    Show(m_pStarAdd, false);
    if (m_pChipsBar != nullptr)
        m_pChipsBar->setPercent(100);
}

void CCardInfoUI::SetCombatValue(int nCardId)
{
    if (const CCardData* pCard = OwnedCard(nCardId))
    {
        SetText(m_pCombat, std::to_string(pCard->GetCardCombatValue()));
        return;
    }
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    if (pParam == nullptr)
        return;
    // Without own data the values are worked out from the table at the card's first star. With
    // base life 1000 and growth 20, life is 1000 + 11 * 20 = 1220; base attack 200 and growth 5
    // give 255.
    const int nStar = pParam->GetFirstStar();
    const int nLife = static_cast<int>(pParam->GetCardPropValue(0) +
                                       UNOWNED_GROWTH_STEPS * pParam->GetHpGrowCoefficient(nStar));
    const int nAttack = static_cast<int>(pParam->GetCardPropValue(1) +
                                         UNOWNED_GROWTH_STEPS * pParam->GetAtkGrowCoefficient(nStar));
    // Summed as floats and cut once at the end: life 1220, attack 255 and a property 8 of 30 give
    // 320.86 + 255 + 30, shown as 605.
    const int nCombat = static_cast<int>(static_cast<float>(nLife) * COMBAT_LIFE_FACTOR + nAttack +
                                         pParam->GetCardPropValue(8));
    SetText(m_pCombat, std::to_string(nCombat));
}

void CCardInfoUI::SetStars(int nCardId)
{
    // All stars are hidden first, so a count outside 1 to STARS shows none, and a card with fewer
    // stars than the last one leaves no extra star lit.
    for (engine::Widget* pStar : m_pStars)
        Show(pStar, false);
    const CCardData* pCard = OwnedCard(nCardId);
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    const int nStars =
        pCard != nullptr ? pCard->GetStars() : (pParam != nullptr ? pParam->GetFirstStar() : 0);
    if (nStars < 1 || nStars > STARS)
        return;
    for (int i = 0; i < nStars; ++i)
        Show(m_pStars[i], true);
}

// --- navigation

void CCardInfoUI::GoBack()
{
    CUIManager* pScreens = Screens();
    if (pScreens == nullptr)
        return;
    CCardUIHelper* pLists = Logic() != nullptr ? Logic()->GetCardUIHelper() : nullptr;
    // m_nMode tells where the player came from; it was stored by the last successful
    // RefreshUIByItemID.
    switch (m_nMode)
    {
        case TRIGGER_LEADER:
            pScreens->ShowPanel(EUIType_SetBattleLeaderUI);
            // The helper fills the leader screen, so it is called once that screen has been shown
            // and is found to exist.
            if (pScreens->FindUI<CSetBattleLeaderUI>(EUIType_SetBattleLeaderUI) != nullptr &&
                pLists != nullptr)
                pLists->ShowSetLeaderInfoUI();
            break;
        case TRIGGER_MEMBER:
            pScreens->ShowPanel(EUIType_SetBattleMemberUI);
            if (pScreens->FindUI<CSetBattleMemberUI>(EUIType_SetBattleMemberUI) != nullptr &&
                pLists != nullptr)
                pLists->ShowSetMemberInfoUI();
            break;
        case TRIGGER_PACKAGE:
            pScreens->ShowPanel(EUIType_CardPackageUI);
            break;
        default:
            break;
    }
}

void CCardInfoUI::OnBack(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && m_bCanTouch)
        GoBack();
}

// Stands in for the back button in views other than VIEW_OWNED, and does not look at m_bCanTouch.
void CCardInfoUI::OnClose(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        GoBack();
}

void CCardInfoUI::OnUpgrade(engine::Ref*, engine::TouchEventType eType)
{
    CUIManager* pScreens = Screens();
    if (!IsTouchEnded(eType) || pScreens == nullptr)
        return;
    pScreens->ShowPanel(EUIType_ItemPackageUI);
    if (FindRecord<CCardParam>(TABLE_CARD, m_nItemId) == nullptr)
        return;
    // The feeding screen is told to return here with this card, so its back button brings the
    // player back to the same detail.
    if (CCardAddExpUI* pFeeding = pScreens->CreateCardAddExpUI())
    {
        pFeeding->SetReturnUI(EUIType_CardInfoUI);
        pFeeding->SetReturnCard(m_nItemId);
    }
}

void CCardInfoUI::OpenCardSource()
{
    if (Screens() == nullptr)
        return;
    // The screen is shown before it is looked up, as it may not exist until then.
    ShowPanelDirect(EUIType_CardOriginSourceUI);
    CCardOriginSourceUI* pSource = Screens()->FindUI<CCardOriginSourceUI>(EUIType_CardOriginSourceUI);
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, m_nItemId);
    if (pSource == nullptr || pParam == nullptr)
        return;
    const CCardData* pCard = OwnedCard(m_nItemId);
    // An owned card asks for the item of its next star, an unowned one for that of star 1. A card
    // with 3 stars therefore looks for the item of star 4.
    const int nStar = pCard != nullptr ? pCard->GetStars() + 1 : 1;
    if (nStar > CCardHelper::MAX_STARS)
        return;
    pSource->m_nItemID = pParam->GetCardEvolutionNeedItemID(nStar);
    // Called once more by hand, because the showing above came before the item id was set.
    pSource->OnShowPanel();
}

void CCardInfoUI::OnMaterial(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        OpenCardSource();
}

void CCardInfoUI::OnAcquire(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        OpenCardSource();
}

void CCardInfoUI::OnSkillTab(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        SetShowType(0);
}

void CCardInfoUI::OnPropertyTab(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        SetShowType(1);
}

// --- pages

void CCardInfoUI::SetShowType(int nType)
{
    // Without the skill page neither the pages nor the tab highlight change, so the two stay in
    // step.
    if (m_pSkillPage == nullptr)
        return;
    Show(m_pPropPage, nType != 0);
    m_pSkillPage->setVisible(nType == 0);
    SetSelectButton(nType);
}

void CCardInfoUI::SetSelectButton(int nType)
{
    // Both tabs go back to normal first, so one highlight at most remains, whichever tab was lit
    // before.
    for (engine::Button* pTab : {m_pSkillTab, m_pPropTab})
    {
        if (pTab != nullptr)
            pTab->setBrightStyle(engine::BrightStyle::NORMAL);
    }
    engine::Button* pSelected = nType != 0 ? m_pPropTab : m_pSkillTab;
    if (pSelected != nullptr)
        pSelected->setBrightStyle(engine::BrightStyle::HIGHLIGHT);
}

// Finds the skill a later form of the card will bring. Forms are taken to have consecutive ids:
// from card 1001 the walk tries 1002, then 1003, and stops at the first missing id or other hero
// type. If 1002 has no such skill and 1003 has skill 55, the result is 55; if 1002 does not exist,
// it is -1.
int CCardInfoUI::GetNextUpgradeSkill(int nCardId, int nType)
{
    const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    // The range check lets the switch below treat its default as the talent type.
    if (pCard == nullptr || nType < skilltype_Active || nType > skilltype_Talent)
        return -1;
    // Ids are walked in 64 bits so that the last int id ends the walk instead of wrapping.
    for (long long nNext = static_cast<long long>(nCardId) + 1; nNext <= INT_MAX; ++nNext)
    {
        const CCardParam* pForm = FindRecord<CCardParam>(TABLE_CARD, static_cast<int>(nNext));
        if (pForm == nullptr || pForm->GetHeroType() != pCard->GetHeroType())
            return -1;
        int nFound = 0;
        bool bHas = false;
        switch (nType)
        {
            case skilltype_Active:
                nFound = pForm->GetSkill2();
                bHas = FindRecord<CSkillParam>(TABLE_SKILL, nFound) != nullptr;
                break;
            case skilltype_Perfect:
                nFound = pForm->GetPerfectAnswer();
                bHas = FindRecord<CSkillParam>(TABLE_SKILL, nFound) != nullptr;
                break;
            default:
                nFound = pForm->GetAnswerTalent();
                bHas = FindRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, nFound) != nullptr;
                break;
        }
        // The id belongs to the skill table for the active and perfect types but to the answer
        // talent table for the talent type, so the caller has to look it up by the type it asked
        // for.
        if (bHas)
            return nFound;
    }
    return -1;
}

void CCardInfoUI::SetSkillParamByItemID(int nCardId)
{
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    // The controls are used below without further tests, so a single missing one leaves the whole
    // page unchanged.
    if (pParam == nullptr || m_pExplain == nullptr || m_pTalentName == nullptr || m_pTalentTips == nullptr ||
        m_pActiveName == nullptr || m_pActiveTips == nullptr || m_pActiveLabel == nullptr ||
        m_pActiveAnger == nullptr || m_pActiveMark == nullptr || m_pPerfectName == nullptr ||
        m_pPerfectTips == nullptr || m_pPerfectMark == nullptr)
        return;
    m_pExplain->setString(pParam->GetExplain());

    // The active skill has three cases: the card has it, shown in colour with its anger need; a
    // later form brings it, shown in grey with a mark; or no form found has it, and everything is
    // hidden.
    if (const CSkillParam* pActive = Skill(pParam->GetSkill2()))
    {
        m_pActiveName->setString(pActive->GetName());
        SetColour(m_pActiveName, SKILL_CYAN);
        m_pActiveTips->setString(pActive->GetTips());
        SetColour(m_pActiveTips, SKILL_WHITE);
        m_pActiveAnger->setString(std::to_string(pActive->GetNeedAnger()));
        for (engine::Widget* pWidget :
             {static_cast<engine::Widget*>(m_pActiveName), static_cast<engine::Widget*>(m_pActiveTips),
              m_pActiveLabel, static_cast<engine::Widget*>(m_pActiveAnger)})
            pWidget->setVisible(true);
        m_pActiveMark->setVisible(false);
    }
    else if (const CSkillParam* pLater = Skill(GetNextUpgradeSkill(nCardId, skilltype_Active)))
    {
        // A preview of a skill the card does not have yet, so the anger need and its label are
        // left out.
        m_pActiveName->setString(pLater->GetName());
        m_pActiveTips->setString(pLater->GetTips());
        SetColour(m_pActiveName, SKILL_GREY);
        SetColour(m_pActiveTips, SKILL_GREY);
        m_pActiveName->setVisible(true);
        m_pActiveTips->setVisible(true);
        m_pActiveLabel->setVisible(false);
        m_pActiveAnger->setVisible(false);
        m_pActiveMark->setVisible(true);
    }
    else
    {
        for (engine::Widget* pWidget :
             {static_cast<engine::Widget*>(m_pActiveName), static_cast<engine::Widget*>(m_pActiveTips),
              m_pActiveLabel, static_cast<engine::Widget*>(m_pActiveAnger), m_pActiveMark})
            pWidget->setVisible(false);
    }

    // A talent of the card's own is shown straight away; the search through later forms runs just
    // when there is none.
    if (const CAnswerTalent* pTalent =
            FindRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, pParam->GetAnswerTalent()))
    {
        m_pTalentName->setString(pTalent->GetName());
        m_pTalentTips->setString(pTalent->GetTips());
        m_pTalentName->setVisible(true);
        m_pTalentTips->setVisible(true);
    }
    else if (GetNextUpgradeSkill(nCardId, skilltype_Talent) == -1)
    {
        m_pTalentName->setVisible(false);
        m_pTalentTips->setVisible(false);
    }

    // The same three cases as for the active skill, but without an anger need to show or hide.
    if (const CSkillParam* pPerfect = Skill(pParam->GetPerfectAnswer()))
    {
        m_pPerfectName->setString(pPerfect->GetName());
        SetColour(m_pPerfectName, SKILL_CYAN);
        m_pPerfectTips->setString(pPerfect->GetTips());
        SetColour(m_pPerfectTips, SKILL_WHITE);
        m_pPerfectName->setVisible(true);
        m_pPerfectTips->setVisible(true);
        m_pPerfectMark->setVisible(false);
    }
    else if (const CSkillParam* pLater = Skill(GetNextUpgradeSkill(nCardId, skilltype_Perfect)))
    {
        // Grey has to be set here and the colours set again in the case above, since the same
        // controls are used for one card after another.
        m_pPerfectName->setString(pLater->GetName());
        m_pPerfectTips->setString(pLater->GetTips());
        SetColour(m_pPerfectName, SKILL_GREY);
        SetColour(m_pPerfectTips, SKILL_GREY);
        m_pPerfectName->setVisible(true);
        m_pPerfectTips->setVisible(true);
        m_pPerfectMark->setVisible(true);
    }
    else
    {
        m_pPerfectName->setVisible(false);
        m_pPerfectTips->setVisible(false);
        m_pPerfectMark->setVisible(false);
    }
}

void CCardInfoUI::SetAttackValueByItemID(int nCardId)
{
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    if (ThePlayer() == nullptr || pParam == nullptr || m_pAttack == nullptr || m_pAttackBonus == nullptr)
        return;
    if (const CCardData* pCard = OwnedCard(nCardId))
    {
        // The player's total includes equipment, so that part is taken off and shown as the bonus.
        // A total of 350.6 with 50.2 from equipment shows 300 and "+50".
        const float fEquip = pCard->GetEquipPropertyValue(CCardData::PROP_ATTACK);
        m_pAttack->setString(
            std::to_string(static_cast<int>(pCard->GetPropertyValue(CCardData::PROP_ATTACK) - fEquip)));
        SetBonus(m_pAttackBonus, static_cast<int>(fEquip));
        return;
    }
    // The unowned value uses the same formula as SetCombatValue: base 200 and growth 5 give 200 +
    // 11 * 5 = 255.
    m_pAttack->setString(std::to_string(
        static_cast<int>(pParam->GetCardPropValue(1) +
                         UNOWNED_GROWTH_STEPS * pParam->GetAtkGrowCoefficient(pParam->GetFirstStar()))));
    // An unowned card's slots show, grey, what its advance needs.
    for (int nSlot = 0; nSlot < SLOTS; ++nSlot)
    {
        const CEquipParam* pEquip =
            FindRecord<CEquipParam>(TABLE_EQUIP, pParam->GetCardAdvanceNeedEquip(nSlot));
        CEquipHeadBig* pWidget = m_pEquips[nSlot];
        if (pEquip == nullptr || pWidget->GetRootWidget() == nullptr)
            continue;
        pWidget->SetIcon(pEquip->GetIcon(), EUIType_CardInfoUI);
        pWidget->ShowEquipIcon(true);
        pWidget->EquipGray(true);
        pWidget->SetEquipId(pEquip->GetId());
    }
}

void CCardInfoUI::SetLifeValueByItemID(int nCardId)
{
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    if (ThePlayer() == nullptr || pParam == nullptr || m_pLife == nullptr || m_pLifeBonus == nullptr)
        return;
    if (const CCardData* pCard = OwnedCard(nCardId))
    {
        // Life is split like attack, so the number shows the card's own part and the bonus the
        // part from equipment.
        const float fEquip = pCard->GetEquipPropertyValue(CCardData::PROP_HP);
        m_pLife->setString(
            std::to_string(static_cast<int>(pCard->GetPropertyValue(CCardData::PROP_HP) - fEquip)));
        SetBonus(m_pLifeBonus, static_cast<int>(fEquip));
        return;
    }
    // Table property 0 is the base here, where attack uses property 1; the growth is again that of
    // the first star.
    m_pLife->setString(std::to_string(
        static_cast<int>(pParam->GetCardPropValue(0) +
                         UNOWNED_GROWTH_STEPS * pParam->GetHpGrowCoefficient(pParam->GetFirstStar()))));
}

void CCardInfoUI::SetPropertyParamByItemID(int nCardId)
{
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    if (ThePlayer() == nullptr || pParam == nullptr)
        return;
    const CCardData* pCard = OwnedCard(nCardId);
    const int nStar = pCard != nullptr ? pCard->GetStars() : 1;
    SetText(m_pAttackGrow, std::to_string(static_cast<int>(pParam->GetAtkGrowCoefficient(nStar))));
    SetText(m_pLifeGrow, std::to_string(static_cast<int>(pParam->GetHpGrowCoefficient(nStar))));
    for (int i = 0; i < PAGE_PROPS; ++i)
    {
        if (pCard == nullptr)
        {
            SetText(m_pPropValues[i], "0");
            Show(m_pPropBonus[i], false);
            continue;
        }
        const int nProp = PAGE_PROP_INDEX[i];
        const int nEquip = static_cast<int>(pCard->GetEquipPropertyValue(nProp));
        // Both amounts are cut to whole numbers before the subtraction, so number and bonus add up
        // to the shown total: 350.6 with 50.8 from equipment gives 300 and "+50".
        SetText(m_pPropValues[i], std::to_string(static_cast<int>(pCard->GetPropertyValue(nProp)) - nEquip));
        SetBonus(m_pPropBonus[i], nEquip);
    }
    if (pCard == nullptr)
    {
        // The attack and life setters do not touch these bonuses for an unowned card, so a bonus
        // left from the last owned card is hidden here.
        Show(m_pAttackBonus, false);
        Show(m_pLifeBonus, false);
    }
}

// --- slots

void CCardInfoUI::CreateEquipInfo()
{
    for (int nSlot = 0; nSlot < SLOTS; ++nSlot)
        CreateEquipInfo(nSlot);
}

void CCardInfoUI::CreateEquipInfo(int nSlot)
{
    engine::ImageView* pHolder = m_pSlotHolders[nSlot];
    CEquipHeadBig* pEquip = m_pEquips[nSlot];
    // InitUI stands last in the condition, so it runs just for a usable holder, and an existing
    // root makes a repeated call do nothing.
    if (pHolder == nullptr || pHolder->getParent() == nullptr || pEquip->GetRootWidget() != nullptr ||
        !pEquip->InitUI())
        return;
    engine::Widget* pRoot = pEquip->GetRootWidget();
    pEquip->HideAllWidget();
    pHolder->setVisible(false);
    // The root goes beside its holder, which keeps its own tag, so the offset keeps a lookup by
    // tag from confusing the two.
    pRoot->setTag(pHolder->getTag() + SLOT_TAG_OFFSET);
    // The holder's parent and drawing order are reused, so the slot appears at the depth the
    // layout gave the holder.
    pHolder->getParent()->addChild(pRoot, pHolder->getLocalZOrder());
    RefEquipUIInfo(nSlot);
}

void CCardInfoUI::RefEquipUIInfo(int nSlot)
{
    CEquipHeadBig* pEquip = GetEquipInfo(nSlot);
    engine::ImageView* pHolder = nSlot >= 0 && nSlot < SLOTS ? m_pSlotHolders[nSlot] : nullptr;
    if (pEquip == nullptr || pHolder == nullptr || pEquip->GetRootWidget() == nullptr)
        return;
    const engine::Vec2 ptPos = pHolder->getPosition();
    const engine::Size size = pHolder->getContentSize();
    const engine::Vec2 ptAnchor = pHolder->getAnchorPoint();
    engine::Widget* pRoot = pEquip->GetRootWidget();
    // Works out the holder's lower left corner: position (100, 80), size 60 by 60 and an anchor of
    // one half give (70, 50).
    pRoot->setPosition(engine::Vec2(ptPos.x - size.width * ptAnchor.x, ptPos.y - size.height * ptAnchor.y));
    pRoot->setScale(1.0f);
    pRoot->setVisible(true);
}

CEquipHeadBig* CCardInfoUI::GetEquipInfo(int nSlot) const
{
    return nSlot >= 0 && nSlot < SLOTS ? m_pEquips[nSlot] : nullptr;
}

void CCardInfoUI::SetEquipByItemId(int nCardId)
{
    for (int nSlot = 0; nSlot < SLOTS; ++nSlot)
        SetEquipByItemId(nCardId, nSlot);
}

void CCardInfoUI::SetEquipByItemId(int nCardId, int nSlot)
{
    CEquipHeadBig* pWidget = GetEquipInfo(nSlot);
    if (pWidget == nullptr)
        return;
    // Everything is hidden first, so an unowned card or an unknown piece leaves the slot empty and
    // not with the last card's marks.
    pWidget->HideAllWidget();
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    const CCardData* pCard = OwnedCard(nCardId);
    if (pParam == nullptr || pCard == nullptr)
        return;
    const int nWorn = pCard->GetCurEquipID(nSlot);
    const bool bWorn = nWorn != 0;
    // An empty slot shows the piece the next advance needs; the grey icon set below tells it apart
    // from a worn one.
    const int nShown = bWorn ? nWorn : pParam->GetCardAdvanceNeedEquip(nSlot);
    if (Screens() != nullptr)
    {
        // Made hidden when missing; an open item detail (a composition under way) stays open.
        CUIBase* pUI = Screens()->GetUI(EUIType_ItemDetailUI);
        if (pUI == nullptr)
            pUI = Screens()->CreateGetUI(EUIType_ItemDetailUI, true);
        if (auto* pDetail = dynamic_cast<CItemDetailUI*>(pUI))
            pDetail->SetCrossTriple(nCardId, nShown, nSlot);
    }
    const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, nShown);
    if (pEquip == nullptr)
        return;
    RefEquipUIInfo(nSlot);
    // No null test is needed for the player: OwnedCard returned a card, which it does just when
    // there is a player.
    const CCardHelper* pRules = ThePlayer()->GetCardHelper();
    const bool bHeld = ThePlayer()->GetPropsContainer()->GetPropsNum(nShown) > 0;
    const bool bLevel = pRules->CheckCardLevelByEquip(nCardId, nShown);
    // The marks below combine five facts: the piece is worn, is in the bag, suits the card's
    // level, has a material list, and has its materials at hand.
    const bool bListed = pEquip->GetStuffSize() > 0;
    const bool bCompose = pRules->CheckEquipComposeMaterial(nShown);
    pWidget->ShowEquipIcon(true);
    pWidget->EquipGray(!bWorn);
    pWidget->SetFrame(pEquip->GetQuality(), EUIType_CardInfoUI);
    pWidget->ShowFrame(bWorn);
    pWidget->SetIcon(pEquip->GetIcon(), EUIType_CardInfoUI);
    if (pWidget->GetRootWidget() != nullptr)
        pWidget->GetRootWidget()->setIntUserData(nSlot);
    pWidget->SetEquipId(nShown);
    // The empty mark means there is no way to fill the slot now: nothing worn, nothing in the bag,
    // and no list or not enough material to compose the piece.
    pWidget->ShowNullEquip(!bWorn && !bHeld && (!bListed || !bCompose));
    // A piece in the bag that suits the card's level gets the equip mark and the green plus; if
    // the level is too low it gets the other mark and the yellow plus. A worn piece gets none of
    // these.
    pWidget->ShowCanEquip(!bWorn && bHeld && bLevel);
    pWidget->ShowAddGreen(!bWorn && bLevel && (bHeld || bCompose));
    pWidget->ShowDisEquip(!bWorn && !bLevel && (bHeld || bCompose));
    pWidget->ShowAddYellow(!bWorn && !bLevel && (bHeld || bCompose));
    // The compose mark is for a piece that has yet to be made; one already in the bag is offered
    // for equipping.
    if (!bWorn && !bHeld && bListed && bCompose && bLevel)
    {
        pWidget->ShowCanCompose(true);
        pWidget->ShowAddGreen(true);
    }
    pWidget->ShowArrowYellow(false);
    pWidget->ShowArrowGreen(false);
}

bool CCardInfoUI::CalcCanEquip(int nCardId) const
{
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    if (ThePlayer() == nullptr || pParam == nullptr)
        return false;
    const CCardHelper* pRules = ThePlayer()->GetCardHelper();
    for (int nSlot = 0; nSlot < SLOTS; ++nSlot)
    {
        // One slot is enough, so the search ends at the first that can be filled, from the bag or
        // by composing the needed piece.
        if (pRules->CheckCardEquip(nCardId, nSlot) ||
            pRules->CheckEquipComposeMaterial(pParam->GetCardAdvanceNeedEquip(nSlot)))
            return true;
    }
    return false;
}

void CCardInfoUI::CalcEquip(int nCardId)
{
    Enable(m_pQuickEquip, CalcCanEquip(nCardId));
}

void CCardInfoUI::OnClickEquip(CEquipHeadBig* pEquip)
{
    if (pEquip == nullptr || !m_bCanTouch || m_nNoSendCardType == VIEW_NO_SLOTS || Screens() == nullptr)
        return;
    ShowPanelDirect(EUIType_ItemDetailUI);
    CItemDetailUI* pDetail = Screens()->FindUI<CItemDetailUI>(EUIType_ItemDetailUI);
    if (pDetail == nullptr)
        return;
    // SetEquipByItemId stored the slot number on the root. It is kept because the later success
    // message is handled without a slot of its own, and OnEquipSuc reads it from here.
    m_nLastSlot = pEquip->GetRootWidget() != nullptr ? pEquip->GetRootWidget()->getIntUserData() : 0;
    pDetail->ShowPanel(EItemShowType_Equip);
    pDetail->RefEquip(m_nItemId, pEquip->GetEquipId(), m_nLastSlot);
}

void CCardInfoUI::OnQuickEquip(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        CCardSend::SendQuickEquip(m_nItemId);
}

void CCardInfoUI::OnRefQuickEquip(CMsgParam&)
{
    CalcEquip(m_nItemId);
}

void CCardInfoUI::OnRefEquip(CMsgParam& param)
{
    // The id travels in the message's float, which holds whole numbers exactly up to 16777216;
    // larger ids could miss the comparison below.
    const int nEquipId = static_cast<int>(param.GetFloat());
    for (int nSlot = 0; nSlot < SLOTS; ++nSlot)
    {
        // The loop does not stop at a match, so several slots showing the same piece are all
        // redrawn.
        if (m_pEquips[nSlot]->GetEquipId() == nEquipId)
            SetEquipByItemId(m_nItemId, nSlot);
    }
}

void CCardInfoUI::PlayEquipEffect(CEquipHeadBig* pEquip)
{
    if (pEquip == nullptr)
        return;
    m_ptEffect = engine::Vec2(static_cast<float>(ConfigInt(EConfig_CardAddExpEffectX)),
                              static_cast<float>(ConfigInt(EConfig_CardAddExpEffectY)));
    auto* pEffect =
        new CEffectCombinEvent(EFFECT_EQUIP, pEquip->GetRootWidget(), m_ptEffect, 0.0f, 0.0f, true);
    // The combined effect reports the id of a part through this callback, which lets
    // OnEquipEffectTrigger find its node and raise it.
    pEffect->RegisterTriggerCallBack(this, &CCardInfoUI::OnEquipEffectTrigger);
    PlayEffectEvent(pEffect);
}

void CCardInfoUI::OnEquipEffectTrigger(int nId)
{
    CEventMgr* pEvents = Logic() != nullptr ? Logic()->GetEventMgr() : nullptr;
    CBaseEvent* pEvent = pEvents != nullptr ? pEvents->FindEvent(nId) : nullptr;
    engine::Node* pNode = nullptr;
    // The part may be a particle or an animation, and each keeps its node behind a different call,
    // so the type is tried in turn. An event that is gone or of another kind leaves the node null.
    if (auto* pParticle = dynamic_cast<CParticleEffect*>(pEvent))
        pNode = pParticle->GetParticle();
    else if (auto* pAnimation = dynamic_cast<CAnimationEffect*>(pEvent))
        pNode = pAnimation->GetArmature();
    // Above the slot's own marks.
    if (pNode != nullptr)
        pNode->setLocalZOrder(pNode->getLocalZOrder() + 1000);
}

void CCardInfoUI::OnEquipSuc(CMsgParam&)
{
    CEquipHeadBig* pEquip = GetEquipInfo(m_nLastSlot);
    if (pEquip == nullptr)
        return;
    // Effect and words both use the slot of the last click, so the success message must concern
    // that slot.
    PlayEquipEffect(pEquip);
    PlayEquipWords(m_nLastSlot);
    // Posted as a message, which this screen also answers, by checking whether another slot can
    // still be filled.
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->DispatchMsg("CardInfo_RefQuickEquip");
    Enable(m_pStarAdd, true);
    Enable(m_pBack, true);
}

void CCardInfoUI::PlayEquipWords(int nSlot)
{
    const CCardData* pCard = OwnedCard(m_nItemId);
    if (pCard == nullptr)
        return;
    const int nEquipId = pCard->GetCurEquipID(nSlot);
    const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, nEquipId);
    // The names and colours of the words come from this table, so without it no gain is worked
    // out.
    if (pEquip == nullptr || Tables() == nullptr ||
        Tables()->FindTable<CTableAttributeName>(TABLE_ATTRIBUTE_NAME) == nullptr)
        return;
    float fGain[PROPS] = {};
    for (int nProp = 0; nProp < PROPS; ++nProp)
    {
        // The table's base value decides whether the piece gives this property at all; the amount
        // shown is then taken at the worn piece's level. Other entries stay 0 and get no word.
        if (pEquip->GetEquipPropValue(nProp) > 0.0f)
            fGain[nProp] = ThePlayer()->GetCardHelper()->GetEquipPropertyValue(
                nProp, pCard->GetCurEquipLevel(nSlot), nEquipId);
    }
    PlayPropertyWords(fGain);
}

void CCardInfoUI::OnQuickEquipSuc(CMsgParam& param)
{
    // The message carries just an address, so the sender must pass a vector of slot numbers that
    // lives until this handler returns.
    const auto* pSlots = static_cast<const std::vector<int>*>(param.GetObj());
    if (pSlots == nullptr)
        return;
    // A slot number out of range gives null, which PlayEquipEffect ignores.
    for (int nSlot : *pSlots)
        PlayEquipEffect(GetEquipInfo(nSlot));
    const CCardData* pCard = OwnedCard(m_nItemId);
    if (pCard == nullptr)
        return;
    float fGain[PROPS] = {};
    for (int nSlot : *pSlots)
    {
        const int nEquipId = pCard->GetCurEquipID(nSlot);
        // One slot without a known piece ends the method, so no words appear, while the effects
        // above are already playing.
        if (FindRecord<CEquipParam>(TABLE_EQUIP, nEquipId) == nullptr)
            return;
        // The gains are added over all the slots, so two pieces giving 10 and 15 attack show one
        // word with +25.
        for (int nProp = 0; nProp < PROPS; ++nProp)
            fGain[nProp] += ThePlayer()->GetCardHelper()->GetEquipPropertyValue(
                nProp, pCard->GetCurEquipLevel(nSlot), nEquipId);
    }
    PlayPropertyWords(fGain);
}

void CCardInfoUI::PlayPropertyWords(const float (&fGain)[PROPS])
{
    const CTableAttributeName* pNames =
        Tables() != nullptr ? Tables()->FindTable<CTableAttributeName>(TABLE_ATTRIBUTE_NAME) : nullptr;
    if (pNames == nullptr)
        return;
    const float fStep = ConfigFloat(EConfig_AttrWordStep);
    int nWord = 0;
    for (int nProp = 0; nProp < PROPS; ++nProp)
    {
        // Losses and unchanged properties get no word and take no place in the sequence.
        if (fGain[nProp] <= 0.0f)
            continue;
        // The counter rises with each shown word, not with each property: with a step of 0.3,
        // gains in properties 1 and 4 start at 0 and 0.3.
        PlayFlyWorld(static_cast<float>(nWord++) * fStep,
                     pNames->GetAttributeName(nProp) + "+" + std::to_string(static_cast<int>(fGain[nProp])),
                     ColourOf(pNames->GetAttributeColor(nProp)));
    }
}

void CCardInfoUI::PlayFlyWorld(float fDelay, const std::string& strText, const engine::Color3B& colour)
{
    CTouchGoldUI* pGold = CUIManager::FindScreen<CTouchGoldUI>(EUIType_TouchGoldUI);
    // The words hang on the body's root, so without a body, or without the gold screen, none are
    // shown.
    if (pGold == nullptr || m_pWholeBody == nullptr)
        return;
    pGold->SetWordFlag(2);
    CAttributeFlyWord* pWord = CAttributeFlyWord::Create(m_pWholeBody->GetRoot(), fDelay, strText);
    if (pWord == nullptr)
        return;
    pWord->SetLife(ConfigFloat(EConfig_GoldWordLife));
    pWord->SetMove(engine::Vec2(ConfigFloat(EConfig_AttrWordStartX), ConfigFloat(EConfig_AttrWordStartY)),
                   engine::Vec2(ConfigFloat(EConfig_AttrWordEndX), ConfigFloat(EConfig_AttrWordEndY)),
                   ConfigFloat(EConfig_GoldWordMoveTime), ConfigFloat(EConfig_GoldWordMoveDelay));
    // Opacities are configured as floats and are limited to 0 to 255 before they reach the effect.
    pWord->SetFade(OpacityByte(ConfigFloat(EConfig_GoldWordStartOpacity)),
                   OpacityByte(ConfigFloat(EConfig_GoldWordEndOpacity)),
                   ConfigFloat(EConfig_GoldWordFadeTime), ConfigFloat(EConfig_GoldWordFadeDelay));
    pWord->SetColor(colour);
    // Started last, after life, path, fade and colour have been set.
    PlayEffectEvent(pWord);
}

// --- star raising and advancing

void CCardInfoUI::OnStarAdd(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    if (!IsTouchEnded(eType) || !m_bCanTouch || pPlayer == nullptr || pPlayer->GetCardHelper() == nullptr ||
        pPlayer->GetDynamicData() == nullptr)
        return;
    int nCost = 0;
    // The check also fills in nCost, so the cost must be read after it.
    if (!pPlayer->GetCardHelper()->CheckCardStarAdd(m_nItemId, nCost, true))
        return;
    // The prompt keeps an unsigned cost, and a negative number would turn into a huge one, so
    // anything below 0 becomes 0.
    const uint64_t uCost = nCost > 0 ? static_cast<uint64_t>(nCost) : 0;
    CCardStarAddConfirm* pPrompt = CCardStarAddConfirm::Create("");
    pPrompt->SetCardId(m_nItemId);
    pPrompt->SetCost(uCost);
    // The gold is read as the box opens, and the confirm button compares this stored amount with
    // the cost, not the gold held at that later moment.
    pPrompt->SetHeld(pPlayer->GetDynamicData()->GetGold());
    pPrompt->PromptParam(TEXT_STAR_ADD, CFormatArgs{uCost});
    if (Logic() != nullptr && Logic()->GetMsgYesNoHelper() != nullptr)
        Logic()->GetMsgYesNoHelper()->PromptInfo(pPrompt);
}

void CCardInfoUI::OnAdvance(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, m_nItemId);
    if (!IsTouchEnded(eType) || !m_bCanTouch || pPlayer == nullptr || pPlayer->GetCardHelper() == nullptr ||
        pParam == nullptr)
        return;
    const long long nCost = pParam->GetAdvanceMoney();
    if (!pPlayer->GetCardHelper()->CheckCardAdvance(m_nItemId, true))
        return;
    // A free advance skips the box, since there is no cost to confirm.
    if (nCost <= 0)
    {
        CCardSend::SendCardAdvance(m_nItemId);
        return;
    }
    // The cost is above 0 at this point, so the cast keeps its value.
    const uint64_t uCost = static_cast<uint64_t>(nCost);
    CCardAdvance* pPrompt = CCardAdvance::Create("");
    pPrompt->SetCardId(m_nItemId);
    pPrompt->SetCost(uCost);
    pPrompt->SetHeld(pPlayer->GetDynamicData()->GetGold());
    pPrompt->PromptParam(TEXT_ADVANCE, CFormatArgs{uCost});
    if (Logic() != nullptr && Logic()->GetMsgYesNoHelper() != nullptr)
        Logic()->GetMsgYesNoHelper()->PromptInfo(pPrompt);
}

void CCardInfoUI::PlayAdvanceEffect()
{
    // Blocked until PlayAdvanceEffectOver runs, so the player cannot leave or start another
    // request through the guarded buttons during the effect.
    m_bCanTouch = false;
    auto* pEffect = new CEffectCombinEvent(
        EFFECT_STAR, m_pWholeBody != nullptr ? m_pWholeBody->GetRoot() : nullptr,
        engine::Vec2(ConfigFloat(EConfig_CardEffectX), ConfigFloat(EConfig_CardEffectY)), 0.0f, 0.0f, true);
    pEffect->RegisterCallBack(this, &CCardInfoUI::PlayAdvanceEffectOver);
    PlayEffectEvent(pEffect);
}

void CCardInfoUI::PlayAdvanceEffectOver(int)
{
    // The result shows over this screen, filled by the keys the reply posted.
    ShowPanelDirect(EUIType_StrengthSucUI);
    m_bCanTouch = true;
}

// Fills in the card's values without those of its equipment, so a change in worn pieces does not
// count as a gain or loss. For an unowned card it returns false and leaves the array as it was.
bool CCardInfoUI::OwnValues(int nCardId, float (&fValues)[PROPS])
{
    const CCardData* pCard = OwnedCard(nCardId);
    if (pCard == nullptr)
        return false;
    for (int nProp = 0; nProp < PROPS; ++nProp)
        fValues[nProp] = pCard->GetPropertyValue(nProp) - pCard->GetEquipPropertyValue(nProp);
    return true;
}

void CCardInfoUI::CardAdvanceSucBefore(CMsgParam& param)
{
    m_bCanTouch = false;
    // Taken at once, because the player's data will hold the advanced card by the time the gains
    // are worked out.
    OwnValues(param.GetInt(), m_fBefore);
    // Emptying the map also makes the callbacks of an earlier flight find no entry, so they cannot
    // hide or redraw anything for this one.
    ClearFlyIcons();
    // Lowered before the icons start, as the first arrival tests it to decide whether to play the
    // card effect.
    m_bCardEffectStarted = false;
    FlyEquipHead();
    if (m_vFlyIcons.empty())
    {
        // Nothing flies: the card effect follows at once, on the next frame, when the rules
        // have changed the card and the after values are known.
        auto* pWait = new CWaitEffect(m_pRoot, 0.0f, true);
        pWait->RegisterCallBack(this, &CCardInfoUI::OnNoFlyWaitEnd);
        PlayEffectEvent(pWait);
    }
}

void CCardInfoUI::CardAdvanceSucAfter(CMsgParam& param)
{
    // The id of the card after the advance: the slots and the whole screen are redrawn with this
    // one, not with the id stored in m_nItemId.
    m_nAdvanceCardId = param.GetInt();
    OwnValues(m_nAdvanceCardId, m_fAfter);
}

void CCardInfoUI::ClearFlyIcons()
{
    for (engine::Widget* pIcon : m_vFlyIcons)
    {
        // The copy survives leaving its parent because of the reference held for it, which is then
        // given up.
        pIcon->removeFromParent();
        pIcon->release();
    }
    m_vFlyIcons.clear();
    m_mapFlyMove.clear();
}

void CCardInfoUI::FlyEquipHead()
{
    const float fStep = ConfigFloat(EConfig_FlyEquipStep);
    const engine::Vec2 ptTarget(ConfigFloat(EConfig_FlyEquipX), ConfigFloat(EConfig_FlyEquipY));
    const float fTime = ConfigFloat(EConfig_FlyEquipTime);
    const float fScale = ConfigFloat(EConfig_FlyEquipScale);
    for (int nSlot = 0; nSlot < SLOTS; ++nSlot)
    {
        engine::Widget* pRoot = m_pEquips[nSlot]->GetRootWidget();
        if (pRoot == nullptr || pRoot->getParent() == nullptr)
            continue;
        // A copy flies, so the slot's own widget stays in place and can be redrawn while the old
        // picture is still in the air.
        engine::Widget* pIcon = pRoot->clone();
        pRoot->getParent()->addChild(pIcon, pRoot->getLocalZOrder() + 1);
        // The list keeps its own reference, so its pointer stays valid even if the parent drops
        // the copy; ClearFlyIcons releases it.
        pIcon->retain();
        m_vFlyIcons.push_back(pIcon);
        // The icons leave one after another by slot number: with a step of 0.1, slot 3 starts at
        // 0.3. A slot without a widget leaves its gap in the row.
        const float fDelay = static_cast<float>(nSlot) * fStep;
        auto* pMove = new CMoveEffect(pIcon, pIcon->getPosition(), ptTarget, fTime, this,
                                      &CCardInfoUI::OnFlyEquipHeadEnd, fDelay, true);
        pMove->RegisterStartCallBack(this, &CCardInfoUI::OnFlyEquipHeadBegin);
        const int nMoveId = PlayEffectEvent(pMove);
        // The move's id is the key by which both callbacks find the slot and its copy; a move that
        // gets id 0 is not recorded.
        if (nMoveId != 0)
            m_mapFlyMove[nMoveId] = std::make_pair(nSlot, pIcon);
        // Runs with the move's own time and delay, so the icon changes size just while it flies.
        PlayEffectEvent(new CScaleEffect(pIcon, fScale, fScale, fTime, fDelay, true));
    }
}

void CCardInfoUI::OnFlyEquipHeadBegin(int nId)
{
    auto it = m_mapFlyMove.find(nId);
    // The slot is redrawn as its old picture leaves, already with the data of the advanced card.
    if (it != m_mapFlyMove.end())
        SetEquipByItemId(m_nAdvanceCardId, it->second.first);
}

void CCardInfoUI::OnFlyEquipHeadEnd(int nId)
{
    // Each arrival hides its own icon; an arrival of an earlier advance's icon is ignored.
    auto it = m_mapFlyMove.find(nId);
    if (it == m_mapFlyMove.end())
        return;
    it->second.second->setVisible(false);
    // The first arrival starts the card effect and later ones just hide their icons, so the effect
    // plays once per advance.
    if (!m_bCardEffectStarted)
        PlayCardEffect();
}

// Takes the place of the first arrival when no icon could be launched, with the same guard against
// a second start.
void CCardInfoUI::OnNoFlyWaitEnd(int)
{
    if (!m_bCardEffectStarted)
        PlayCardEffect();
}

void CCardInfoUI::PlayCardEffect()
{
    // Raised before anything is played, so further arrivals find the effect already started.
    m_bCardEffectStarted = true;
    auto* pEffect = new CEffectCombinEvent(
        EFFECT_ADVANCE, m_pWholeBody != nullptr ? m_pWholeBody->GetRoot() : nullptr,
        engine::Vec2(ConfigFloat(EConfig_CardEffectX), ConfigFloat(EConfig_CardEffectY)), 0.0f, 0.0f, true);
    pEffect->RegisterCallBack(this, &CCardInfoUI::OnPlayCardEffectAdvance);
    PlayEffectEvent(pEffect);
    float fGain[PROPS] = {};
    // Both sets of values must be in by now. Attack of 300 before and 340 after gives a word with
    // +40, while a property that fell or stayed the same gives none.
    for (int nProp = 0; nProp < PROPS; ++nProp)
        fGain[nProp] = m_fAfter[nProp] - m_fBefore[nProp];
    PlayPropertyWords(fGain);
}

void CCardInfoUI::OnPlayCardEffectAdvance(int)
{
    // Now the screen changes over to the advanced card. The mode is passed on unchanged, so the
    // back button still leads where it did before.
    RefreshUIByItemID(m_nAdvanceCardId, m_nMode);
    ShowPanelDirect(EUIType_AdvanceSucUI);
    if (CMsgCenterMgr* pMsg = MsgCenter())
    {
        CMsgParam param(std::string("cardAdvanceSuc"));
        pMsg->DispatchMsg("Exe_LuaFunction", param);
    }
    // Ends the block that CardAdvanceSucBefore began, once the refreshed card and the result panel
    // are up.
    m_bCanTouch = true;
}
