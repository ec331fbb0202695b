/*
 * Copies one tutorial step per row into a record keyed by "Id"; an id of 0 or below yields null
 * before anything is allocated.
 */
#include "tables/TableNewbie.h"

#include "tables/NewbieInfo.h"

CTableBaseInfo* CTableNewbie::ReadRow()
{
    int nId = GetInt("Id");
    if (nId <= 0)
        return nullptr;
    CNewbieInfo* pInfo = new CNewbieInfo();
    pInfo->SetId(nId);
    pInfo->SetNewbieType(GetInt("Type"));
    pInfo->SetContion(GetInt("Condition"));
    pInfo->SetPanelId(GetInt("PanelId"));
    pInfo->SetFindType(GetInt("FindType"));
    pInfo->SetFindParam(GetView("FindParam"));
    pInfo->SetServerVerify(GetBool("ServerVerify"));
    pInfo->SetEndGuidOff(GetBool("GuidOff"));
    pInfo->SetParam(GetView("Param"));
    pInfo->SetNextStep(GetInt("NextStep"));
    pInfo->SetSpecialStep(GetBool("SpecialStep"));
    // The cell is read as a flag but stored as a number, so it ends as exactly 1 or 0, whatever
    // number the file holds.
    pInfo->SetCompleteEvent(GetBool("CompleteEvent") ? 1 : 0);
    pInfo->SetDelayTime(GetFloat("Delay"));
    pInfo->SetInterruptJump(GetInt("InterruptJump"));
    pInfo->SetCompleteContion(GetInt("CompleteContion"));
    pInfo->SetGroupId(GetInt("Group"));
    pInfo->SetGroupPriority(GetInt("Priority"));
    return pInfo;
}
