/*
 * Builds one counter type from a row, with its related types; the task set stays empty here.
 */
#include "tables/TableTaskCountType.h"

#include <string>
#include <vector>

#include "Support/Utility.h"
#include "tables/TaskCountTypeData.h"

CTableBaseInfo* CTableTaskCountType::ReadRow()
{
    int nId = GetInt("ID");
    if (nId < 1)
        return nullptr;
    CTaskCountTypeData* pInfo = new CTaskCountTypeData();
    pInfo->SetId(nId);
    pInfo->SetClearType(GetInt("cleartype"));
    std::vector<std::string> vPieces;
    SplitString(GetString("relative"), vPieces, '|');
    for (const std::string& strPiece : vPieces)
    {
        int nType = StringToInt(strPiece);
        // 0 is a valid type and negatives are dropped: "0|4|-1|4" leaves 0 and 4, as the set
        // ignores duplicates.
        if (nType >= 0)
            pInfo->AddRelative(nType);
    }
    return pInfo;
}
