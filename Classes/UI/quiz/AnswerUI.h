#pragma once

#include "UI/framework/UIBase.h"
#include "UI/quiz/AnswerTalentItemUI.h"
#include "player/PropsContainer.h"

// The answer screen of a fight (screen type 6).
class CAnswerUI : public CUIBase
{
public:
    CAnswerUI() = default;

    // The paid answer tools on the current question, marked with the effect combination
    // given; the screen holds no question until the quiz fills it.
    virtual void RemoveTwoWrongResult(int nEffect) { (void)nEffect; }
    virtual void ShowRightResultEffect(int nEffect) { (void)nEffect; }
    // Hands the exchange over to the fight after the right/wrong and perfect-answer
    // effects, once per answer; the screen has no question flow to hand over yet.
    virtual void RWEndContinue() {}

    // The paid answer tool the player chose last.
    void SetATItemType(EATConsItemType eType) { m_eATItemType = eType; }
    EATConsItemType GetATItemType() const { return m_eATItemType; }
    CAnswerTalentItemUI* GetAnswerTalentItemUI() { return &m_AnswerTalentItemUI; }

    // The steps the fight flow asks of the quiz around an exchange. The screen has no
    // beads, questions or panels of its own until the quiz fills it, so each does nothing.
    virtual void SetAnswerMainPanelVisible(bool bVisible) { (void)bVisible; }
    virtual void HeroPropRand() {}
    virtual void HeroPropRandChosed() {}
    virtual void RestoreMainPanel() {}
    virtual void RestoreOtherPanel() {}
    virtual void HeroMoveCallBack() {}
    virtual void AnswerStateUseAsEnd() {}
    virtual void ResetConAnswerBuf() {}
    // Between rounds and at the fight's end.
    virtual void HideAllTalentBtn() {}
    virtual void StopBossIncDiffEffect() {}
    virtual void ForceExitFight() {}
    // The treasure-box step is over: the next round starts.
    virtual void FinishRandTreaBoxContinue() {}

    // The bead class the player picked for the current answer.
    int GetChosenBeadClass() const { return m_nChosenBeadClass; }
    void SetChosenBeadClass(int nClass) { m_nChosenBeadClass = nClass; }
    // A question stays open while an anger skill is cast during it.
    bool IsQuestionOpen() const { return m_bQuestionOpen; }
    void SetQuestionOpen(bool bOpen) { m_bQuestionOpen = bOpen; }
    // Seconds spent answering in the current round.
    void SetAnswerTime(float fSeconds) { m_fAnswerTime = fSeconds; }
    float GetAnswerTime() const { return m_fAnswerTime; }

private:
    EATConsItemType m_eATItemType = EATConsItemType_None;
    CAnswerTalentItemUI m_AnswerTalentItemUI;
    int m_nChosenBeadClass = 0;
    bool m_bQuestionOpen = false;
    float m_fAnswerTime = 0.0f;
};
