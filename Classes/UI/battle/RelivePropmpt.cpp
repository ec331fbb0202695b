/*
 * Offers the paid revive through the yes/no helper and turns the player's answer into a revive
 * request or the lost-fight procedure.
 */
#include "UI/battle/RelivePropmpt.h"

#include "Support/FormatArg.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "battle/BattleMgr.h"
#include "battle/BattleSend.h"
#include "game/GameLogicMgr.h"

void CRelivePropmpt::Show(int nCost, int nRune)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CMsgYesNoHelper* pHelper = pLogic != nullptr ? pLogic->GetMsgYesNoHelper() : nullptr;
    if (pHelper == nullptr)
        return;
    // Holding exactly the cost is enough: cost 5 with rune 5 gives text 149, with rune 4 text 150.
    const bool bEnough = nRune >= nCost;
    CRelivePropmpt* pPrompt = Create(std::string());
    pPrompt->PromptParam(bEnough ? TEXT_RELIVE : TEXT_RELIVE_SHORT, CFormatArgs{nCost, nRune});
    pHelper->PromptInfo(pPrompt);
    // Set for both outcomes, so the button's state follows this prompt's own check.
    pHelper->SetConfirmBtnEnable(bEnough);
}

void CRelivePropmpt::OnClickConfirBtn()
{
    CBattleSend::SendRelive();
}

void CRelivePropmpt::OnClickCancleBtn()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetBattleMgr() != nullptr)
        pLogic->GetBattleMgr()->BattleFailedProc();
}
