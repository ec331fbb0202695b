#pragma once

#include <cstdint>

#include "tables/TableBaseInfo.h"

// The name colour of one quality (ItemQuality.tab).
class CNameQuality : public CTableBaseInfo
{
public:
    void SetColor(uint8_t r, uint8_t g, uint8_t b)
    {
        m_r = r;
        m_g = g;
        m_b = b;
    }
    uint8_t GetR() const { return m_r; }
    uint8_t GetG() const { return m_g; }
    uint8_t GetB() const { return m_b; }
    // Red in the low byte, then green, then blue.
    int GetColor() const { return m_r | (m_g << 8) | (m_b << 16); }

private:
    uint8_t m_r = 0;
    uint8_t m_g = 0;
    uint8_t m_b = 0;
};
