/*
 * Builds the exp record of one level; level 0 is valid, a negative level yields null.
 */
#include "tables/TableTaskExp.h"

#include "tables/TaskExpData.h"

CTableBaseInfo* CTableTaskExp::ReadRow()
{
    int nLevel = GetInt("level");
    if (nLevel < 0)
        return nullptr;
    CTaskExpData* pInfo = new CTaskExpData();
    pInfo->SetId(nLevel);
    pInfo->SetExp(GetInt("exp"));
    return pInfo;
}
