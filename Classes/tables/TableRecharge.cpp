/*
 * Reads recharge packs and notes the pack of each store product id while loading, so
 * GetTableRechargeId needs no scan of the records.
 */
#include "tables/TableRecharge.h"

#include "tables/RechargeInfo.h"

CTableBaseInfo* CTableRecharge::ReadRow()
{
    int nId = GetInt("packsid");
    // Unlike a test for 0 or below, this lets a pack with id 0 through.
    if (nId < 0)
        return nullptr;
    CRechargeInfo* pInfo = new CRechargeInfo();
    pInfo->SetId(nId);
    pInfo->SetName(GetView("packsname"));
    pInfo->SetPrice(GetInt("cost"));
    pInfo->SetImage(GetView("packsicon"));
    pInfo->SetRecommend(GetBool("recommend"));
    pInfo->SetDesc(GetView("packsinfor"));
    pInfo->SetRune(GetInt("getdiamond"));
    pInfo->SetDayRune(GetInt("extradiamond"));
    pInfo->SetDayCount(GetInt("diamondnum"));
    pInfo->SetVipExp(GetInt("vipexp"));
    pInfo->SetBuyCount(GetInt("buylimit"));
    pInfo->SetVisible(GetBool("Visible"));
    pInfo->SetTavruneId(GetView("tavruneid"));
    pInfo->SetDiamondShow(GetView("diamondshow"));
    pInfo->SetProductId(GetView("ProductID"));
    // emplace leaves an existing entry alone, which is what makes the first pack win when two
    // share a product id.
    m_mapProductPack.emplace(pInfo->GetProductId(), nId);
    return pInfo;
}

int CTableRecharge::GetTableRechargeId(const std::string& strProductId) const
{
    // The match is exact, including upper and lower case.
    auto it = m_mapProductPack.find(strProductId);
    return it == m_mapProductPack.end() ? 0 : it->second;
}
