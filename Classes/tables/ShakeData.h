/*
 * Carries one shake's settings as plain values: nothing is checked or converted on the way in or
 * out. The info text is copied, so the caller's buffer may go away afterwards. A record with
 * nothing set has zero duration, rate and strengths.
 */
#pragma once

#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// One screen shake of Shake.tab.
class CShakeData : public CTableBaseInfo
{
public:
    void SetInfo(std::string_view str) { m_strInfo.assign(str.data(), str.size()); }
    const std::string& GetInfo() const { return m_strInfo; }
    // Seconds.
    void SetDuration(float f) { m_fDuration = f; }
    float GetDuration() const { return m_fDuration; }
    void SetRate(int n) { m_nRate = n; }
    int GetRate() const { return m_nRate; }
    void SetStrengthX(float f) { m_fStrengthX = f; }
    float GetStrengthX() const { return m_fStrengthX; }
    void SetStrengthY(float f) { m_fStrengthY = f; }
    float GetStrengthY() const { return m_fStrengthY; }

private:
    std::string m_strInfo;
    float m_fDuration = 0.0f;
    int m_nRate = 0;
    float m_fStrengthX = 0.0f;
    float m_fStrengthY = 0.0f;
};
