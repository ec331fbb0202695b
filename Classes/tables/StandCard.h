#pragma once

// One card place of the battle scene's stand layout.
class CStandCard
{
public:
    int m_nPos = 0;
    float m_fStand = 0.0f;
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    float m_fText = 0.0f;
};
