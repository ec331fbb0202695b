/*
 * Builds the record of one shop column with its item ids; a row whose id is below 1 yields null.
 */
#include "tables/TableShopField.h"

#include <string>
#include <vector>

#include "Support/Utility.h"
#include "tables/ShopField.h"

CTableBaseInfo* CTableShopField::ReadRow()
{
    int nId = GetInt("columnid");
    if (nId < 1)
        return nullptr;
    CShopField* pInfo = new CShopField();
    pInfo->SetId(nId);
    pInfo->SetName(GetView("name"));
    // An item cell of "12|15" adds 12, then 15.
    std::vector<std::string> vPieces;
    SplitString(GetString("item"), vPieces, '|');
    for (const std::string& strPiece : vPieces)
        pInfo->AddFieldId(StringToInt(strPiece));
    return pInfo;
}
