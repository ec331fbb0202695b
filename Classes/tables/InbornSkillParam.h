#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableBaseInfo.h"

// The ratio and operation an active talent gives one select attribute.
struct SInbornSelectRatio
{
    float fRatio = 0.0f;
    int nOpe = 1; // how the ratio applies; the battle gives the values their meaning
};

// A card talent: active talents ratio by select attribute, passive ones one ratio list.
class CInbornSkillParam : public CTableBaseInfo
{
public:
    void SetPropID(const std::vector<int>& vProp) { m_vPropId = vProp; }
    bool GetPropID(std::vector<int>& vProp) const;

    // The first entry of an attribute stays.
    void SetSelectRatioParam(int nAttr, float fRatio, int nOpe);
    const SInbornSelectRatio* GetSelectRatioParam(int nAttr) const;

    // Ignored for an active talent.
    void SetPassiveRatioParam(const std::vector<float>& vRatio, int nOpe);
    bool GetPassiveRatioParam(std::vector<float>& vRatio, int& nOpe) const;

    void SetActive(bool b) { m_bActive = b; }
    bool IsActive() const { return m_bActive; }
    void SetEffect(int n) { m_nEffect = n; }
    int GetEffect() const { return m_nEffect; }
    void SetEffectPoint(int n) { m_nEffectPoint = n; }
    int GetEffectPoint() const { return m_nEffectPoint; }
    void SetTips(std::string_view str) { m_strTips.assign(str.data(), str.size()); }
    const std::string& GetTips() const { return m_strTips; }
    void SetName(std::string_view str) { m_strName.assign(str.data(), str.size()); }
    const std::string& GetName() const { return m_strName; }

private:
    bool m_bActive = false;
    int m_nEffect = 0;
    int m_nEffectPoint = 0;
    std::string m_strTips;
    std::string m_strName;
    std::vector<int> m_vPropId;
    std::map<int, SInbornSelectRatio> m_mapSelectRatio;
    std::vector<float> m_vPassiveRatio;
    int m_nPassiveOpe = 1;
};
