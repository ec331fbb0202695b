#pragma once

#include <string>

#include "engine/Ref.h"

namespace engine
{
class LuaEngine;
}

// The one object through which the tutorial scripts act on the game, registered with the
// interpreter as the class "CNewbieInterface" (scripts reach it with
// CNewbieInterface:GetInstance() or CNewbieInterface:new()). The battle and the login call
// a few of its operations to tell the scripts what happened. Main thread only.
class CNewbieInterface : public engine::Ref
{
public:
    // Effect combinations on screen layer 1 (right above the fight background).
    static constexpr int EFFECT_LAYER = 1;

    // Created on first use; lives for the whole run.
    static CNewbieInterface* GetInstance();
    // Tests only: the next GetInstance makes a fresh one.
    static void DestroyInstance();

    // --- the scripted fight's set-up, forwarded to the scripted fight data
    void ResetFight();
    void SetDuplIDk(int nStage);
    void SetMaxRound(int nRounds);
    void SetMonter(int nRound, int nPosition, int nCardId);
    void SetHeroCard(int nSlot, int nStars, int nCardId, int nLevel, int nAnger);
    void PushQuestion(int nClass, int nRound, int nQuestionId, int nRightIndex);
    void PushBeadColor(int nRound, int nColor);
    // The fight's analytics event (first and second scripted fights only), then the start.
    void StartFight();
    void PauseAnswerCountDown();
    void ContinueAnswerCountDown();
    void ActiveSkill() {}

    // --- tutorial steps and progress
    // Posts "Newbie_Enter" with the step.
    void EnterNewbie(int nStep);
    bool IsComplete(int nStep) const;
    int GetShowNewbie() const;
    // The step's group priority; 0 for a step the tutorial table lacks.
    int GetPriority(int nStep) const;
    // The saved tutorial step, player number 21.
    int GetNewbieStep() const;
    void SetNewbieStep(int nStep);
    // Request 178 with the saved tutorial step.
    void SaveNewbieStep();

    // --- questions about the game
    // The current client state (1 login, 2 main screen, 3 fight, 4 plot fight).
    int GetClientState() const;
    // Player number slot 0.
    int PlayerLevel() const;
    // Player number slot 9.
    int CurFubenId() const;
    bool IsEctypePass(int nStage) const;
    bool HasCard(int nCardId) const;
    // The equipment in slot 0 to 5 of the owned card; 0 when none.
    int ObtainEquip(int nCardId, int nSlot) const;
    int ObtainPiece(int nItemId) const;
    // The screen exists with a visible root.
    bool IsUIOpen(int nType) const;
    // The screen exists with a root and its own user data is the value.
    bool IsUIData(int nType, int nValue) const;
    // The fight card at position 1, 2 or 3 has the anger its active skill needs.
    bool IsCurAngerFull(int nPosition) const;
    // Whether the card a card-advance tutorial needs is owned (39: card 1, 72: card 101,
    // 76: card 171); when it is missing, that tutorial's steps are marked complete on the
    // server and the answer is false. Other keys are true.
    bool IsCardHaveAdvance(int nKey) const;

    // --- screens, effects and sounds
    void HidePanelDirect(int nType);
    void HideExitBtn();
    // Each stops the last effect first; PlayEffect calls the script's "Start_PlotBoss"
    // when its effect ends.
    void PlayEffect(int nEffect, int nX, int nY);
    void PlayPlotEndEffect(int nEffect, int nX, int nY);
    void PlayEnterScene(int nEffect, int nX, int nY);
    void StopPlayEffect();
    int GetEffectEventId() const { return m_nEffectEventId; }
    // Background music by sound id.
    void PlayBackSound(int nSound);
    void PlayEffectSound(int nSound);
    void PauseBackgroundMusic();
    void ResumeBackgroundMusic();
    // Writes the text unchanged as one debug log line.
    void Log(const std::string& strText);

    // --- transitions of the opening tutorial
    // The login accepted the role's name: the opening story starts ("Start_Newbie").
    void StartPlot();
    // The first scripted fight ended ("Fight_End").
    void FirstPlotEnd();
    // The last scripted fight ended: the analytics event, then "Fight_End".
    void AllPlotEnd();
    // From the opening story into character creation: the analytics event, the last effect
    // stopped, the line-up cleared, client state 1, the creation screen (type 52) for
    // player type 0 shown directly, the script's "playPlotEnd", and the saved step sent.
    void EnterCreatePlayer();

private:
    CNewbieInterface() = default;
    ~CNewbieInterface() override = default;

    enum EEffectEnd
    {
        EffectEnd_Script,
        EffectEnd_Quiet,
        EffectEnd_None
    };
    int StartEffect(int nEffect, int nX, int nY, EEffectEnd eEnd);
    void OnEffectEnd(int nId);
    void OnQuietEffectEnd(int nId);

    int m_nEffectEventId = 0;

    static CNewbieInterface* s_pInstance;
};

// Registers the class "CNewbieInterface" and its operations with the interpreter; the Lua
// start calls it before the main script runs. A call with the wrong number of arguments is
// a script error.
void register_all_Client(engine::LuaEngine* pEngine);
