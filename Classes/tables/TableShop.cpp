/*
 * Builds a shop record from a row, including its list of column ids, and yields null when the id
 * is below 1.
 */
#include "tables/TableShop.h"

#include <string>
#include <vector>

#include "Support/Utility.h"
#include "tables/Shop.h"

CTableBaseInfo* CTableShop::ReadRow()
{
    int nId = GetInt("shopid");
    if (nId < 1)
        return nullptr;
    CShop* pInfo = new CShop();
    pInfo->SetId(nId);
    pInfo->SetName(GetView("shopname"));
    // A cell of "3|7" adds the field ids 3 and 7, in that order.
    std::vector<std::string> vPieces;
    SplitString(GetString("column"), vPieces, '|');
    for (const std::string& strPiece : vPieces)
        pInfo->AddFieldId(StringToInt(strPiece));
    pInfo->SetTipId(GetInt("TipId"));
    pInfo->SetCurrencyType(GetInt("Currency"));
    pInfo->SetInitMoney(GetInt("InitMoney"));
    pInfo->SetAddMoney(GetInt("AddMoney"));
    // This setter and the next read columns named unlike them.
    pInfo->SetBuyMoneyType(GetInt("Currencyshow"));
    pInfo->SetBuyMoney(GetInt("Pieceid"));
    return pInfo;
}
