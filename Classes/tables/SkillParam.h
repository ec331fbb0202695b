/*
 * Holds one skill's scalar settings beside its elements, which are allocated only when written.
 * The table reader fills it through the setters, and callers then read single settings by element
 * index or take a whole element as a const pointer. The effect is kept as an id and resolved on
 * request, so the effect table need not be loaded when the skill is read.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tables/SharedValue.h"
#include "tables/SkillFuncParam.h"
#include "tables/TableBaseInfo.h"

class CSkillEffect;

// A skill's rules: anger need, double hits and two elements.
class CSkillParam : public CTableBaseInfo
{
public:
    // Both the array size and the index limit of the element methods; valid indexes are 0 and 1.
    static const int ELEMENT_COUNT = 2;

    // The staging record of table 11, or null.
    CSkillEffect* GetSkillEffect() const;

    void SetSelectCamp(int nElement, int nCamp);
    int GetSelectCamp(int nElement) const;
    void SetSelectNum(int nElement, int nNum);
    int GetSelectNum(int nElement) const;
    void SetSelectRange(int nElement, const std::vector<int>& vRange);
    // The range is copied into vRange; false means that the element does not exist.
    bool GetSelectRange(int nElement, std::vector<int>& vRange) const;

    void AddFuncProp(int nElement, int nFuncType, const std::vector<float>& vValues);
    // Null when the element is missing or has no function; otherwise the element still owns the
    // data.
    const SSkillFuncData* GetFuncProp(int nElement) const;
    void AddChangePropData(int nElement, const std::vector<int>& vProp, const std::vector<float>& vOdds);
    const std::vector<SChangePropData>* GetChangePropDataList(int nElement) const;

    // The element, or null when it was never set or the index is outside 0 and 1.
    const SkillFuncParam* GetSkillFunParam(int nElement) const;

    void SetLevel(int n) { m_nLevel = n; }
    int GetLevel() const { return m_nLevel; }
    void SetSkillEffectId(int n) { m_nSkillEffectId = n; }
    int GetSkillEffectId() const { return m_nSkillEffectId; }
    void SetPerfectEffect(int n) { m_nPerfectEffect = n; }
    int GetPerfectEffect() const { return m_nPerfectEffect; }
    void SetNeedAnger(int n) { m_nNeedAnger = n; }
    int GetNeedAnger() const { return m_nNeedAnger; }
    void SetName(std::string_view str) { m_textName.SetLike(str); }
    const std::string& GetName() const { return m_textName.Get(); }
    // Copied by pointer and length, because a view need not end in a null character.
    void SetTips(std::string_view str) { m_strTips.assign(str.data(), str.size()); }
    const std::string& GetTips() const { return m_strTips; }
    void SetAnswerRelease(bool b) { m_bAnswerRelease = b; }
    bool IsAnswerRelease() const { return m_bAnswerRelease; }
    // At least one hit.
    void SetDoubleHitTimes(int n) { m_nDoubleHitTimes = n <= 0 ? 1 : n; }
    int GetDoubleHitTimes() const { return m_nDoubleHitTimes; }
    void SetDoubleHitTime(float f) { m_fDoubleHitTime = f; }
    float GetDoubleHitTime() const { return m_fDoubleHitTime; }

private:
    // For writing: creates a missing element and returns null only for a bad index.
    SkillFuncParam* Element(int nElement);
    // For reading: never creates, so asking about an element does not make it exist.
    const SkillFuncParam* FindElement(int nElement) const;

    int m_nLevel = 1;
    int m_nSkillEffectId = 0;
    int m_nPerfectEffect = 0;
    int m_nNeedAnger = 0;
    CSharedText m_textName;
    std::string m_strTips;
    bool m_bAnswerRelease = false;
    // Starts at the floor that the setter keeps: 0 or -3 is stored as 1.
    int m_nDoubleHitTimes = 1;
    float m_fDoubleHitTime = 0.0f;
    // The skill owns its elements, and the unique pointers make it impossible to copy.
    std::unique_ptr<SkillFuncParam> m_pElement[ELEMENT_COUNT];
};
