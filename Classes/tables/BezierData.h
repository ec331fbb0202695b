#pragma once

#include "tables/TableBaseInfo.h"

// One bezier flight path of bezier.tab: where its two control points lie along the path and
// the ranges of their offsets.
class CBezierData : public CTableBaseInfo
{
public:
    float m_fPt1Dis = 0.0f;
    float m_fPt2Dis = 0.0f;
    float m_fPt1OffMin = 0.0f;
    float m_fPt1OffMax = 0.0f;
    float m_fPt1OffMin2 = 0.0f;
    float m_fPt1OffMax2 = 0.0f;
    float m_fPt2OffMin = 0.0f;
    float m_fPt2OffMax = 0.0f;
    float m_fPt2OffMin2 = 0.0f;
    float m_fPt2OffMax2 = 0.0f;
};
