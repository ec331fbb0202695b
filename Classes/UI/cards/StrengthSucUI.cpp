/*
 * Fills the star-raise result from two messages whose order matters: the left one stores the
 * card's own life and attack, and the right one reads the card again and shows the differences.
 * Both run SetData, which looks up the record and the card, and then FillSide, which draws one
 * half. The record, card and id members therefore describe the last card set, and closing passes
 * that id to the card detail screen.
 */
#include "UI/cards/StrengthSucUI.h"

#include <cstdlib>

#include "engine/Button.h"
#include "engine/Layout.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/cards/CardInfoUI.h"
#include "UI/cards/CardWholeBodyUI.h"
#include "UI/framework/UIManager.h"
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
#include "tables/TableDataMgr.h"

// In this and the following arrays index 0 is the left side, before the raise, and index 1 the
// right side, after it.
const int CStrengthSucUI::TAG_HOLDERS[SIDES] = {183, 9};
const int CStrengthSucUI::TAG_COMBAT[SIDES] = {83, 139};
const int CStrengthSucUI::TAG_HP_GROWTH[SIDES] = {137, 140};
const int CStrengthSucUI::TAG_ATK_GROWTH[SIDES] = {138, 141};
// The tags run downwards, so star 0 on the left is 228 and star 4 is 224; FillSide lights them
// from entry 0 up.
const int CStrengthSucUI::TAG_STARS[SIDES][STARS] = {{228, 227, 226, 225, 224}, {233, 232, 231, 230, 229}};

namespace
{
const int TAG_UNUSED[3] = {142, 143, 144};
const size_t LINE_MAX = 255;
const int HP = 0;
const int ATTACK = 1;

constexpr auto SetText = &CUIToolHelper::SetCtrlText;

// A property without the equipment's part, as a whole number.
int OwnValue(const CCardData& card, int nProp)
{
    // Subtracting before the cast keeps the fractions in the difference: 120.2 less 20.9 is 99.3
    // and gives 99, while casting each value first would give 100.
    return static_cast<int>(card.GetPropertyValue(nProp) - card.GetEquipPropertyValue(nProp));
}
} // namespace

CStrengthSucUI::~CStrengthSucUI()
{
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RemoveRegister(this);
    // The bodies made in DoDataExchange belong to this screen and end with it.
    for (CCardWholeBodyUI*& pBody : m_pBodies)
        CCardWholeBodyUI::Destroy(pBody);
}

bool CStrengthSucUI::InitUI(engine::Widget* pRoot)
{
    if (CMsgCenterMgr* pMsg = MsgCenter())
    {
        pMsg->RegisterMsg("StrengthSuc_SetLeftCard", this, &CStrengthSucUI::SetLeftCard);
        pMsg->RegisterMsg("StrengthSuc_SetRightCard", this, &CStrengthSucUI::SetRightCard);
    }
    return CUIBase::InitUI(pRoot);
}

bool CStrengthSucUI::ReleaseUI()
{
    return CUIBase::ReleaseUI();
}

CCardWholeBodyUI* CStrengthSucUI::GetBody(int nSide) const
{
    return nSide >= 0 && nSide < SIDES ? m_pBodies[nSide] : nullptr;
}

bool CStrengthSucUI::DoDataExchange()
{
    BindCtrl(m_pClose, TAG_CLOSE);
    BindCtrl(m_pName, TAG_NAME);
    for (int nSide = 0; nSide < SIDES; ++nSide)
    {
        BindCtrl(m_pHolders[nSide], TAG_HOLDERS[nSide]);
        BindCtrl(m_pCombat[nSide], TAG_COMBAT[nSide]);
        BindCtrl(m_pHpGrowth[nSide], TAG_HP_GROWTH[nSide]);
        BindCtrl(m_pAtkGrowth[nSide], TAG_ATK_GROWTH[nSide]);
        for (int nStar = 0; nStar < STARS; ++nStar)
            BindCtrl(m_pStars[nSide][nStar], TAG_STARS[nSide][nStar]);
    }
    BindCtrl(m_pHpGain, TAG_HP_GAIN);
    BindCtrl(m_pAtkGain, TAG_ATK_GAIN);
    for (int i = 0; i < 3; ++i)
        BindCtrl(m_pUnused[i], TAG_UNUSED[i]);
    // A separate pass after the binding, since a body is created inside its holder. The null test
    // keeps a repeated exchange from making a second one.
    for (int nSide = 0; nSide < SIDES; ++nSide)
    {
        if (m_pBodies[nSide] == nullptr)
            m_pBodies[nSide] = CCardWholeBodyUI::CreateInHolder(m_pHolders[nSide]);
    }
    return true;
}

