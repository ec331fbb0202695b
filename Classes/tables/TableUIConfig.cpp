/*
 * Builds the record of one screen from a row, whatever its id.
 */
#include "tables/TableUIConfig.h"

#include "Support/Utility.h"
#include "tables/UIConfig.h"

CTableBaseInfo* CTableUIConfig::ReadRow()
{
    CUIConfig* pInfo = new CUIConfig();
    pInfo->SetId(GetInt("Id"));
    pInfo->SetName(GetView("Name"));
    pInfo->SetOrder(GetInt("Order"));
    // The cell's numbers keep their order: "4|9" gives 4, then 9.
    std::vector<std::string> vPieces;
    SplitString(GetString("Inside_plist"), vPieces, '|');
    std::vector<int> vPlist;
    for (const std::string& strPiece : vPieces)
        vPlist.push_back(xStrToInt(strPiece.c_str()));
    pInfo->SetInsidePlist(vPlist);
    return pInfo;
}
