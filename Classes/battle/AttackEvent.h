#pragma once

#include <set>

#include "engine/Geometry.h"

#include "battle/FightEventBase.h"
#include "engine/Vec2.h"
#include "tables/FlyWord.h"

namespace engine
{
class Node;
}

class CCardParam;
class CFubenBase;
class CEffectBaseEvent;
class CFlyWordEffect;
class CSkillEffect;
class CSkillParam;
class CStandUI;
struct SAttackEffect;
struct SSkillElementEffect;

// Stages one resolved skill use on the battle scene as timed effects: the hits with their
// floating words and bar steps, the hit and death actions, and the revivals. Every effect
// it plays enters its running set; the event ends when that set is empty. A wait of the
// skill's next-hit time lets the fight flow start the next event meanwhile.
class CAttackEvent : public CFightEventBase
{
public:
    explicit CAttackEvent(CBattleData* pData);
    ~CAttackEvent() override;

    bool InitEvent() override;
    bool PlayEvent() override;

    // A wait of 0 s whose end calls the next-event receivers.
    void PlayNextActiveSkill();
    // The death bookkeeping of one target: 0 staged here, 1 left to the fight flow (or no
    // record), 2 the last hero.
    int CheckMonsterDieNums(int nPos, int nElement);
    // Offers the paid revive when the stage allows one and its price row exists; the stage
    // when the offer was shown, null otherwise.
    const CFubenBase* RelivePropmt();

    static float GetPosAngle(int nPos) { return nPos < 7 ? 0.0f : 180.0f; }
    static CFlyWord::EFlyWord CalFlyWordTypeEx(int nFuncType, bool bCritical, int nCaster, int nTarget);
    // The floating word of one hit on a target, shared with the perfect-answer attacks: the
    // value (1 when it is 0) after the delay on the special-effects layer; its first tag is
    // the target slot, its second the bar fraction to show when it starts.
    static CFlyWordEffect* CreateHitWord(CStandUI* pStandUI, const engine::Vec2& ptPos, int nValue,
                                         CFlyWord::EFlyWord eKind, float fDelay, int nTarget,
                                         float fBarAfter);
    // The start of such a word: the target's bar moves to the word's fraction and the
    // target's card view stacks the word.
    static void ShowHitWordBegin(CStandUI* pStandUI, int nId);

    void SetAttackDelay(float f) { m_fAttackDelay = f; }
    float GetAttackDelay() const { return m_fAttackDelay; }
    // The flow recorded an anger-skill cast of the caster.
    bool IsAngerSkill() const;
    // The sections of one hit of an element: at least 1, at most the gaps + 1.
    static int GetHitSecNums(const SSkillElementEffect* pElement);
    // The gap before section l (l >= 1); 0 when missing.
    static float GetHitSecGap(const SSkillElementEffect* pElement, int l);
    float GetBulletFlyTime(int nTarget, int nElement) const;

    // Callbacks.
    void OnFlyWordEffectBegin(int nId);
    void OnNextWaitEnd(int nId);
    void OnBackWaitEnd(int nId);
    void OnBulletWaitEnd(int nId);
    void OnHitEffectEnd(int nId);
    void OnScreenHitEnd(int nId);
    void OnHitActionEnd(int nId);
    void OnDieActionEnd(int nId);
    void LastPlayerDieActionEnd(int nId);
    void PlayHeroModelBackAction() {}
    // Stops the hero's running cast action and forgets it.
    void StopHeroCastAction();
    // Moves the hero back to its cast home, unless it cast an anger skill; the move keeps
    // the event alive.
    void OnHeroModelBackAction(int nId);
    void OnSoundWaitEnd(int nId);
    void OnSkillTextWaitEnd(int nId);
    void OnSkillTextActionWaitEnd(int nId);
    void OnHeroCastWaitEnd(int nId);
    void OnAttackActionWaitEnd(int nId);
    void OnAttackEffectWaitEnd(int nId);
    void OnAttackEffectBegin(int nId);
    void OnAttackEffectMoveEnd(int nId);
    void OnHeroCastActionEnd(int nId);
    void OnCurHeroCastActionEnd(int nId);

    // Where the bullets start (see the cast and attack actions of a hero).
    engine::Vec2 GetAttackEffectBeginPos() const;
    const engine::Vec2& GetCastEndPoint() const { return m_ptCastEnd; }
    int GetHeroActionId() const { return m_nHeroActionId; }
    engine::Node* GetSkillNamePicture() const { return m_pSkillNamePicture; }
    engine::Node* GetCastArmature() const { return m_pCastArmature; }
    engine::Node* GetAttackArmature() const { return m_pAttackArmature; }
    engine::Node* GetHeroPicture() const { return m_pHeroPicture; }

private:
    using CFightEventBase::PlayEvent;
    int PlayWait(float fSeconds, void (CAttackEvent::*pEnd)(int), int nTag);
    bool HasBullet() const;
    const SSkillElementEffect* GetElement(int nElement) const;

    // The timeline's first steps, before the hits.
    void PlayCastEffect();
    void PlayCastEffect2();
    void PlaySoundDelay(int nSound, float fSeconds);
    void PlaySkillTextDelay();
    void PlaySkillTextActionDelay();
    void PlayCastAction();
    void PlayCastActionEffect();
    void PlayAttackActionDelay();
    void PlayAttackEffectDelay();
    void PlayAttackEffect();
    void PlayHeroCastAction();
    void PlayHeroAttackAction();
    // The cast or attack movement of the hero's armature or picture; the action id, 0 when
    // the action row is missing.
    int PlayHeroMovement(engine::Node* pNode, int nActionId, const engine::Vec2& ptPlace,
                         const CCardParam* pCard, void (CAttackEvent::*pEnd)(int));
    // Keeps the centre of the movement's last frame, where the attack effect starts.
    void KeepCastEnd(int nId);
    // The line-up card's record at the caster position; null when missing.
    const CCardParam* GetHeroCardRecord() const;
    // The screen manager's node layer for casts and skill names (depth 6).
    static engine::Node* NodeLayer();
    static void RemoveNode(engine::Node*& pNode);
    bool IsPvpFight() const;

    void PlayHitPart();
    void PlayFlyWordEffect();
    void PlayHit();
    void PlayDeath();
    void PlayRelive();
    void PlayShake();
    // The buff icons the use adds (after the hit) or takes off (at once).
    void BufLogicProc();
    void PlayNoBulletSkillBack();
    void PlayNextAction();
    // Without a scene or skill: the bookkeeping of the died targets.
    void CountDeathsOnly();

    CSkillParam* m_pSkill = nullptr;
    CSkillEffect* m_pSkillEffect = nullptr;
    CStandUI* m_pStandUI = nullptr;
    int m_nLastHitTarget = 0;
    float m_fAttackDelay = 0.0f;
    std::set<int> m_setHitActions;
    engine::Node* m_pHeroPicture = nullptr;
    engine::Node* m_pSkillNamePicture = nullptr;
    engine::Node* m_pCastArmature = nullptr;
    engine::Node* m_pAttackArmature = nullptr;
    engine::Vec2 m_ptCastEnd;
    int m_nHeroActionId = 0;
};
