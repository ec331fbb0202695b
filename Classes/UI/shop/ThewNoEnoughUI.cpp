/*
 * Serves several purchase prompts with one dialog: buying thew, buying resets, running short of
 * runes, and having used up the resets or gold purchases. m_nMode chooses the texts and buttons in
 * OnShowPanel and the action in OnConfirm. The numbers come from the player's dynamic data slots,
 * set against the table row of the current or next VIP level. When a confirm finds too few runes,
 * SwitchMode changes the mode and redraws the open panel, where the recharge button replaces
 * confirm.
 */
#include "UI/shop/ThewNoEnoughUI.h"

#include "engine/RichText.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "social/CommondSend.h"
#include "tables/GoldConsumeParam.h"
#include "tables/PlayerLevelParam.h"
#include "tables/ThewBuyParam.h"

namespace
{
const int TEXT_BUY_THEW = 27;
const int TEXT_COUNT_LEFT = 28;
const int TEXT_BUY_THEW_LIMIT = 49;
const int TEXT_RUNE_SHORT = 94;
const int TEXT_RESET_PRICE = 247;
const int TEXT_RESET_TOP = 249;
const int TEXT_GOLD_NEXT_VIP = 252;
const int TEXT_GOLD_LEFT = 253;
const int TEXT_GOLD_TOP = 254;
const int TEXT_RESET_NEXT_VIP = 261;

std::string Text(int nId, const CFormatArgs& vecArgs = CFormatArgs())
{
    // Without tables the text is empty. Without arguments the configured text is returned as it
    // stands, with no formatting pass.
    const std::string strFormat = Tables() != nullptr ? Tables()->GetConfigText(nId) : std::string();
    return vecArgs.empty() ? strFormat : CTextFormat::Format(strFormat, vecArgs);
}

const CThewBuyParam* VipRow(int nVip)
{
    // Callers also ask for the level after the player's own, which need not exist at the top, so
    // each of them must handle null.
    return FindRecord<CThewBuyParam>(TABLE_BUY_THEW, nVip);
}

int Slot(int nSlot)
{
    // Without a player every slot reads 0, which looks like VIP level 0 with nothing bought.
    return ThePlayer() != nullptr ? ThePlayer()->GetDynamicData()->GetSlot(nSlot) : 0;
}
} // namespace

bool CThewNoEnoughUI::DoDataExchange()
{
    BindCtrl(m_pPanel, TAG_PANEL);
    BindCtrl(m_pConfirm, TAG_CONFIRM);
    BindCtrl(m_pCancel, TAG_CANCEL);
    BindCtrl(m_pRecharge, TAG_RECHARGE);
    BindCtrl(m_pVip, TAG_VIP);
    BindCtrl(m_pBottom, TAG_BOTTOM);
    BindCtrl(m_pTop, TAG_TOP);
    if (m_pTop != nullptr && Logic() != nullptr && Logic()->GetUIToolHelper() != nullptr)
    {
        // The rich text is built from the top label and takes its size. The modes use one or the
        // other: those that write rich text hide the label, and those that call SetTop show it
        // again.
        m_pRichText = Logic()->GetUIToolHelper()->CreateRichText(m_pTop);
        if (m_pRichText != nullptr)
            m_pRichText->setContentSize(m_pTop->getContentSize());
        m_pTop->setVisible(true);
        m_pTop->setString("");
    }
    return true;
}

bool CThewNoEnoughUI::DoEventAdd()
{
    return AddTouchEvents<CThewNoEnoughUI>({{m_pConfirm, &CThewNoEnoughUI::OnConfirm},
                                            {m_pCancel, &CThewNoEnoughUI::OnCancel},
                                            {m_pRecharge, &CThewNoEnoughUI::OnRecharge},
                                            {m_pVip, &CThewNoEnoughUI::OnVip}});
}

void CThewNoEnoughUI::SetRichText(const std::string& strText)
{
    // The string is kept even when there is no rich text control to draw it.
    m_strRichText = strText;
    if (m_pRichText != nullptr && Logic() != nullptr && Logic()->GetUIToolHelper() != nullptr)
        Logic()->GetUIToolHelper()->SetRichText(m_pRichText, strText, true);
}

void CThewNoEnoughUI::SetTop(const std::string& strText)
{
    if (m_pTop == nullptr)
        return;
    m_pTop->setString(strText);
    m_pTop->setVisible(true);
}

