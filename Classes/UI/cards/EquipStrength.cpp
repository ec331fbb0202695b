/*
 * Shows one equipped item of a card with its level, cost and attributes, and sends requests to
 * raise its level, singly or in an automatic run. The EquipStrength_RefUI message sets the card,
 * equipment and slot that the other methods work on, and redraws the panel. Both buttons pass
 * CheckStrength before SendStrength. An automatic run sends once, waits for EquipStrength_MsgBack,
 * and then FrameOnMove keeps sending at a fixed interval until a check fails, the player stops it
 * or the panel is hidden.
 */
#include "UI/cards/EquipStrength.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Button.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/cards/CardInfoUI.h"
#include "UI/cards/EquipHeadBig.h"
#include "UI/cards/ItemHelper.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "cards/CardHelper.h"
#include "cards/CardSend.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "tables/ETable.h"
#include "tables/EquipNeed.h"
#include "tables/EquipParam.h"
#include "tables/TableAttributeName.h"
#include "tables/TableDataMgr.h"

const int CEquipStrength::TAG_CUR_VALUES[2] = {137, 138};
const int CEquipStrength::TAG_NEXT_VALUES[2] = {140, 141};
const int CEquipStrength::TAG_ARROWS[2] = {143, 144};

namespace
{
const size_t LINE_MAX = 255;

constexpr auto Show = &CUIToolHelper::ShowCtrl;

constexpr auto SetText = &CUIToolHelper::SetCtrlText;

unsigned int Now()
{
    return Logic() != nullptr && Logic()->GetTimeMgr() != nullptr ? Logic()->GetTimeMgr()->GetTimestamp() : 0;
}

const CCardData* OwnedCard(int nCardId)
{
    // A non-null result also proves that there is a player, which is why callers use ThePlayer()
    // without a test once they hold a card.
    return ThePlayer() != nullptr ? ThePlayer()->GetCardContainer()->GetCardDataByItemID(nCardId) : nullptr;
}
} // namespace

CEquipStrength::~CEquipStrength()
{
    // The message centre holds this object as a target, so it has to be removed before the object
    // goes.
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RemoveRegister(this);
    CEquipHeadBig::Destroy(m_pEquip);
}

void CEquipStrength::RegisterAllMsg()
{
    if (CMsgCenterMgr* pMsg = MsgCenter())
    {
        pMsg->RegisterMsg("EquipStrength_RefUI", this, &CEquipStrength::RefStrengthUI);
        pMsg->RegisterMsg("EquipStrength_MsgBack", this, &CEquipStrength::ServerMsgCallBack);
    }
}

bool CEquipStrength::InitUI(engine::Widget* pRoot)
{
    RegisterAllMsg();
    return CUIBase::InitUI(pRoot);
}

bool CEquipStrength::DoDataExchange()
{
    BindCtrl(m_pIconHolder, TAG_ICON);
    BindCtrl(m_pName, TAG_NAME);
    BindCtrl(m_pLevel, TAG_LEVEL);
    BindCtrl(m_pCurLine, TAG_CUR_LINE);
    BindCtrl(m_pNextLine, TAG_NEXT_LINE);
    for (int i = 0; i < 2; ++i)
    {
        BindCtrl(m_pCurValues[i], TAG_CUR_VALUES[i]);
        BindCtrl(m_pNextValues[i], TAG_NEXT_VALUES[i]);
        BindCtrl(m_pArrows[i], TAG_ARROWS[i]);
    }
    BindCtrl(m_pCost, TAG_COST);
    BindCtrl(m_pStrengthen, TAG_STRENGTHEN);
    BindCtrl(m_pAuto, TAG_AUTO);
    BindCtrl(m_pStop, TAG_STOP);
    BindCtrl(m_pClose, TAG_CLOSE);
    engine::Node* pParent = m_pIconHolder != nullptr ? m_pIconHolder->getParent() : nullptr;
    // Builds the icon widget once. Without it the method still returns true, so the rest of the
    // screen works, and RefEquipInfo skips the icon.
    if (m_pEquip != nullptr || pParent == nullptr)
        return true;
    CEquipHeadBig* pEquip = new CEquipHeadBig();
    if (!pEquip->InitUI() || pEquip->GetRootWidget() == nullptr)
    {
        pEquip->release();
        return true;
    }
    m_pEquip = pEquip;
    engine::Widget* pRoot = pEquip->GetRootWidget();
    const engine::Size& size = m_pIconHolder->getContentSize();
    const engine::Vec2& anchor = m_pIconHolder->getAnchorPoint();
    pRoot->setContentSize(size);
    pRoot->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Puts the widget's centre on the holder's centre whatever the holder's anchor. With x 100 and
    // width 80, an anchor of 0 gives 140, 0.5 gives 100 and 1 gives 60.
    pRoot->setPosition(engine::Vec2(m_pIconHolder->getPositionX() + (0.5f - anchor.x) * size.width,
                                    m_pIconHolder->getPositionY() + (0.5f - anchor.y) * size.height));
    // Added beside the holder rather than inside it, because the holder itself is hidden below.
    pParent->addChild(pRoot);
    pEquip->ShowCount(false);
    m_pIconHolder->setVisible(false);
    return true;
}

