#pragma once

#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// The kind of a tutorial step.
enum ENewbieType
{
    NEWBIE_TYPE_HIGHLIGHT = 0,
    NEWBIE_TYPE_STORY = 1,
    NEWBIE_TYPE_BOTH = 2,
};

// One tutorial step of Newbie.tab.
class CNewbieInfo : public CTableBaseInfo
{
public:
    // The NewbieContion.tab record that must hold before the step starts.
    void SetContion(int n) { m_nContion = n; }
    int GetContion() const { return m_nContion; }
    // The screen type the step works on.
    void SetPanelId(int n) { m_nPanelId = n; }
    int GetPanelId() const { return m_nPanelId; }
    // How the highlighted control is found (1 to 9), and the finder's "|"-separated parameters.
    void SetFindType(int n) { m_nFindType = n; }
    int GetFindType() const { return m_nFindType; }
    void SetFindParam(std::string_view str) { m_strFindParam.assign(str.data(), str.size()); }
    const std::string& GetFindParam() const { return m_strFindParam; }
    void SetServerVerify(bool b) { m_bServerVerify = b; }
    bool IsServerVerify() const { return m_bServerVerify; }
    void SetEndGuidOff(bool b) { m_bEndGuidOff = b; }
    bool IsEndGuidOff() const { return m_bEndGuidOff; }
    void SetNewbieType(int n) { m_nNewbieType = n; }
    int GetNewbieType() const { return m_nNewbieType; }
    // For a story step, the story line id.
    void SetParam(std::string_view str) { m_strParam.assign(str.data(), str.size()); }
    const std::string& GetParam() const { return m_strParam; }
    void SetNextStep(int n) { m_nNextStep = n; }
    int GetNextStep() const { return m_nNextStep; }
    void SetSpecialStep(bool b) { m_bSpecialStep = b; }
    bool IsSpecialStep() const { return m_bSpecialStep; }
    void SetCompleteEvent(int n) { m_nCompleteEvent = n; }
    int GetCompleteEvent() const { return m_nCompleteEvent; }
    void SetDelayTime(float f) { m_fDelayTime = f; }
    float GetDelayTime() const { return m_fDelayTime; }
    void SetInterruptJump(int n) { m_nInterruptJump = n; }
    int GetInterruptJump() const { return m_nInterruptJump; }
    // The server reply id whose arrival completes the step.
    void SetCompleteContion(int n) { m_nCompleteContion = n; }
    int GetCompleteContion() const { return m_nCompleteContion; }
    void SetGroupId(int n) { m_nGroupId = n; }
    int GetGroupId() const { return m_nGroupId; }
    void SetGroupPriority(int n) { m_nGroupPriority = n; }
    int GetGroupPriority() const { return m_nGroupPriority; }
    // No column: set by code only.
    void SetGroupEnd(int n) { m_nGroupEnd = n; }
    int GetGroupEnd() const { return m_nGroupEnd; }

private:
    int m_nContion = 0;
    int m_nPanelId = 0;
    int m_nFindType = 0;
    std::string m_strFindParam;
    bool m_bServerVerify = false;
    bool m_bEndGuidOff = false;
    int m_nNewbieType = 0;
    std::string m_strParam;
    int m_nNextStep = 0;
    bool m_bSpecialStep = false;
    int m_nCompleteEvent = -1;
    float m_fDelayTime = 0.0f;
    int m_nInterruptJump = 0;
    int m_nCompleteContion = 0;
    int m_nGroupId = 0;
    int m_nGroupPriority = 0;
    int m_nGroupEnd = 0;
};
