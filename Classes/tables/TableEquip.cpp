/*
 * Builds one equipment record from each row with a positive id. Plain cells are copied straight
 * across, while the two material cells are split on "&" and then on "|".
 */
#include "tables/TableEquip.h"

#include <array>
#include <string>
#include <vector>

#include "Support/Utility.h"
#include "tables/EquipParam.h"

CTableBaseInfo* CTableEquip::ReadRow()
{
    int nId = GetInt("id");
    if (nId <= 0)
        return nullptr;
    CEquipParam* pEquip = new CEquipParam();
    pEquip->SetId(nId);
    pEquip->SetPart(GetInt("parts"));
    pEquip->SetName(GetView("name"));
    pEquip->SetSourceId(GetInt("needsource"));
    pEquip->SetNeedLevel(GetInt("needlv"));
    pEquip->SetQuality(GetInt("quality"));
    pEquip->SetIcon(GetView("imgae"));
    pEquip->SetDesc(GetView("explain"));
    pEquip->SetSellPrice(GetInt("sell"));
    pEquip->SetNextId(GetInt("nextid"));
    pEquip->SetItemSource(GetString("origin"));

    // The advance materials end up in one flat list: "101|2&102|5" becomes 101, 2, 102, 5, and the
    // "&" borders are lost.
    std::vector<std::string> vParts;
    std::vector<std::string> vPieces;
    std::vector<int> vAdvance;
    SplitString(GetString("stuff"), vParts, '&');
    for (const std::string& strPart : vParts)
    {
        SplitString(strPart, vPieces, '|');
        for (const std::string& strPiece : vPieces)
            vAdvance.push_back(xStrToInt(strPiece.c_str()));
    }
    pEquip->SetAdvanceStuff(vAdvance);

    pEquip->SetGrowthId(GetInt("parttype"));
    pEquip->SetNeedMoney(GetInt("needmoney"));
    const size_t N = CEquipParam::DATA_COLUMN_COUNT;
    // Built once, on the first row, and kept for later ones; index n - 1 belongs to column n.
    static const std::array<std::string, N> s_aData = NumberedNames<N>("data");
    for (int n = 1; n <= CEquipParam::DATA_COLUMN_COUNT; ++n)
        pEquip->SetEquipPropValue(CEquipParam::GetDataColumnProp(n), GetFloat(s_aData[n - 1].c_str()));

    SplitString(GetString("stuff2"), vParts, '&');
    for (const std::string& strPart : vParts)
    {
        SplitString(strPart, vPieces, '|');
        // Unlike above, a part must have exactly two pieces: "7|3" is pushed as 7 and 3, a lone
        // "7" is skipped.
        if (vPieces.size() == 2)
            pEquip->PushStuff(StringToInt(vPieces[0]), StringToInt(vPieces[1]));
    }
    pEquip->SetComposeMoney(GetInt("needmoney2"));
    pEquip->SetNameQuality(GetInt("namequality"));
    return pEquip;
}
