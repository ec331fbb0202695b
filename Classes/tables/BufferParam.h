#pragma once

#include <vector>

#include "tables/TableBaseInfo.h"

// A buff: its life in rounds, its effect and the properties it changes.
class CBufferParam : public CTableBaseInfo
{
public:
    static const int PROP_COUNT = 18;

    // Appends (index, value); indices outside the card properties are ignored.
    void AddExtraProp(int nIndex, float fValue);
    // Pairs (property index written as a float, value), flat.
    void GetExtraPropVector(std::vector<float>& vProps) const { vProps = m_vExtraProp; }

    void SetLifeRound(int n) { m_nLifeRound = n; }
    int GetLifeRound() const { return m_nLifeRound; }
    bool IsClear() const { return m_bClear; }
    void SetEffect(int n) { m_nEffect = n; }
    int GetEffect() const { return m_nEffect; }
    void SetEffectPoint(int n) { m_nEffectPoint = n; }
    int GetEffectPoint() const { return m_nEffectPoint; }
    void SetState(int n) { m_nState = n; }
    int GetState() const { return m_nState; }

private:
    int m_nLifeRound = 1;
    bool m_bClear = true;
    int m_nEffect = 0;
    int m_nEffectPoint = 0;
    int m_nState = 0;
    std::vector<float> m_vExtraProp;
};
