#pragma once

#include "tables/TableBaseInfo.h"

// One row of the upper-card gap table.
class CUpperCardData : public CTableBaseInfo
{
public:
    void SetGap(float fGap) { m_fGap = fGap; }
    float GetGap() const { return m_fGap; }

private:
    float m_fGap = 0.0f;
};