void CThewNoEnoughUI::SetBottom(const std::string& strText)
{
    if (m_pBottom == nullptr)
        return;
    m_pBottom->setString(strText);
    m_pBottom->setVisible(true);
}

void CThewNoEnoughUI::ShowButtons(bool bConfirm, bool bCancel, bool bRecharge, bool bVip)
{
    CUIToolHelper::ShowCtrl(m_pConfirm, bConfirm);
    CUIToolHelper::ShowCtrl(m_pCancel, bCancel);
    CUIToolHelper::ShowCtrl(m_pRecharge, bRecharge);
    CUIToolHelper::ShowCtrl(m_pVip, bVip);
}

void CThewNoEnoughUI::CentreConfirm()
{
    if (m_pConfirm == nullptr || m_pRecharge == nullptr || m_pCancel == nullptr)
        return;
    // Puts confirm halfway between the other two buttons: with recharge at x 100 and cancel at x
    // 300 it lands at 200. It is used by the modes where confirm is the only button.
    m_pConfirm->setPosition(engine::Vec2((m_pRecharge->getPositionX() + m_pCancel->getPositionX()) / 2.0f,
                                         m_pCancel->getPositionY()));
}

void CThewNoEnoughUI::OnShowPanel()
{
    // Confirm and recharge share one place, as no mode shows them together. Resetting the position
    // on each show also undoes a CentreConfirm left by an earlier mode.
    if (m_pConfirm != nullptr && m_pRecharge != nullptr)
        m_pConfirm->setPosition(m_pRecharge->getPosition());
    // Some modes write only the top label, so rich text from the previous mode has to be cleared
    // first.
    SetRichText("");
    switch (m_nMode)
    {
        case EDialogPromptType_BuyThew:
            ShowBuyThew();
            break;
        case EDialogPromptType_BuyReset:
        case EDialogPromptType_ResetNoRune:
        case EDialogPromptType_ResetUsedUpVip:
        case EDialogPromptType_ResetUsedUpTop:
            ShowReset(m_nMode);
            break;
        case EDialogPromptType_ThewNoRune:
            ShowThewNoRune();
            break;
        case EDialogPromptType_GoldUsedUpVip:
        case EDialogPromptType_GoldUsedUpTop:
            ShowGold(m_nMode);
            break;
        default:
            break;
    }
}

void CThewNoEnoughUI::ShowBuyThew()
{
    const CThewBuyParam* pVip = VipRow(Slot(CDynamicData::SLOT_VIP_LEVEL));
    if (pVip == nullptr)
        return;
    // What is left is the VIP level's allowance less the purchases made: 5 allowed and 2 made
    // leave 3. Below 1 the dialog turns into the limit notice.
    const int nLeft = pVip->GetBuyCount() - Slot(CDynamicData::SLOT_THEW_BUY);
    SetBottom(Text(TEXT_COUNT_LEFT, {nLeft}));
    if (nLeft < 1)
    {
        ShowBuyThewLimit();
        return;
    }
    int nPrice = 0;
    // The price is that of the coming purchase, so the count made plus one: after 2 purchases it
    // asks for the third. Without a price the offer is not drawn.
    if (!pVip->GetCostRune(Slot(CDynamicData::SLOT_THEW_BUY) + 1, nPrice))
        return;
    SetRichText(Text(TEXT_BUY_THEW, {nPrice, pVip->GetThewPerBuy()}));
    CUIToolHelper::ShowCtrl(m_pTop, false);
    CUIToolHelper::ShowCtrl(m_pConfirm, true);
    CUIToolHelper::ShowCtrl(m_pCancel, true);
    CUIToolHelper::ShowCtrl(m_pRecharge, false);
}

void CThewNoEnoughUI::ShowBuyThewLimit()
{
    // The notice names the allowance of the next VIP level and swaps confirm for recharge.
    // ConfirmBuyThew also comes here when the limit turns out to be reached at the touch.
    const CThewBuyParam* pNext = VipRow(Slot(CDynamicData::SLOT_VIP_LEVEL) + 1);
    if (pNext == nullptr)
        return;
    SetRichText(Text(TEXT_BUY_THEW_LIMIT, {pNext->GetBuyCount()}));
    CUIToolHelper::ShowCtrl(m_pConfirm, false);
    CUIToolHelper::ShowCtrl(m_pCancel, true);
    CUIToolHelper::ShowCtrl(m_pRecharge, true);
}

