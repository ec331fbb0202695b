/*
 * Fills a before-and-after view of a card's advance. InitUI registers two messages, each carrying
 * a card id: SetData looks the id up into the shared m_pParam and m_pCard, and FillSide writes one
 * side from them, so the lookup has to come directly before the fill. ChangeBackground works apart
 * from this, comparing the table rows of the old and new forms to choose the background and skill
 * panels.
 */
#include "UI/cards/AdvanceSucUI.h"

#include <string>

#include "engine/Button.h"
#include "engine/Layout.h"
#include "engine/Text.h"

#include "UI/cards/CardWholeBodyUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/framework/UIToolHelper.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"
#include "tables/SkillParam.h"

const int CAdvanceSucUI::TAG_LEFT_VALUES[3] = {83, 137, 138};
const int CAdvanceSucUI::TAG_RIGHT_VALUES[3] = {139, 140, 141};
const int CAdvanceSucUI::TAG_PANELS[2] = {213, 224};
const int CAdvanceSucUI::TAG_PANEL_CTRLS[2][4] = {{214, 217, 215, 216}, {226, 227, 228, 229}};

namespace
{
const int TAG_UNUSED[3] = {142, 143, 144};
// These values index the columns of TAG_PANEL_CTRLS and m_pPanelCtrls, so their order must match
// the tag rows.
enum EPanelCtrl
{
    CTRL_ACTIVE_LABEL,
    CTRL_PERFECT_LABEL,
    CTRL_NAME,
    CTRL_TIPS,
};

constexpr auto Show = &CUIToolHelper::ShowCtrl;

void SetText(engine::Widget* pWidget, const std::string& strText)
{
    // The cast gives null for a null widget as well as for one that is no Text, so both are
    // skipped.
    if (engine::Text* pText = dynamic_cast<engine::Text*>(pWidget))
        pText->setString(strText);
}

// ChangeBackground reads a null result as the card form lacking that skill.
const CSkillParam* Skill(int nSkillId)
{
    return FindRecord<CSkillParam>(TABLE_SKILL, nSkillId);
}
} // namespace

CAdvanceSucUI::~CAdvanceSucUI()
{
    // Unregistering keeps the message center from calling into a destroyed screen.
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RemoveRegister(this);
    for (CCardWholeBodyUI*& pBody : m_pBodies)
        CCardWholeBodyUI::Destroy(pBody);
}

bool CAdvanceSucUI::InitUI(engine::Widget* pRoot)
{
    ClearData();
    if (CMsgCenterMgr* pMsg = MsgCenter())
    {
        pMsg->RegisterMsg("AdvanceSuc_SetLeftCard", this, &CAdvanceSucUI::SetLeftCard);
        pMsg->RegisterMsg("AdvanceSuc_SetRightCard", this, &CAdvanceSucUI::SetRightCard);
    }
    return CUIBase::InitUI(pRoot);
}

bool CAdvanceSucUI::ReleaseUI()
{
    return CUIBase::ReleaseUI();
}

void CAdvanceSucUI::ClearData()
{
    m_pParam = nullptr;
    m_pCard = nullptr;
}

CCardWholeBodyUI* CAdvanceSucUI::GetBody(int nSide) const
{
    return nSide >= 0 && nSide < SIDES ? m_pBodies[nSide] : nullptr;
}

bool CAdvanceSucUI::DoDataExchange()
{
    const int backTags[3] = {TAG_BACK_NONE, TAG_BACK_ONE, TAG_BACK_TWO};
    for (int i = 0; i < 3; ++i)
        BindCtrl(m_pBacks[i], backTags[i]);
    BindCtrl(m_pClose, TAG_CLOSE);
    BindCtrl(m_pNames[0], TAG_LEFT_NAME);
    BindCtrl(m_pNames[1], TAG_RIGHT_NAME);
    BindCtrl(m_pHolders[0], TAG_LEFT_BODY);
    BindCtrl(m_pHolders[1], TAG_RIGHT_BODY);
    for (int i = 0; i < 3; ++i)
    {
        BindCtrl(m_pValues[0][i], TAG_LEFT_VALUES[i]);
        BindCtrl(m_pValues[1][i], TAG_RIGHT_VALUES[i]);
        BindCtrl(m_pUnused[i], TAG_UNUSED[i]);
    }
    for (int nPanel = 0; nPanel < 2; ++nPanel)
    {
        BindCtrl(m_pPanels[nPanel], TAG_PANELS[nPanel]);
        // The controls are looked up below their own panel, so the panel has to be bound first.
        for (int i = 0; i < 4; ++i)
            BindCtrl(m_pPanelCtrls[nPanel][i], m_pPanels[nPanel], TAG_PANEL_CTRLS[nPanel][i]);
    }
    for (int nSide = 0; nSide < SIDES; ++nSide)
    {
        // A body that already exists is kept, so a repeated call does not put a second one in the
        // holder.
        if (m_pBodies[nSide] == nullptr)
            m_pBodies[nSide] = CCardWholeBodyUI::CreateInHolder(m_pHolders[nSide]);
    }
    return true;
}

bool CAdvanceSucUI::DoEventAdd()
{
    return AddTouchEvent<CAdvanceSucUI>(m_pClose, &CAdvanceSucUI::OnClose);
}

