/*
 * Fills the continue offer with damage, prices and continues left, and turns its three buttons
 * into requests sent through CArenaSend. OnShowPanel and both pay handlers fetch the tournament
 * row anew through CurrentFinal, so a missing player or row makes them do nothing. The pay
 * handlers compare the player's balance with the row's price, then hide the panel and send; no
 * balance is changed here. Quitting needs only the player, not the row.
 */
#include "UI/arena/FinalContinueUI.h"

#include <cstdint>
#include <string>

#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "arena/ArenaSend.h"
#include "arena/FinalMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/DynamicData.h"
#include "tables/FinalData.h"
#include "tables/TableDataMgr.h"

namespace
{
const int TAG_CUR_HURT = 75;
const int TAG_TOTAL_HURT = 76;
const int TAG_PRICE = 78;
const int TAG_CONTINUE_NUM = 80;
const int TAG_RUNE = 30;
const int TAG_GOLD = 31;
const int TAG_EXIT = 55;
const int TEXT_PRICE = 95;
// The argument of SendFinalContinue that says which currency pays: 0 for rune, 1 for gold.
const int PAY_RUNE = 0;
const int PAY_GOLD = 1;

// The row of the player's current tournament, read at the moment of use.
const CFinalData* CurrentFinal()
{
    CPlayer* pPlayer = ThePlayer();
    return pPlayer != nullptr ? FindRecord<CFinalData>(TABLE_FINAL, pPlayer->GetFinalMgr()->GetFinalId())
                              : nullptr;
}

void Prompt(EPrompt eId)
{
    if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
        Logic()->GetPromptHelper()->PromptInfo(eId);
}
} // namespace

bool CFinalContinueUI::DoDataExchange()
{
    BindCtrl(m_pCurHurt, TAG_CUR_HURT);
    BindCtrl(m_pTotalHurt, TAG_TOTAL_HURT);
    BindCtrl(m_pPrice, TAG_PRICE);
    BindCtrl(m_pContinueNum, TAG_CONTINUE_NUM);
    BindCtrl(m_pRune, TAG_RUNE);
    BindCtrl(m_pGold, TAG_GOLD);
    BindCtrl(m_pExit, TAG_EXIT);
    return true;
}

bool CFinalContinueUI::DoEventAdd()
{
    return AddTouchEvents<CFinalContinueUI>({{m_pRune, &CFinalContinueUI::_RuneChallenge},
                                             {m_pGold, &CFinalContinueUI::_MoneyChallenge},
                                             {m_pExit, &CFinalContinueUI::_Exit}});
}

void CFinalContinueUI::OnShowPanel()
{
    const CFinalData* pRow = CurrentFinal();
    if (pRow == nullptr)
        return;
    // ThePlayer() needs no check of its own here, because CurrentFinal returns null without a
    // player.
    const CFinalMgr* pFinal = ThePlayer()->GetFinalMgr();
    CUIToolHelper::SetCtrlText(m_pCurHurt, std::to_string(pFinal->m_nCurHurt));
    CUIToolHelper::SetCtrlText(m_pTotalHurt, std::to_string(pFinal->m_nTotalHurt));
    const std::string strFormat = Tables() != nullptr ? Tables()->GetConfigText(TEXT_PRICE) : std::string();
    // The rune price is the first format argument and the gold price the second, so the configured
    // text has to use them in that order.
    CUIToolHelper::SetCtrlText(
        m_pPrice, CTextFormat::Format(strFormat, {pRow->GetContinueRune(), pRow->GetContinueMoney()}));
    CUIToolHelper::SetCtrlText(m_pContinueNum, std::to_string(pFinal->m_nContinueNum));
}

void CFinalContinueUI::_RuneChallenge(engine::Ref*, engine::TouchEventType eType)
{
    const CFinalData* pRow = CurrentFinal();
    if (!IsTouchEnded(eType) || pRow == nullptr)
        return;
    // A balance equal to the price is enough: 50 rune pays a price of 50, while 49 brings the
    // prompt and leaves the panel open.
    if (ThePlayer()->GetDynamicData()->GetRune() < pRow->GetContinueRune())
    {
        Prompt(EPrompt_TourContinueRune);
        return;
    }
    HidePanelDirect(EUIType_FinalContinueUI);
    CArenaSend::SendFinalContinue(PAY_RUNE);
}

void CFinalContinueUI::_MoneyChallenge(engine::Ref*, engine::TouchEventType eType)
{
    const CFinalData* pRow = CurrentFinal();
    if (!IsTouchEnded(eType) || pRow == nullptr)
        return;
    const int64_t nPrice = pRow->GetContinueMoney();
    // The sign is tested before the cast, because a price of -1 would turn into the largest 64-bit
    // value and no balance could meet it. A price of zero or less skips the balance check.
    if (nPrice > 0 && ThePlayer()->GetDynamicData()->GetGold() < static_cast<uint64_t>(nPrice))
    {
        Prompt(EPrompt_GoldShort);
        return;
    }
    HidePanelDirect(EUIType_FinalContinueUI);
    CArenaSend::SendFinalContinue(PAY_GOLD);
}

void CFinalContinueUI::_Exit(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    if (!IsTouchEnded(eType) || pPlayer == nullptr)
        return;
    HidePanelDirect(EUIType_FinalContinueUI);
    // The stand screen is closed only if it is found; the failure is sent either way, with this
    // fight's damage.
    if (CStandUI* pStand = CUIManager::FindScreen<CStandUI>(EUIType_StandUI))
        pStand->CloseStandUI();
    CArenaSend::SendFinalFail(pPlayer->GetFinalMgr()->m_nCurHurt);
}
