/*
 * Describes how one skill use is staged, split into values for the whole use and values for up to
 * two elements. The whole-use values are plain members, stored and returned without checks. The
 * element values live in separately allocated structs, made by the first element setter for an
 * index and read through GetElementEffect. Readers must be ready for null there, both for an index
 * out of range and for an element no setter touched. The name and skill name sit in a shared pool,
 * so records with equal texts use one copy.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tables/SharedValue.h"
#include "tables/TableBaseInfo.h"

// The staging of one skill element: its action, hit effect, sound, hit sections and shake.
struct SSkillElementEffect
{
    // A plain value: the struct exists because a setter ran, whatever number is stored here.
    int nFuncType = 0;
    int nEffectId = 0;
    int nActionId = 0;
    float fActionTriggerTime = 0.0f;
    float fEffectTriggerTime = 0.0f;
    int nEffectPos = 0;
    int nSound = 0;
    float fSoundTriggerTime = 0.0f;
    // Starts at 1, unlike the numbers around it, so an element whose count was never set has one
    // hit section while vHitSecTimes is still empty.
    int nHitSecNums = 1;
    // Filled in call order and not tied to nHitSecNums: after a count of 3 and two pushes it holds
    // 2 times. Check its size before indexing by the count.
    std::vector<float> vHitSecTimes;
    int nShakeId = 0;
    bool bHideAttackEffect = false;
};

// How a skill use is staged: wind-up, cast, element hits, way back, deaths and skill name.
class CSkillEffect : public CTableBaseInfo
{
public:
    // Both the length of m_pElement and the bound its index checks use: 0 and 1 are valid.
    static const int ELEMENT_COUNT = 2;

    // Element setters create the element's staging on first use; other indices are ignored.
    void SetFuncType(int nElement, int n);
    // The element setters may run in any order: whichever comes first makes the struct, and fields
    // not yet set keep their defaults.
    void SetFuncEffectID(int nElement, int n);
    void SetFuncActionID(int nElement, int n);
    void SetFuncActionTriggerTime(int nElement, float f);
    void SetFuncEffectTriggerTime(int nElement, float f);
    void SetFuncEffectPos(int nElement, int n);
    void SetFuncSound(int nElement, int n);
    void SetFuncSoundTriggerTime(int nElement, float f);
    void SetHitSecNums(int nElement, int n);
    // Appends rather than replaces, and no method here clears the list, so filling the same record
    // twice doubles its times.
    void PushHitSecTime(int nElement, float f);
    void SetShakeID(int nElement, int n);
    void SetHideAttackEffect(int nElement, bool b);
    // The element's staging, or null when its effect type is 0.
    const SSkillElementEffect* GetElementEffect(int nElement) const;

    // Looks the text up in the pool first and builds a string only when it is new there.
    void SetName(std::string_view str) { m_textName.SetLike(str); }
    // Pool entries are never removed, so this reference stays valid after a later SetName, which
    // only points the record at another entry.
    const std::string& GetName() const { return m_textName.Get(); }
    // Copied into the record's own string, not pooled, so a reference from GetInfo lasts no longer
    // than the record.
    void SetInfo(std::string_view str) { m_strInfo.assign(str.data(), str.size()); }
    const std::string& GetInfo() const { return m_strInfo; }
    void SetSkillName(std::string_view str) { m_textSkillName.SetLike(str); }
    const std::string& GetSkillName() const { return m_textSkillName.Get(); }

    void SetPrepareAction(int n) { m_nPrepareAction = n; }
    int GetPrepareAction() const { return m_nPrepareAction; }
    void SetPrepareActionTrigger(float f) { m_fPrepareActionTrigger = f; }
    float GetPrepareActionTrigger() const { return m_fPrepareActionTrigger; }
    void SetPrepareEffect(int n) { m_nPrepareEffect = n; }
    int GetPrepareEffect() const { return m_nPrepareEffect; }
    // The fields ending in 2 are stored apart from the first effect's; setting one side leaves the
    // other unchanged.
    void SetPrepareEffect2(int n) { m_nPrepareEffect2 = n; }
    int GetPrepareEffect2() const { return m_nPrepareEffect2; }
    void SetPrepareEffectTrigger(float f) { m_fPrepareEffectTrigger = f; }
    float GetPrepareEffectTrigger() const { return m_fPrepareEffectTrigger; }
    void SetPrepareEffectTrigger2(float f) { m_fPrepareEffectTrigger2 = f; }
    float GetPrepareEffectTrigger2() const { return m_fPrepareEffectTrigger2; }
    void SetPrepareHitPos(int n) { m_nPrepareHitPos = n; }
    int GetPrepareHitPos() const { return m_nPrepareHitPos; }
    void SetPrepareHitPos2(int n) { m_nPrepareHitPos2 = n; }
    int GetPrepareHitPos2() const { return m_nPrepareHitPos2; }
    void SetPrepareSound(int n) { m_nPrepareSound = n; }
    int GetPrepareSound() const { return m_nPrepareSound; }
    void SetPrepareSoundTrigger(float f) { m_fPrepareSoundTrigger = f; }
    float GetPrepareSoundTrigger() const { return m_fPrepareSoundTrigger; }

    void SetCastAction(int n) { m_nCastAction = n; }
    int GetCastAction() const { return m_nCastAction; }
    void SetCastActionTrigger(float f) { m_fCastActionTrigger = f; }
    float GetCastActionTrigger() const { return m_fCastActionTrigger; }
    void SetCastEffect(int n) { m_nCastEffect = n; }
    int GetCastEffect() const { return m_nCastEffect; }
    // Setting the effect does not set its trigger, which stays 0 until this is called.
    void SetCastEffectTrigger(float f) { m_fCastEffectTrigger = f; }
    float GetCastEffectTrigger() const { return m_fCastEffectTrigger; }
    void SetCastEffectStart(int n) { m_nCastEffectStart = n; }
    int GetCastEffectStart() const { return m_nCastEffectStart; }
    void SetCastEffectEnd(int n) { m_nCastEffectEnd = n; }
    int GetCastEffectEnd() const { return m_nCastEffectEnd; }
    void SetCastEffectMoveDuration(float f) { m_fCastEffectMoveDuration = f; }
    float GetCastEffectMoveDuration() const { return m_fCastEffectMoveDuration; }
    void SetCastSound(int n) { m_nCastSound = n; }
    int GetCastSound() const { return m_nCastSound; }
    void SetCastSoundTrigger(float f) { m_fCastSoundTrigger = f; }
    float GetCastSoundTrigger() const { return m_fCastSoundTrigger; }
    // Separate from SetPrepareAction and SetPrepareEffect, though named alike: neither overwrites
    // this value.
    void SetPrepareActionEffect(int n) { m_nPrepareActionEffect = n; }
    int GetPrepareActionEffect() const { return m_nPrepareActionEffect; }
    void SetPrepareActionEffectAction(float f) { m_fPrepareActionEffectAction = f; }
    float GetPrepareActionEffectAction() const { return m_fPrepareActionEffectAction; }
    void SetPrepareActionHitPos(int n) { m_nPrepareActionHitPos = n; }
    int GetPrepareActionHitPos() const { return m_nPrepareActionHitPos; }
    void SetCastEffectMoveBezier(int n) { m_nCastEffectMoveBezier = n; }
    int GetCastEffectMoveBezier() const { return m_nCastEffectMoveBezier; }

    void SetBackAction(int n) { m_nBackAction = n; }
    int GetBackAction() const { return m_nBackAction; }
    // Nothing compares the two triggers, so a caller that needs them in order must see to it.
    void SetBackActionHitTrigger1(float f) { m_fBackActionHitTrigger1 = f; }
    float GetBackActionHitTrigger1() const { return m_fBackActionHitTrigger1; }
    void SetBackActionHitTrigger2(float f) { m_fBackActionHitTrigger2 = f; }
    float GetBackActionHitTrigger2() const { return m_fBackActionHitTrigger2; }
    void SetDeathAction(int n) { m_nDeathAction = n; }
    int GetDeathAction() const { return m_nDeathAction; }
    void SetDeathEffect(int n) { m_nDeathEffect = n; }
    int GetDeathEffect() const { return m_nDeathEffect; }
    void SetDeathSound(int n) { m_nDeathSound = n; }
    int GetDeathSound() const { return m_nDeathSound; }
    void SetDeathActionHitTrigger(float f) { m_fDeathActionHitTrigger = f; }
    float GetDeathActionHitTrigger() const { return m_fDeathActionHitTrigger; }
    void SetNextHitTrigger(float f) { m_fNextHitTrigger = f; }
    float GetNextHitTrigger() const { return m_fNextHitTrigger; }

    // Kept whether or not a skill name text was set.
    void SetSkillNameTrigger(float f) { m_fSkillNameTrigger = f; }
    float GetSkillNameTrigger() const { return m_fSkillNameTrigger; }
    void SetSkillNameHitPos(int n) { m_nSkillNameHitPos = n; }
    int GetSkillNameHitPos() const { return m_nSkillNameHitPos; }
    void SetSkillNameAction(int n) { m_nSkillNameAction = n; }
    int GetSkillNameAction() const { return m_nSkillNameAction; }
    void SetSkillNameActionTrigger(float f) { m_fSkillNameActionTrigger = f; }
    float GetSkillNameActionTrigger() const { return m_fSkillNameActionTrigger; }
    void SetCardMoveYHitPos(int n) { m_nCardMoveYHitPos = n; }
    int GetCardMoveYHitPos() const { return m_nCardMoveYHitPos; }
    void SetCardMoveTime(float f) { m_fCardMoveTime = f; }
    float GetCardMoveTime() const { return m_fCardMoveTime; }
    void SetCardBackTime(float f) { m_fCardBackTime = f; }
    float GetCardBackTime() const { return m_fCardBackTime; }

private:
    // Makes the struct when it is missing, so use it for writing only: reading through it would
    // give an untouched element default staging.
    SSkillElementEffect* Element(int nElement);

    // Points at the shared empty string until SetName runs, so GetName works on a new record.
    CSharedText m_textName;
    std::string m_strInfo;
    CSharedText m_textSkillName;
    // The initializers here are what give a new record its zeros, as the class declares no
    // constructor; give an added number one too.
    int m_nPrepareAction = 0;
    float m_fPrepareActionTrigger = 0.0f;
    int m_nPrepareEffect = 0;
    int m_nPrepareEffect2 = 0;
    float m_fPrepareEffectTrigger = 0.0f;
    float m_fPrepareEffectTrigger2 = 0.0f;
    int m_nPrepareHitPos = 0;
    int m_nPrepareHitPos2 = 0;
    int m_nPrepareSound = 0;
    float m_fPrepareSoundTrigger = 0.0f;
    int m_nCastAction = 0;
    float m_fCastActionTrigger = 0.0f;
    int m_nCastEffect = 0;
    float m_fCastEffectTrigger = 0.0f;
    int m_nCastEffectStart = 0;
    int m_nCastEffectEnd = 0;
    float m_fCastEffectMoveDuration = 0.0f;
    int m_nCastSound = 0;
    float m_fCastSoundTrigger = 0.0f;
    int m_nPrepareActionEffect = 0;
    float m_fPrepareActionEffectAction = 0.0f;
    int m_nPrepareActionHitPos = 0;
    int m_nCastEffectMoveBezier = 0;
    int m_nBackAction = 0;
    float m_fBackActionHitTrigger1 = 0.0f;
    float m_fBackActionHitTrigger2 = 0.0f;
    int m_nDeathAction = 0;
    int m_nDeathEffect = 0;
    int m_nDeathSound = 0;
    float m_fDeathActionHitTrigger = 0.0f;
    float m_fNextHitTrigger = 0.0f;
    float m_fSkillNameTrigger = 0.0f;
    int m_nSkillNameHitPos = 0;
    int m_nSkillNameAction = 0;
    float m_fSkillNameActionTrigger = 0.0f;
    int m_nCardMoveYHitPos = 0;
    float m_fCardMoveTime = 0.0f;
    float m_fCardBackTime = 0.0f;
    // Owned by the record and freed with it, which also makes the record impossible to copy. An
    // element without staging costs one null pointer instead of a whole struct.
    std::unique_ptr<SSkillElementEffect> m_pElement[ELEMENT_COUNT];
};