void CThewNoEnoughUI::ShowReset(int nMode)
{
    const int nVip = Slot(CDynamicData::SLOT_VIP_LEVEL);
    const int nResets = Slot(CDynamicData::SLOT_FUBEN_RESET_BUY);
    const CThewBuyParam* pVip = VipRow(nVip);
    if (pVip != nullptr)
        SetBottom(Text(TEXT_COUNT_LEFT, {pVip->GetSceneReset() - nResets}));
    switch (nMode)
    {
        case EDialogPromptType_BuyReset:
        {
            // The price rows are keyed by the number of the purchase: with 2 resets bought, row 3
            // applies. ConfirmReset checks the runes against the same row.
            const CGoldConsumeParam* pPrice = FindRecord<CGoldConsumeParam>(TABLE_GOLD_CONSUME, nResets + 1);
            SetTop(Text(TEXT_RESET_PRICE, {pPrice != nullptr ? pPrice->GetResetPrice() : 0}));
            ShowButtons(true, true, false, false);
            break;
        }
        case EDialogPromptType_ResetNoRune:
            SetRichText(Text(TEXT_RUNE_SHORT));
            CUIToolHelper::ShowCtrl(m_pTop, false);
            ShowButtons(false, true, true, false);
            break;
        case EDialogPromptType_ResetUsedUpVip:
        {
            const CThewBuyParam* pNext = VipRow(nVip + 1);
            // Tells how many more resets the next VIP level would give today's count: an allowance
            // of 5 with 3 already bought shows 2.
            SetRichText(
                Text(TEXT_RESET_NEXT_VIP, {(pNext != nullptr ? pNext->GetSceneReset() : 0) - nResets}));
            CUIToolHelper::ShowCtrl(m_pTop, false);
            CUIToolHelper::ShowCtrl(m_pConfirm, false);
            CUIToolHelper::ShowCtrl(m_pCancel, true);
            CUIToolHelper::ShowCtrl(m_pVip, true);
            break;
        }
        default:
            // OnShowPanel sends only ResetUsedUpTop here: there is no higher level to offer, so a
            // single centred confirm closes the notice.
            SetTop(Text(TEXT_RESET_TOP));
            CentreConfirm();
            ShowButtons(true, false, false, false);
            break;
    }
}

void CThewNoEnoughUI::ShowThewNoRune()
{
    SetRichText(Text(TEXT_RUNE_SHORT));
    CUIToolHelper::ShowCtrl(m_pTop, false);
    const CThewBuyParam* pVip = VipRow(Slot(CDynamicData::SLOT_VIP_LEVEL));
    if (pVip == nullptr)
        return;
    // The remaining count is written only when there is one, so the line never shows zero or less.
    if (Slot(CDynamicData::SLOT_THEW_BUY) < pVip->GetBuyCount())
        SetBottom(Text(TEXT_COUNT_LEFT, {pVip->GetBuyCount() - Slot(CDynamicData::SLOT_THEW_BUY)}));
    CUIToolHelper::ShowCtrl(m_pConfirm, false);
    CUIToolHelper::ShowCtrl(m_pCancel, true);
    CUIToolHelper::ShowCtrl(m_pRecharge, true);
}

void CThewNoEnoughUI::ShowGold(int nMode)
{
    const int nVip = Slot(CDynamicData::SLOT_VIP_LEVEL);
    const CThewBuyParam* pVip = VipRow(nVip);
    if (nMode == EDialogPromptType_GoldUsedUpVip)
    {
        // The text names the next VIP level and its number of gold purchases, and is left out when
        // the table has no such level.
        if (const CThewBuyParam* pNext = VipRow(nVip + 1))
            SetTop(Text(TEXT_GOLD_NEXT_VIP, {nVip + 1, pNext->GetBuyMoneyNum()}));
        CUIToolHelper::ShowCtrl(m_pConfirm, false);
        CUIToolHelper::ShowCtrl(m_pRecharge, false);
        CUIToolHelper::ShowCtrl(m_pVip, true);
    }
    else
    {
        SetTop(Text(TEXT_GOLD_TOP));
        CentreConfirm();
        ShowButtons(true, false, false, false);
    }
    // The -1 stands for a missing VIP row, so the check below skips the line both then and when
    // more was bought than the level allows.
    const int nLeft = pVip != nullptr ? pVip->GetBuyMoneyNum() - Slot(CDynamicData::SLOT_GOLD_BUY) : -1;
    if (nLeft >= 0)
        SetBottom(Text(TEXT_GOLD_LEFT, {nLeft}));
}

