/*
 * Fills the two optional parts of a skill element, each allocated on first use, so that a null
 * getter means the part was never set.
 */
#include "tables/SkillFuncParam.h"

#include "engine/MessageBox.h"

void SkillFuncParam::SetFuncData(int nFuncType, const std::vector<float>& vValues)
{
    if (m_pFuncData)
        return;
    m_pFuncData.reset(new SSkillFuncData());
    m_pFuncData->nFuncType = nFuncType;
    m_pFuncData->vValues = vValues;
}

bool SkillFuncParam::SetChangePropSkillData(const std::vector<int>& vProp, const std::vector<float>& vOdds)
{
    // Checked before allocating, so a rejected call leaves earlier pairs as they were.
    if (vProp.size() != vOdds.size())
    {
        engine::MessageBox("SkillFuncParam::SetChangePropSkillData, vProp != vOdds", "Error");
        return false;
    }
    if (!m_pChangeProp)
        m_pChangeProp.reset(new std::vector<SChangePropData>());
    // A second call adds behind the first: two pairs, then three, give five.
    for (size_t i = 0; i < vProp.size(); ++i)
    {
        SChangePropData data;
        data.nPropId = vProp[i];
        data.fOdds = vOdds[i];
        m_pChangeProp->push_back(data);
    }
    return true;
}
