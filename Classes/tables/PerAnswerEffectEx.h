/*
 * Stores the numbers that describe a perfect effect and its hit, and gives them back unchanged. It
 * shares only the base class with CPerAnswerEffect, although the first four pairs have the same
 * names, so a change there does not carry over here.
 */
#pragma once

#include "tables/TableBaseInfo.h"

// The staging of a skill's perfect effect.
class CPerAnswerEffectEx : public CTableBaseInfo
{
public:
    void SetEffectPrepare(int n) { m_nEffectPrepare = n; }
    int GetEffectPrepare() const { return m_nEffectPrepare; }
    void SetPreparePoint(int n) { m_nPreparePoint = n; }
    int GetPreparePoint() const { return m_nPreparePoint; }
    void SetEffect(int n) { m_nEffect = n; }
    int GetEffect() const { return m_nEffect; }
    void SetEffectPoint(int n) { m_nEffectPoint = n; }
    int GetEffectPoint() const { return m_nEffectPoint; }
    void SetEffectType(int n) { m_nEffectType = n; }
    int GetEffectType() const { return m_nEffectType; }
    void SetHitEffect(int n) { m_nHitEffect = n; }
    int GetHitEffect() const { return m_nHitEffect; }
    // Kept as a float, so fractions survive, and stored without a range check.
    void SetHitTrigger(float f) { m_fHitTrigger = f; }
    float GetHitTrigger() const { return m_fHitTrigger; }
    void SetHitPos(int n) { m_nHitPos = n; }
    int GetHitPos() const { return m_nHitPos; }
    void SetHitSound(int n) { m_nHitSound = n; }
    int GetHitSound() const { return m_nHitSound; }
    // Independent of the hit trigger: setting one leaves the other as it was.
    void SetHitSoundTrigger(float f) { m_fHitSoundTrigger = f; }
    float GetHitSoundTrigger() const { return m_fHitSoundTrigger; }

private:
    // A value whose setter is not called reads as 0, so a reader can't tell it from a stored 0.
    int m_nEffectPrepare = 0;
    int m_nPreparePoint = 0;
    int m_nEffect = 0;
    int m_nEffectPoint = 0;
    int m_nEffectType = 0;
    int m_nHitEffect = 0;
    float m_fHitTrigger = 0.0f;
    int m_nHitPos = 0;
    int m_nHitSound = 0;
    float m_fHitSoundTrigger = 0.0f;
};
