/*
 * Holds one record of an answer talent as plain values, with a setter and a getter for each. The
 * setters check nothing, so ranges are up to whoever fills the record. Text and list getters
 * return references into the record, which must outlive their use.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/TableBaseInfo.h"

// A card's answer talent (answertalent.tab).
class CAnswerTalent : public CTableBaseInfo
{
public:
    // 1 bead choice, 2 answering.
    void SetType(int n) { m_nType = n; }
    int GetType() const { return m_nType; }
    // Separate from SetEffect below: the two fill different fields, and neither touches the other.
    void SetEffect1(int n) { m_nEffect1 = n; }
    int GetEffect1() const { return m_nEffect1; }
    // A string_view need not end in a zero, so the text is copied by pointer and size.
    void SetButtonName(std::string_view str) { m_strButtonName.assign(str.data(), str.size()); }
    const std::string& GetButtonName() const { return m_strButtonName; }
    void SetNameImage(std::string_view str) { m_strNameImage.assign(str.data(), str.size()); }
    const std::string& GetNameImage() const { return m_strNameImage; }
    void SetAction(int n) { m_nAction = n; }
    int GetAction() const { return m_nAction; }
    void SetValue(int n) { m_nValue = n; }
    int GetValue() const { return m_nValue; }
    // An effect-combination id.
    void SetEffect(int n) { m_nEffect = n; }
    int GetEffect() const { return m_nEffect; }
    // Replaces the whole list; values are not added to the earlier ones.
    void SetList(const std::vector<int>& v) { m_vList = v; }
    const std::vector<int>& GetList() const { return m_vList; }
    void SetTips(std::string_view str) { m_strTips.assign(str.data(), str.size()); }
    const std::string& GetTips() const { return m_strTips; }
    void SetName(std::string_view str) { m_strName.assign(str.data(), str.size()); }
    const std::string& GetName() const { return m_strName; }
    void SetTriggerTime(float f) { m_fTriggerTime = f; }
    float GetTriggerTime() const { return m_fTriggerTime; }

private:
    // An unset type stays 0, which is neither of the two kinds.
    int m_nType = 0;
    int m_nEffect1 = 0;
    std::string m_strButtonName;
    std::string m_strNameImage;
    int m_nAction = 0;
    int m_nValue = 0;
    int m_nEffect = 0;
    std::vector<int> m_vList;
    std::string m_strTips;
    std::string m_strName;
    float m_fTriggerTime = 0.0f;
};
