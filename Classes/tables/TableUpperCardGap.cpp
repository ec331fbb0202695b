/*
 * Builds a gap record from a row; an id of 0 or below yields null.
 */
#include "tables/TableUpperCardGap.h"

#include "tables/UpperCardData.h"

CTableBaseInfo* CTableUpperCardGap::ReadRow()
{
    int nId = GetInt("id");
    if (nId <= 0)
        return nullptr;
    CUpperCardData* pInfo = new CUpperCardData();
    pInfo->SetId(nId);
    pInfo->SetGap(GetFloat("gap"));
    return pInfo;
}
