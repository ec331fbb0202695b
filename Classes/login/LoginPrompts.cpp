/*
 * Shows login feedback through two helpers of the root logic manager: a message box filled from a
 * text id with arguments, or a floating prompt chosen by id.
 */
#include "login/LoginPrompts.h"

#include <string>

#include "UI/framework/ConfirPrompt.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/PromptHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"

void ShowLoginMessage(int nTextId, const CFormatArgs& vecArgs)
{
    CGameLogicMgr* pLogic = Logic();
    CMsgYesNoHelper* pBox = pLogic != nullptr ? pLogic->GetMsgYesNoHelper() : nullptr;
    // Checked before the prompt is created, so none is built without a box to receive it.
    if (pBox == nullptr)
        return;
    CConfirPrompt* pPrompt = CConfirPrompt::Create(std::string());
    pPrompt->PromptParam(nTextId, vecArgs);
    pBox->PromptInfo(pPrompt);
}

void ShowLoginPrompt(int nPromptId)
{
    CGameLogicMgr* pLogic = Logic();
    if (pLogic != nullptr && pLogic->GetPromptHelper() != nullptr)
        pLogic->GetPromptHelper()->PromptInfo(static_cast<EPrompt>(nPromptId));
}
