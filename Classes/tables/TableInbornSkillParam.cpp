/*
 * Builds one talent record per row in one of two shapes, chosen by the "trigger" column. An active
 * talent reads up to seven attribute entries, a passive one a single cell of ratios, and the
 * columns of the other shape are not read.
 */
#include "tables/TableInbornSkillParam.h"

#include <string>
#include <vector>

#include "Support/Utility.h"
#include "tables/InbornSkillParam.h"

CTableBaseInfo* CTableInbornSkillParam::ReadRow()
{
    int nId = GetInt("talent_id");
    if (nId < 1)
        return nullptr;
    CInbornSkillParam* pTalent = new CInbornSkillParam();
    pTalent->SetId(nId);
    pTalent->SetActive(GetInt("trigger") != 0);
    pTalent->SetEffect(GetInt("effect"));
    pTalent->SetEffectPoint(GetInt("effectpoint"));
    pTalent->SetTips(GetView("tips"));
    pTalent->SetName(GetView("name"));
    std::vector<std::string> vPieces;
    SplitString(GetString("prop_id"), vPieces, '|');
    std::vector<int> vProp;
    for (const std::string& strPiece : vPieces)
        vProp.push_back(xStrToInt(strPiece.c_str()));
    pTalent->SetPropID(vProp);
    if (pTalent->IsActive())
    {
        for (int i = 1; i <= 7; ++i)
        {
            std::string strI = std::to_string(i);
            int nAttr = GetInt("select_attributes" + strI);
            // An unused entry is passed over without ending the loop, so the entries after a gap
            // still count.
            if (nAttr == 0)
                continue;
            SplitString(GetString("prop_value" + strI), vPieces, '&');
            // "0.3&2" gives the attribute 0.3 and 2; a cell without exactly two pieces leaves it
            // unset.
            if (vPieces.size() == 2)
                pTalent->SetSelectRatioParam(nAttr, xStrToFloat(vPieces[0].c_str()),
                                             xStrToInt(vPieces[1].c_str()));
        }
        return pTalent;
    }
    // The cell is cut at "&" first: "0.1|0.2&3" gives the ratios 0.1 and 0.2 with the number 3.
    SplitString(GetString("passive_attributes"), vPieces, '&');
    if (vPieces.size() == 2)
    {
        std::vector<std::string> vRatioText;
        SplitString(vPieces[0], vRatioText, '|');
        std::vector<float> vRatio;
        for (const std::string& strRatio : vRatioText)
            vRatio.push_back(xStrToFloat(strRatio.c_str()));
        pTalent->SetPassiveRatioParam(vRatio, xStrToInt(vPieces[1].c_str()));
    }
    return pTalent;
}
