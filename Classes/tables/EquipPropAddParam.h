#pragma once

// The growth of one property per strengthening level, in ten bands of ten levels
// (band 1 serves levels 1-10, ..., band 10 levels 91-100).
class EquipPropAddParam
{
public:
    static constexpr int BAND_COUNT = 10;
    static constexpr int MAX_LEVEL = 100;

    EquipPropAddParam();
    virtual ~EquipPropAddParam() {}

    // Band 0-9; any other band is ignored.
    void SetLevelParam(int nBand, float fValue);
    // The value of the band holding the level, truncated toward zero; 0 below level 1 and
    // above level 100.
    int GetLevelParam(int nLevel) const;

private:
    float m_fBand[BAND_COUNT];
};
