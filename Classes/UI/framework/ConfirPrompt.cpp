/*
 * Creates the prompt, then fills its text from a text id.
 */
#include "UI/framework/ConfirPrompt.h"

CConfirPrompt* CConfirPrompt::Create(const std::string& strTitle, int nTextId)
{
    CConfirPrompt* pPrompt = Create(strTitle);
    pPrompt->PromptParam(nTextId);
    return pPrompt;
}