bool CStrengthSucUI::DoEventAdd()
{
    return AddTouchEvent<CStrengthSucUI>(m_pClose, &CStrengthSucUI::OnClose);
}

void CStrengthSucUI::SetData(int nCardId)
{
    m_pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    // An id without a record becomes 0, which OnClose reads as "no card to refresh".
    m_nCardId = m_pParam != nullptr ? nCardId : 0;
    m_pCard =
        ThePlayer() != nullptr ? ThePlayer()->GetCardContainer()->GetCardDataByItemID(nCardId) : nullptr;
}

bool CStrengthSucUI::FillSide(int nSide)
{
    // A false result tells the callers to stop before they dereference m_pCard.
    if (m_pParam == nullptr || m_pCard == nullptr)
        return false;
    SetText(m_pName, m_pParam->GetName());
    if (m_pBodies[nSide] != nullptr)
        m_pBodies[nSide]->SetCardAllShowByItemID(EUIType_StrengthSucUI, m_pCard->GetCardItemID());
    SetText(m_pCombat[nSide], std::to_string(m_pCard->GetCardCombatValue()));
    const int nStars = m_pCard->GetStars();
    for (int i = 0; i < STARS; ++i)
    {
        // A count outside 1 to 5 hides the whole row: 3 lights entries 0 to 2, while 6 lights
        // none.
        if (m_pStars[nSide][i] != nullptr)
            m_pStars[nSide][i]->setVisible(nStars >= 1 && nStars <= STARS && i < nStars);
    }
    // Looked up by the card's present star count, so the same call gives the old growth on the
    // left and the new one on the right. The cast drops fractions: 12.8 shows as 12.
    SetText(m_pHpGrowth[nSide], std::to_string(static_cast<int>(m_pParam->GetHpGrowCoefficient(nStars))));
    SetText(m_pAtkGrowth[nSide], std::to_string(static_cast<int>(m_pParam->GetAtkGrowCoefficient(nStars))));
    return true;
}

void CStrengthSucUI::SetLeftCard(CMsgParam& param)
{
    SetData(param.GetInt());
    if (!FillSide(0))
        return;
    // The values are copied because m_pCard points at the player's card, whose figures change with
    // the raise.
    m_strBeforeHp = std::to_string(OwnValue(*m_pCard, HP));
    m_strBeforeAtk = std::to_string(OwnValue(*m_pCard, ATTACK));
}

void CStrengthSucUI::SetRightCard(CMsgParam& param)
{
    SetData(param.GetInt());
    // The side is drawn first, so missing tables cost only the two gain lines.
    if (!FillSide(1) || Tables() == nullptr)
        return;
    // A stored "1200" and a present own value of 1350 give a gain of 150.
    const int nHpGain = OwnValue(*m_pCard, HP) - std::atoi(m_strBeforeHp.c_str());
    const int nAtkGain = OwnValue(*m_pCard, ATTACK) - std::atoi(m_strBeforeAtk.c_str());
    SetText(m_pHpGain, CTextFormat::Format(Tables()->GetConfigText(TEXT_HP_GAIN), {nHpGain}, LINE_MAX));
    SetText(m_pAtkGain, CTextFormat::Format(Tables()->GetConfigText(TEXT_ATK_GAIN), {nAtkGain}, LINE_MAX));
}

void CStrengthSucUI::OnClose(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    HidePanelDirect(EUIType_StrengthSucUI);
    CCardInfoUI* pInfo = CUIManager::FindScreen<CCardInfoUI>(EUIType_CardInfoUI);
    if (pInfo != nullptr && m_nCardId != 0)
        pInfo->RefreshUIByItemID(m_nCardId, 1);
}
