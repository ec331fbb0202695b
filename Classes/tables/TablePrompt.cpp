/*
 * Builds one tip per row with a positive id, reading the times as floats and the offset as a whole
 * number.
 */
#include "tables/TablePrompt.h"

#include "tables/Prompt.h"

CTableBaseInfo* CTablePrompt::ReadRow()
{
    int nId = GetInt("Id");
    if (nId <= 0)
        return nullptr;
    CPrompt* pInfo = new CPrompt();
    pInfo->SetId(nId);
    pInfo->SetInfo(GetView("Info"));
    pInfo->SetPromptTime(GetFloat("PromptTime"));
    pInfo->SetFadeTime(GetFloat("FadeTime"));
    pInfo->SetMoveTime(GetFloat("MoveTime"));
    pInfo->SetMoveOffset(GetInt("MoveOffset"));
    // The type is taken from "ChannelID".
    pInfo->SetType(GetInt("ChannelID"));
    pInfo->SetStillTime(GetFloat("StillTime"));
    return pInfo;
}