bool CEquipStrength::DoEventAdd()
{
    return AddTouchEvents<CEquipStrength>({{m_pStrengthen, &CEquipStrength::OnStrengthen},
                                           {m_pAuto, &CEquipStrength::OnAuto},
                                           {m_pStop, &CEquipStrength::OnStop},
                                           {m_pClose, &CEquipStrength::OnClose}});
}

void CEquipStrength::OnShowPanel()
{
    ChangeBtnState(true);
}

void CEquipStrength::OnHidePanel()
{
    // Ends an automatic run, so that FrameOnMove sends nothing more for a hidden panel.
    ChangeBtnState(true);
    CCardInfoUI* pInfo = CUIManager::FindScreen<CCardInfoUI>(EUIType_CardInfoUI);
    if (pInfo != nullptr)
        pInfo->RefreshUIByItemID(m_nCardId, 1);
}

void CEquipStrength::ChangeBtnState(bool bIdle)
{
    Show(m_pAuto, bIdle);
    Show(m_pStop, !bIdle);
    // The buttons and the flag change together: the stop button shows exactly while FrameOnMove
    // may send.
    m_bAuto = !bIdle;
}

void CEquipStrength::SetUIData(int nCardId, int nEquipId, int nSlot)
{
    m_nCardId = nCardId;
    m_nEquipId = nEquipId;
    m_nSlot = nSlot;
}

void CEquipStrength::RefStrengthUI(CMsgParam& param)
{
    // The three values travel in differently typed fields: card as int, equipment as float, slot
    // as text. "3" gives slot 3, and text that is not a number gives slot 0.
    SetUIData(param.GetInt(), static_cast<int>(param.GetFloat()),
              static_cast<int>(std::strtol(param.GetString().c_str(), nullptr, 10)));
    // Hidden first because RefEquipAtt only reveals the lines it fills; an item with one attribute
    // would otherwise keep the second line of the item before it.
    HideEquipAtt();
    RefEquipInfo();
    RefEquipAtt();
}

void CEquipStrength::ServerMsgCallBack(CMsgParam& param)
{
    (void)param;
    // Only lets a waiting automatic run go on; the redraw comes from RefStrengthUI.
    m_bWaitFirst = false;
}

bool CEquipStrength::SendStrength()
{
    return CCardSend::SendEquipLevelUp(m_nCardId, m_nSlot);
}

bool CEquipStrength::CheckStrength()
{
    const CCardData* pCard = OwnedCard(m_nCardId);
    if (FindRecord<CEquipParam>(TABLE_EQUIP, m_nEquipId) == nullptr || pCard == nullptr)
        return false;
    const int nLevel = pCard->GetCurEquipLevel(m_nSlot);
    // Equipment may not pass the player's level. With the player at 20, level 19 may go on to 20,
    // while level 20 is refused with a prompt.
    if (nLevel >= ThePlayer()->GetDynamicData()->GetCurLevel())
    {
        if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
            Logic()->GetPromptHelper()->PromptInfo(EPrompt_EquipStrengthen, CFormatArgs{nLevel});
        return false;
    }
    // The row of the level to be reached holds the price, so going from 19 to 20 reads row 20. No
    // such row means no further level, refused without a prompt.
    const CEquipNeed* pCost = FindRecord<CEquipNeed>(TABLE_EQUIP_NEED, nLevel + 1);
    if (pCost == nullptr)
        return false;
    const int nNeed = pCost->GetLevelUpNeedMoney();
    // The test for zero or less comes first because a negative price cast to uint64_t would turn
    // into a huge one.
    return nNeed <= 0 || ThePlayer()->GetDynamicData()->GetGold() >= static_cast<uint64_t>(nNeed);
}

void CEquipStrength::OnStrengthen(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && CheckStrength())
        SendStrength();
}

void CEquipStrength::OnAuto(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || !CheckStrength())
        return;
    // Set before the send, so that a reply handled during it is not overwritten; the run would
    // then wait for a reply already gone.
    m_bWaitFirst = true;
    ChangeBtnState(false);
    SendStrength();
    m_uNextDue = Now() + m_uAutoInterval;
}

