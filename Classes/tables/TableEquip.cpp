#include "tables/TableEquip.h"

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
    pEquip->SetName(GetString("name"));
    pEquip->SetSourceId(GetInt("needsource"));
    pEquip->SetNeedLevel(GetInt("needlv"));
    pEquip->SetQuality(GetInt("quality"));
    pEquip->SetIcon(GetString("imgae"));
    pEquip->SetDesc(GetString("explain"));
    pEquip->SetSellPrice(GetInt("sell"));
    pEquip->SetNextId(GetInt("nextid"));
    pEquip->SetItemSource(GetString("origin"));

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
    for (int n = 1; n <= CEquipParam::DATA_COLUMN_COUNT; ++n)
        pEquip->SetEquipPropValue(CEquipParam::GetDataColumnProp(n), GetFloat("data" + std::to_string(n)));

    SplitString(GetString("stuff2"), vParts, '&');
    for (const std::string& strPart : vParts)
    {
        SplitString(strPart, vPieces, '|');
        if (vPieces.size() == 2)
            pEquip->PushStuff(StringToInt(vPieces[0]), StringToInt(vPieces[1]));
    }
    pEquip->SetComposeMoney(GetInt("needmoney2"));
    pEquip->SetNameQuality(GetInt("namequality"));
    return pEquip;
}
