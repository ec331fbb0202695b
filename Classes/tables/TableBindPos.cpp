/*
 * Builds one CBindPos per row, skipping id 0, and parses its two position cells through ReadPoint.
 */
#include "tables/TableBindPos.h"

#include <vector>

#include "Support/Utility.h"
#include "tables/BindPos.h"

// The cell "12|-5" gives x 12 and y -5, while "12" sets x only; pieces after the second are
// ignored.
engine::Vec2 CTableBindPos::ReadPoint(const std::string& strCell)
{
    std::vector<std::string> vPieces;
    SplitString(strCell, vPieces, '|');
    engine::Vec2 pt;
    if (vPieces.size() >= 1)
        pt.x = StringToFloat(vPieces[0]);
    if (vPieces.size() >= 2)
        pt.y = StringToFloat(vPieces[1]);
    return pt;
}

CTableBaseInfo* CTableBindPos::ReadRow()
{
    int nId = GetInt("Id");
    if (nId == 0)
        return nullptr;
    CBindPos* pInfo = new CBindPos();
    pInfo->SetId(nId);
    pInfo->SetInfo(GetView("Info"));
    pInfo->SetType(GetInt("Type"));
    pInfo->SetDownToUp(ReadPoint(GetString("DownToUp")));
    pInfo->SetUpToDown(ReadPoint(GetString("UpToDown")));
    return pInfo;
}
