#pragma once

#include <string>
#include <vector>

#include "tables/TableBaseInfo.h"

// One effect combination of EffectCombin.tab: particle and armature parts started at their
// trigger times, with an optional screen shake.
class CEffectCombin : public CTableBaseInfo
{
public:
    struct SEffect
    {
        int nType = 0; // 0 particle system, anything else armature
        std::string strFile;
        float fTriggerTime = 0.0f;
        int nOrder = 0;
        bool bCallBack = false;
        float fScale = 0.0f;
    };

    int GetEffectCount() const { return static_cast<int>(m_vEffect.size()); }
    // Part i from 0; null outside.
    const SEffect* GetEffect(int i) const;
    void PushEffect(const SEffect& effect) { m_vEffect.push_back(effect); }

    void SetShake(int n) { m_nShake = n; }
    int GetShake() const { return m_nShake; }
    void SetShakeDelay(float f) { m_fShakeDelay = f; }
    float GetShakeDelay() const { return m_fShakeDelay; }
    void SetForceNoRotate(bool b) { m_bForceNoRotate = b; }
    bool IsForceNoRotate() const { return m_bForceNoRotate; }

private:
    int m_nShake = 0;
    float m_fShakeDelay = 0.0f;
    bool m_bForceNoRotate = false;
    std::vector<SEffect> m_vEffect;
};
