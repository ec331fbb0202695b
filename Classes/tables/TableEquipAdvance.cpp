/*
 * Reads the numbered "data" columns of each row into one list of growth values per equipment
 * property.
 */
#include "tables/TableEquipAdvance.h"

#include <string>
#include <vector>

#include "Support/Utility.h"
#include "tables/EquipAdvance.h"
#include "tables/EquipParam.h"

CTableBaseInfo* TableEquipAdvance::ReadRow()
{
    int nId = GetInt("id");
    if (nId < 1)
        return nullptr;
    CEquipAdvance* pInfo = new CEquipAdvance();
    pInfo->SetId(nId);
    std::vector<std::string> vPieces;
    std::vector<float> vValues;
    for (int n = 1; n <= CEquipParam::DATA_COLUMN_COUNT; ++n)
    {
        SplitString(GetString("data" + std::to_string(n)), vPieces, '|');
        // A 0 is no band: the values after it move one band down.
        vValues.clear();
        // A cell "0.5|0|0.8" therefore leaves the list 0.5, 0.8.
        for (const std::string& strPiece : vPieces)
        {
            float fValue = xStrToFloat(strPiece.c_str());
            if (fValue != 0.0f)
                vValues.push_back(fValue);
        }
        // The same column mapping serves the equipment table, so column n means the same property
        // in both files.
        pInfo->SetPropParam(CEquipParam::GetDataColumnProp(n), vValues);
    }
    return pInfo;
}