void CAdvanceSucUI::SetData(int nCardId)
{
    m_pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    // The player's card is searched by the same id as the table row, so the id sent must be the
    // one the card carries at that moment.
    m_pCard =
        ThePlayer() != nullptr ? ThePlayer()->GetCardContainer()->GetCardDataByItemID(nCardId) : nullptr;
}

void CAdvanceSucUI::SetLeftCard(CMsgParam& param)
{
    SetData(param.GetInt());
    FillSide(0);
}

void CAdvanceSucUI::SetRightCard(CMsgParam& param)
{
    SetData(param.GetInt());
    FillSide(1);
}

void CAdvanceSucUI::FillSide(int nSide)
{
    // If either lookup failed, the side keeps whatever it showed before.
    if (m_pParam == nullptr || m_pCard == nullptr)
        return;
    if (m_pNames[nSide] != nullptr)
    {
        m_pNames[nSide]->setString(m_pParam->GetName());
        CItemHelper::ColourByNameQuality(m_pNames[nSide], m_pParam->GetNameColor());
    }
    if (m_pBodies[nSide] != nullptr)
        m_pBodies[nSide]->SetCardAllShowByItemID(EUIType_AdvanceSucUI, m_pCard->GetCardItemID());
    // A combat value of 1200 with 300 from equipment shows as 900.
    SetText(m_pValues[nSide][0],
            std::to_string(m_pCard->GetCardCombatValue() - m_pCard->GetCardEquipCombatValue()));
    // The first two properties the card has without its equipment.
    int nShown = 0;
    // Own values of 0, 50, 0 and 30.7 fill the two labels with 50 and 30: zeros are passed over
    // and the cast drops the fraction. With fewer than two positive values, the remaining labels
    // keep their text.
    for (int nProp = 0; nProp < CCardData::PROP_COUNT && nShown < 2; ++nProp)
    {
        const float fOwn = m_pCard->GetPropertyValue(nProp) - m_pCard->GetEquipPropertyValue(nProp);
        if (fOwn > 0.0f)
            SetText(m_pValues[nSide][1 + nShown++], std::to_string(static_cast<int>(fOwn)));
    }
}

void CAdvanceSucUI::ShowSkillPanel(int nPanel, int nSkillId, bool bPerfect)
{
    const CSkillParam* pSkill = Skill(nSkillId);
    // An unknown skill writes empty text, so nothing from an earlier skill stays in the panel.
    SetText(m_pPanelCtrls[nPanel][CTRL_NAME], pSkill != nullptr ? pSkill->GetName() : std::string());
    SetText(m_pPanelCtrls[nPanel][CTRL_TIPS], pSkill != nullptr ? pSkill->GetTips() : std::string());
    Show(m_pPanels[nPanel], true);
    Show(m_pPanelCtrls[nPanel][CTRL_ACTIVE_LABEL], !bPerfect);
    Show(m_pPanelCtrls[nPanel][CTRL_PERFECT_LABEL], bPerfect);
}

void CAdvanceSucUI::ChangeBackground(int nCardId)
{
    // Stored before the checks, so GetCardItemID reports this id even when there is no advanced
    // form.
    m_nCardItemID = nCardId;
    const CCardParam* pOld = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    const CCardParam* pNew =
        pOld != nullptr ? FindRecord<CCardParam>(TABLE_CARD, pOld->GetAdvanceCardId()) : nullptr;
    if (pNew == nullptr)
        return;
    // A skill counts as new only when the old form has none and the new form has one; replacing
    // one skill by another does not count.
    const bool bActive = Skill(pOld->GetSkill2()) == nullptr && Skill(pNew->GetSkill2()) != nullptr;
    const bool bPerfect =
        Skill(pOld->GetPerfectAnswer()) == nullptr && Skill(pNew->GetPerfectAnswer()) != nullptr;
    // The index follows the order of backTags: 0 for no new skill, 1 for one of either kind, 2 for
    // both.
    const int nBack = bActive && bPerfect ? 2 : (bActive || bPerfect ? 1 : 0);
    for (int i = 0; i < 3; ++i)
        Show(m_pBacks[i], i == nBack);
    // Both panels are hidden first because an earlier call may have left them showing.
    Show(m_pPanels[0], false);
    Show(m_pPanels[1], false);
    if (bActive)
        ShowSkillPanel(0, pNew->GetSkill2(), false);
    // A perfect skill that comes alone takes panel one, so panel two is used only when both are
    // new.
    if (bPerfect && !bActive)
        ShowSkillPanel(0, pNew->GetPerfectAnswer(), true);
    // This has to follow the filling of panel one, since ShowSkillPanel hid the perfect label
    // there.
    if (bActive && bPerfect)
    {
        // Panel one keeps both labels, as it always has with two new skills.
        Show(m_pPanelCtrls[0][CTRL_PERFECT_LABEL], true);
        ShowSkillPanel(1, pNew->GetPerfectAnswer(), true);
    }
}

void CAdvanceSucUI::OnClose(engine::Ref*, engine::TouchEventType eType)
{
    // The handler receives the touch phase and hides the screen only once the touch has ended.
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_AdvanceSucUI);
}
