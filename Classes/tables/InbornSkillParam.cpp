/*
 * Stores a talent's ratios and hands them out; a getter that finds nothing returns false or null
 * and leaves the caller's variables unchanged.
 */
#include "tables/InbornSkillParam.h"

bool CInbornSkillParam::GetPropID(std::vector<int>& vProp) const
{
    if (m_vPropId.empty())
        return false;
    vProp = m_vPropId;
    return true;
}

void CInbornSkillParam::SetSelectRatioParam(int nAttr, float fRatio, int nOpe)
{
    SInbornSelectRatio ratio;
    ratio.fRatio = fRatio;
    ratio.nOpe = nOpe;
    m_mapSelectRatio.emplace(nAttr, ratio);
}

const SInbornSelectRatio* CInbornSkillParam::GetSelectRatioParam(int nAttr) const
{
    auto it = m_mapSelectRatio.find(nAttr);
    return it == m_mapSelectRatio.end() ? nullptr : &it->second;
}

void CInbornSkillParam::SetPassiveRatioParam(const std::vector<float>& vRatio, int nOpe)
{
    // Tests the flag as it is now, so SetActive must come first; ratios set earlier stay stored,
    // but the getter hides them while the talent is active.
    if (m_bActive)
        return;
    m_vPassiveRatio = vRatio;
    m_nPassiveOpe = nOpe;
}

bool CInbornSkillParam::GetPassiveRatioParam(std::vector<float>& vRatio, int& nOpe) const
{
    if (m_bActive || m_vPassiveRatio.empty())
        return false;
    vRatio = m_vPassiveRatio;
    nOpe = m_nPassiveOpe;
    return true;
}
