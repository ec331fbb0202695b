/*
 * Builds one notice per row with a positive id; other rows yield null.
 */
#include "tables/TableNotice.h"

#include "tables/Notice.h"

CTableBaseInfo* CTableNotice::ReadRow()
{
    int nId = GetInt("Id");
    if (nId <= 0)
        return nullptr;
    CNotice* pInfo = new CNotice();
    pInfo->SetId(nId);
    pInfo->SetInfo(GetView("Info"));
    pInfo->SetMoveTime(GetFloat("MoveTime"));
    pInfo->SetMoveOffset(GetInt("MoveOffset"));
    // The type has no column of its own name: it comes from "ChannelID".
    pInfo->SetType(GetInt("ChannelID"));
    pInfo->SetStillTime(GetFloat("StillTime"));
    return pInfo;
}
