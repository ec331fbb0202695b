/*
 * Builds the rule record of one skill from a table row. ReadRow copies the single columns, then
 * reads target selection, function type and data for each element. ReadElementData picks the cell
 * format by function type, and ReadValues splits a cell into floats, for element data as well as
 * for target ranges.
 */
#include "tables/TableSkillParam.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Support/FxSepReader.h"
#include "Support/Utility.h"
#include "tables/SkillParam.h"

namespace
{

// Function type whose data cell lists property changes rather than values.
const int FUNC_CHANGE_PROP = 7;

// Reads the current item, then moves on with SepAdd; without that step the loop would not end.
std::vector<float> ReadValues(const std::string& strCell, char cSeparator)
{
    std::vector<float> vValues;
    CFxSepReader reader(strCell.c_str(), cSeparator);
    while (!reader.SepEnd())
    {
        vValues.push_back(xStrToFloat(reader.GetCurItem()));
        reader.SepAdd();
    }
    return vValues;
}

// strCell is taken by value because type 3 rewrites it in place.
void ReadElementData(CSkillParam* pSkill, int nElement, int nFuncType, std::string strCell)
{
    if (nFuncType == FUNC_CHANGE_PROP)
    {
        std::vector<int> vProp;
        std::vector<float> vOdds;
        std::vector<std::string> vPairs;
        SplitString(strCell, vPairs, '&');
        for (const std::string& strPair : vPairs)
        {
            std::vector<std::string> vPieces;
            SplitString(strPair, vPieces, '|');
            // A pair without exactly two pieces is dropped whole, so vProp and vOdds stay equally
            // long and match by index.
            if (vPieces.size() != 2)
                continue;
            vProp.push_back(xStrToInt(vPieces[0].c_str()));
            // Scaled by 100: the pair "4|0.25" gives property 4 and the value 25.
            vOdds.push_back(xStrToFloat(vPieces[1].c_str()) * 100.0f);
        }
        pSkill->AddChangePropData(nElement, vProp, vOdds);
        return;
    }
    // The separator depends on the type: 5 splits at '&', 3 accepts both signs because '&' is
    // turned into '|' first, and the rest split at '|'. For type 3, "10&20|30" gives 10, 20 and
    // 30.
    char cSeparator = '|';
    if (nFuncType == 5)
        cSeparator = '&';
    else if (nFuncType == 3)
        std::replace(strCell.begin(), strCell.end(), '&', '|');
    pSkill->AddFuncProp(nElement, nFuncType, ReadValues(strCell, cSeparator));
}

} // namespace

CTableBaseInfo* CTableSkillParam::ReadRow()
{
    int nId = GetInt("ID");
    if (nId < 1)
        return nullptr;
    CSkillParam* pSkill = new CSkillParam();
    pSkill->SetId(nId);
    pSkill->SetLevel(GetInt("level"));
    pSkill->SetSkillEffectId(GetInt("skilleffectid"));
    pSkill->SetPerfectEffect(GetInt("perfecteffect"));
    pSkill->SetNeedAnger(GetInt("needanger"));
    pSkill->SetName(GetView("name"));
    pSkill->SetTips(GetView("tips"));
    pSkill->SetAnswerRelease(GetInt("answerrelease") != 0);
    pSkill->SetDoubleHitTimes(GetInt("DoubleHitNum"));
    pSkill->SetDoubleHitTime(GetFloat("DoubleHitTime"));
    const size_t N = CSkillParam::ELEMENT_COUNT;
    static const std::array<std::string, N> s_aCamp = NumberedNames<N>("camp");
    static const std::array<std::string, N> s_aNum = NumberedNames<N>("num");
    static const std::array<std::string, N> s_aEffect = NumberedNames<N>("effect");
    static const std::array<std::string, N> s_aData = NumberedNames<N>("date");
    static const std::array<std::string, N> s_aTarget = NumberedNames<N>("target");
    for (int nElement = 0; nElement < CSkillParam::ELEMENT_COUNT; ++nElement)
    {
        const size_t i = static_cast<size_t>(nElement);
        pSkill->SetSelectCamp(nElement, GetInt(s_aCamp[i].c_str()));
        pSkill->SetSelectNum(nElement, GetInt(s_aNum[i].c_str()));
        // Read before the data cell because the type decides how that cell is parsed.
        int nFuncType = GetInt(s_aEffect[i].c_str());
        ReadElementData(pSkill, nElement, nFuncType, GetString(s_aData[i].c_str()));
        std::vector<int> vRange;
        // The targets pass through float, and the cast drops any fraction: 2.9 becomes 2.
        for (float fTarget : ReadValues(GetString(s_aTarget[i].c_str()), '|'))
            vRange.push_back(static_cast<int>(fTarget));
        pSkill->SetSelectRange(nElement, vRange);
    }
    return pSkill;
}
