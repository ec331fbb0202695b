/*
 * Keys each purchase by its "buynum" cell, which must be positive, and stores its price and added
 * number.
 */
#include "tables/TablePackageData.h"

#include "tables/BuyPackageParam.h"

CTableBaseInfo* CTablePackageData::ReadRow()
{
    int nId = GetInt("buynum");
    if (nId <= 0)
        return nullptr;
    BuyPackageParam* pInfo = new BuyPackageParam();
    pInfo->SetId(nId);
    pInfo->SetPrice(GetInt("gold"));
    pInfo->SetAddNum(GetInt("addnum"));
    return pInfo;
}
