#pragma once

#include "UIBase.h"

// The answer screen of a fight (screen type 6).
class CAnswerUI : public CUIBase
{
public:
    CAnswerUI() = default;

    // The paid answer tools on the current question, marked with the effect combination
    // given; the screen holds no question until the quiz fills it.
    virtual void RemoveTwoWrongResult(int nEffect) { (void)nEffect; }
    virtual void ShowRightResultEffect(int nEffect) { (void)nEffect; }

    // The quiz's panels between answers, rounds and at the fight's end. The screen holds no
    // panels until the quiz builds them, so these change nothing yet.
    virtual void RestoreMainPanel() {}
    virtual void RestoreOtherPanel() {}
    virtual void SetAnswerMainPanelVisible(bool bVisible) { (void)bVisible; }
    virtual void HideAllTalentBtn() {}
    virtual void SetTalentItemVisible(bool bVisible) { (void)bVisible; }
    virtual void StopBossIncDiffEffect() {}
    virtual void ForceExitFight() {}
    // The treasure-box step is over: the next round starts.
    virtual void FinishRandTreaBoxContinue() {}

    // Seconds spent answering in the current round.
    void SetAnswerTime(float fSeconds) { m_fAnswerTime = fSeconds; }
    float GetAnswerTime() const { return m_fAnswerTime; }

private:
    float m_fAnswerTime = 0.0f;
};