void CThewNoEnoughUI::SwitchMode(EDialogPromptType eType)
{
    // The manager's prompt type and m_nMode are set together so that they agree, and the direct
    // OnShowPanel call redraws the dialog without closing it.
    if (Screens() != nullptr)
        Screens()->SetDialogPromptType(eType);
    m_nMode = eType;
    OnShowPanel();
}

void CThewNoEnoughUI::ConfirmBuyThew()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    const CDynamicData* pData = pPlayer->GetDynamicData();
    const PlayerLevelParam* pLevel = FindRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, pData->GetCurLevel());
    const CThewBuyParam* pVip = VipRow(pData->GetSlot(CDynamicData::SLOT_VIP_LEVEL));
    // With thew already at or above the maximum for the player's level, the touch buys nothing.
    if (pLevel == nullptr || pVip == nullptr || pData->GetCurThew() >= pLevel->GetMaxThew())
        return;
    // Limit, price and runes are read again at the touch, since the values may have changed after
    // the dialog was drawn. The request goes out only when all of them pass.
    const int n = pData->GetSlot(CDynamicData::SLOT_THEW_BUY) + 1;
    if (n > pVip->GetBuyCount())
    {
        ShowBuyThewLimit();
        return;
    }
    int nPrice = 0;
    if (!pVip->GetCostRune(n, nPrice))
        return;
    if (pData->GetSlot(CDynamicData::SLOT_RUNE) < nPrice)
    {
        // Too few runes: the same dialog becomes the shortage prompt with its recharge button.
        // Having exactly the price is enough to buy.
        SwitchMode(EDialogPromptType_ThewNoRune);
        return;
    }
    CCommondSend::BuyThew();
}

void CThewNoEnoughUI::ConfirmReset()
{
    const CGoldConsumeParam* pPrice =
        FindRecord<CGoldConsumeParam>(TABLE_GOLD_CONSUME, Slot(CDynamicData::SLOT_FUBEN_RESET_BUY) + 1);
    if (pPrice == nullptr)
        return;
    if (Slot(CDynamicData::SLOT_RUNE) < pPrice->GetResetPrice())
    {
        SwitchMode(EDialogPromptType_ResetNoRune);
        return;
    }
    SetRichText("");
    // The dialog closes before the request is sent, whereas ConfirmBuyThew leaves it open.
    Hide();
    CCommondSend::ResetFubenTimes();
}

void CThewNoEnoughUI::Hide()
{
    HidePanelDirect(EUIType_ThewNoEnoughUI);
}

void CThewNoEnoughUI::OnConfirm(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    switch (m_nMode)
    {
        case EDialogPromptType_BuyThew:
            ConfirmBuyThew();
            break;
        case EDialogPromptType_BuyReset:
            ConfirmReset();
            break;
        // The two used-up notices have nothing to buy, so confirm only closes them. The modes left
        // to the default hide the confirm button.
        case EDialogPromptType_ResetUsedUpTop:
            SetRichText("");
            Hide();
            break;
        case EDialogPromptType_GoldUsedUpTop:
            Hide();
            break;
        default:
            break;
    }
}

void CThewNoEnoughUI::OnCancel(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    SetRichText("");
    Hide();
}

void CThewNoEnoughUI::OnRecharge(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    SetRichText("");
    Hide();
    // These two panels are closed along with the dialog before the recharge screen is shown, so
    // neither is left open behind it.
    HidePanelDirect(EUIType_ArenaConfirmUI);
    HidePanelDirect(EUIType_MopUpUI);
    if (Screens() != nullptr)
        Screens()->ShowPanel(EUIType_RechargeUI);
}

void CThewNoEnoughUI::OnVip(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    Hide();
    // The gold panel is closed as well before the player is taken to the VIP screen.
    HidePanelDirect(EUIType_TouchGoldUI);
    if (Screens() != nullptr)
        Screens()->ShowPanel(EUIType_VipUI);
}