void CEquipStrength::OnStop(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        ChangeBtnState(true);
}

void CEquipStrength::OnClose(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_EquipStrength);
}

void CEquipStrength::FrameOnMove(float dt)
{
    (void)dt;
    // The first reply gates the run; after that the clock alone paces it, without waiting for each
    // answer.
    if (!m_bAuto || m_bWaitFirst || Now() < m_uNextDue)
        return;
    if (CheckStrength())
    {
        SendStrength();
        // Counted from now, not from the old due time, so a long frame is followed by one request
        // and not by a burst.
        m_uNextDue = Now() + m_uAutoInterval;
    }
    else
        ChangeBtnState(true);
}

void CEquipStrength::HideEquipAtt()
{
    for (int i = 0; i < 2; ++i)
    {
        Show(m_pCurValues[i], false);
        Show(m_pNextValues[i], false);
        Show(m_pArrows[i], false);
    }
}

void CEquipStrength::RefEquipInfo()
{
    if (m_pEquip != nullptr && Logic() != nullptr && Logic()->GetItemHelper() != nullptr)
    {
        Logic()->GetItemHelper()->ShowEquip(m_pEquip, static_cast<unsigned int>(m_nEquipId),
                                            EUIType_EquipStrength);
        // Comes after ShowEquip, so that a count set there does not stay visible.
        m_pEquip->ShowCount(false);
    }
    const CCardData* pCard = OwnedCard(m_nCardId);
    if (pCard == nullptr)
        return;
    CItemHelper::ShowItemName(m_pName, m_nEquipId);
    const int nLevel = pCard->GetCurEquipLevel(m_nSlot);
    SetText(m_pLevel,
            std::to_string(nLevel) + "/" + std::to_string(ThePlayer()->GetDynamicData()->GetCurLevel()));
    // The same row that CheckStrength charges by, so the price shown is the price tested. Past the
    // last row the old text stays.
    if (const CEquipNeed* pCost = FindRecord<CEquipNeed>(TABLE_EQUIP_NEED, nLevel + 1))
        SetText(m_pCost, std::to_string(pCost->GetLevelUpNeedMoney()));
}

void CEquipStrength::RefEquipAtt()
{
    const CCardData* pCard = OwnedCard(m_nCardId);
    const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, m_nEquipId);
    const std::string strLine =
        Tables() != nullptr ? Tables()->GetConfigText(TEXT_LEVEL_LINE) : std::string();
    // An empty strLine also covers missing tables, so Tables() can be used below without another
    // test.
    if (pCard == nullptr || pEquip == nullptr || strLine.empty())
        return;
    const int nLevel = pCard->GetCurEquipLevel(m_nSlot);
    // At the player's level there is no next step to offer, so the next values and arrows stay
    // hidden although their texts are written.
    const bool bNext = nLevel != ThePlayer()->GetDynamicData()->GetCurLevel();
    SetText(m_pCurLine, CTextFormat::Format(strLine, {nLevel}, LINE_MAX));
    SetText(m_pNextLine, CTextFormat::Format(strLine, {nLevel + 1}, LINE_MAX));
    Show(m_pNextLine, bNext);
    const CTableAttributeName* pNames = Tables()->FindTable<CTableAttributeName>(TABLE_ATTRIBUTE_NAME);
    const CCardHelper* pRules = ThePlayer()->GetCardHelper();
    int nLine = 0;
    for (int i = 0; i < CCardData::PROP_COUNT && nLine < 2; ++i)
    {
        if (pEquip->GetEquipPropValue(i) <= 0.0f)
            continue;
        const std::string strName = (pNames != nullptr ? pNames->GetAttributeName(i) : std::string()) + "+";
        // Both figures come from the card rules for a given level, not from the raw table value,
        // which only decides whether the attribute is listed. A result of 12.5 is written as 12.50
        // after the name and a plus sign.
        const double dNow = pRules->GetEquipPropertyValue(i, nLevel, m_nEquipId);
        const double dNext = pRules->GetEquipPropertyValue(i, nLevel + 1, m_nEquipId);
        SetText(m_pCurValues[nLine], strName + CTextFormat::Format("%.2f", {dNow}, LINE_MAX));
        SetText(m_pNextValues[nLine], strName + CTextFormat::Format("%.2f", {dNext}, LINE_MAX));
        Show(m_pCurValues[nLine], true);
        Show(m_pNextValues[nLine], bNext);
        Show(m_pArrows[nLine], bNext);
        ++nLine;
    }
}
