/*
 * Builds one shop entry from a row, or yields null for an id of 0 or below.
 */
#include "tables/TableShopParam.h"

#include "tables/ShopParam.h"

CTableBaseInfo* CTableShopParam::ReadRow()
{
    int nId = GetInt("id");
    if (nId <= 0)
        return nullptr;
    CShopParam* pInfo = new CShopParam();
    pInfo->SetId(nId);
    pInfo->SetItemId(static_cast<unsigned int>(GetInt("itemid")));
    pInfo->SetCardId(static_cast<unsigned int>(GetInt("cardid")));
    // The cell holds the enum's numeric value, so renumbering ECurrencyType changes what existing
    // rows mean.
    pInfo->SetCurrencyType(static_cast<ECurrencyType>(GetInt("coin")));
    pInfo->SetPrice(static_cast<unsigned int>(GetInt("coinnum")));
    // Column and setter names part here: viewlevel gives the level limit, invisiblelevel the level
    // maximum.
    pInfo->SetLevelLimit(static_cast<unsigned int>(GetInt("viewlevel")));
    pInfo->SetLevelMax(static_cast<unsigned int>(GetInt("invisiblelevel")));
    pInfo->SetCount(static_cast<unsigned int>(GetInt("itemnum")));
    pInfo->SetCostItem(static_cast<unsigned int>(GetInt("exchange")));
    pInfo->SetWidget(static_cast<unsigned int>(GetInt("widget")));
    return pInfo;
}
