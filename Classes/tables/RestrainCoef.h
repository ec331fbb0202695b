/*
 * Keeps three damage coefficients per record and returns them as they were set.
 */
#pragma once

#include "tables/TableBaseInfo.h"

// Damage coefficients of one element restraint relation (the id).
class CRestrainCoef : public CTableBaseInfo
{
public:
    void SetOdds1(float f) { m_fOdds1 = f; }
    float GetOdds1() const { return m_fOdds1; }
    void SetOdds2(float f) { m_fOdds2 = f; }
    float GetOdds2() const { return m_fOdds2; }
    void SetOdds3(float f) { m_fOdds3 = f; }
    float GetOdds3() const { return m_fOdds3; }

private:
    // The defaults differ: a record with nothing set reads 1, 1 and 0.
    float m_fOdds1 = 1.0f;
    float m_fOdds2 = 1.0f;
    float m_fOdds3 = 0.0f;
};
