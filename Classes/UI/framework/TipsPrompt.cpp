/*
 * Creates the hint box and fills its text through PromptTips before returning it.
 */
#include "UI/framework/TipsPrompt.h"

CTipsPrompt* CTipsPrompt::Create(int nTextId, const std::string& strText)
{
    CTipsPrompt* pPrompt = Create(std::string());
    pPrompt->PromptTips(nTextId, strText);
    return pPrompt;
}
