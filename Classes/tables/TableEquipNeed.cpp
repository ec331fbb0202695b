/*
 * Makes one record per row, keyed by the level itself; levels below 1 give none.
 */
#include "tables/TableEquipNeed.h"

#include "tables/EquipNeed.h"

CTableBaseInfo* TableEquipNeed::ReadRow()
{
    int nLevel = GetInt("lv");
    if (nLevel < 1)
        return nullptr;
    CEquipNeed* pInfo = new CEquipNeed();
    pInfo->SetId(nLevel);
    pInfo->SetLevelUpNeedMoney(GetInt("needmoney"));
    return pInfo;
}
