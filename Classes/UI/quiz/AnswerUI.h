#pragma once

#include <string>

#include "UI/framework/UIBase.h"
#include "UI/quiz/AnswerTalentItemUI.h"
#include "UI/quiz/SQuestion.h"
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

    static constexpr int BEAD_COUNT = 4;

    // The exchange's questions, one per bead (0 to 3; other beads are ignored), and the one
    // being asked, copied from its bead.
    virtual void SetQuestion(const SQuestion& question, int nBead);
    void SetCurQuestion(int nBead);
    const SQuestion& GetQuestion(int nBead) const;
    const SQuestion& GetCurQuestion() const { return m_CurQuestion; }

    // The bead touched for the current exchange (-1 none) and its element set (1 to 7).
    int GetChosenBeadIndex() const { return m_nChosenBeadIndex; }
    void SetChosenBeadIndex(int nBead) { m_nChosenBeadIndex = nBead; }
    int GetChosenProp() const { return m_nChosenProp; }
    void SetChosenProp(int nProp) { m_nChosenProp = nProp; }
    // The battle scene's treasure box asks the current question.
    bool IsTreaBoxQuestion() const { return m_bTreaBoxQuestion; }
    void SetTreaBoxQuestion(bool bTreaBox) { m_bTreaBoxQuestion = bTreaBox; }

    // A bead's class picture (beads 0 to 3).
    virtual void SetAnswerTypePic(const std::string& strPicture, int nBead);
    const std::string& GetAnswerTypePic(int nBead) const;
    // A talent changed the bead's class: the bead shows its new class picture.
    virtual void PlayQuesTypeMoveOutAction(int nBead, int nClass, int nAction);
    virtual void SetPropBeadWidgetTouchEnable(bool bEnable) { m_bBeadTouchEnabled = bEnable; }
    bool IsPropBeadWidgetTouchEnabled() const { return m_bBeadTouchEnabled; }
    // A question stays open while an anger skill is cast during it.
    bool IsQuestionOpen() const { return m_bQuestionOpen; }
    void SetQuestionOpen(bool bOpen) { m_bQuestionOpen = bOpen; }
    // Seconds spent answering in the current round.
    void SetAnswerTime(float fSeconds) { m_fAnswerTime = fSeconds; }
    float GetAnswerTime() const { return m_fAnswerTime; }
    // The tutorial holds the answer clock while it explains.
    void PauseCountDown(bool bPause) { m_bCountDownPaused = bPause; }
    bool IsCountDownPaused() const { return m_bCountDownPaused; }

private:
    EATConsItemType m_eATItemType = EATConsItemType_None;
    CAnswerTalentItemUI m_AnswerTalentItemUI;
    SQuestion m_aQuestion[BEAD_COUNT];
    SQuestion m_CurQuestion;
    std::string m_aTypePic[BEAD_COUNT];
    int m_nChosenBeadIndex = -1;
    int m_nChosenProp = 0;
    bool m_bTreaBoxQuestion = false;
    bool m_bBeadTouchEnabled = true;
    bool m_bQuestionOpen = false;
    float m_fAnswerTime = 0.0f;
    bool m_bCountDownPaused = false;
};
