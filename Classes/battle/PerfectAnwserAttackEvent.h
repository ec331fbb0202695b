#pragma once

#include <set>

#include "battle/FightEventBase.h"
#include "tables/FlyWord.h"

class CEffectBaseEvent;
class CPerAnswerEffectEx;
class CSkillParam;
class CStandUI;

// Stages one perfect-answer skill use: no cast, bullets or deaths, only the hit effects,
// the floating words with their bar steps and the buff icons, placed by the skill's
// perfect presentation record and shifted by the start delay the fight flow gives. Every
// effect it plays enters its running set; the event ends when that set is empty.
class CPerfectAnwserAttackEvent : public CFightEventBase
{
public:
    explicit CPerfectAnwserAttackEvent(CBattleData* pData);
    ~CPerfectAnwserAttackEvent() override;

    bool InitEvent() override;
    bool PlayEvent() override;

    // The hit trigger in whole seconds (0.8 gives 0); 0 without the presentation.
    float GetEffectTriggerTime() const;
    // The slot's bar as a fraction.
    float GetPosBloodPercent(int nPos) const;
    void SetStartDelay(float f) { m_fStartDelay = f; }
    float GetStartDelay() const { return m_fStartDelay; }
    int GetLastHitTarget() const { return m_nLastHitTarget; }

    // A delayed sound: a wait whose end plays it.
    void PlaySoundDelay(int nSoundId, float fSeconds);
    // With the presentation, its hit sound after its sound trigger (waited even for id 0).
    void PlayPrepareSound();

    // Callbacks.
    void OnPlaySoundDelayEnd(int nId);
    void OnFlyWordEffectBegin(int nId);

private:
    using CFightEventBase::PlayEvent;
    void PlayFlyWordEffect();
    void PlayHit();
    void BufLogicProc();

    CStandUI* m_pStandUI = nullptr;
    CSkillParam* m_pSkill = nullptr;
    int m_nLastHitTarget = 0;
    CPerAnswerEffectEx* m_pPerfect = nullptr;
    float m_fStartDelay = 0.0f;
};
