#pragma once

#include <string>

#include "engine/Ref.h"

namespace engine
{
class LuaEngine;
}

// The one object through which the tutorial scripts act on the game, registered with the
// interpreter as the class "CNewbieInterface" (scripts reach it with
// CNewbieInterface:GetInstance()). The battle and the login call a few of its operations
// to tell the scripts what happened. Main thread only.
class CNewbieInterface : public engine::Ref
{
public:
    // Created on first use; lives for the whole run.
    static CNewbieInterface* GetInstance();
    // Tests only: the next GetInstance makes a fresh one.
    static void DestroyInstance();

    // The current client state (1 login, 2 main screen, 3 fight, 4 plot fight).
    int GetClientState() const;
    // Player number slot 0.
    int PlayerLevel() const;

    // Posts "Newbie_Enter" with the step.
    void EnterNewbie(int nStep);
    void HidePanelDirect(int nType);
    // Background music by sound id.
    void PlayBackSound(int nSound);
    // Writes the text unchanged as one debug log line.
    void Log(const std::string& strText);
    void ActiveSkill() {}

    // The login accepted the role's name: the opening story starts ("Start_Newbie").
    void StartPlot();
    // The first scripted fight ended ("Fight_End").
    void FirstPlotEnd();
    // The last scripted fight ended: the analytics event, then "Fight_End".
    void AllPlotEnd();
    // From the opening story into character creation: the analytics event, the line-up
    // cleared, client state 1, the creation screen (type 52) for player type 0 shown as an
    // overlay, the script's "playPlotEnd", and the saved step sent.
    void EnterCreatePlayer();
    // Request 178 with the saved tutorial step (player number 21).
    void SaveNewbieStep();

private:
    CNewbieInterface() = default;
    ~CNewbieInterface() override = default;

    static CNewbieInterface* s_pInstance;
};

// Registers the class "CNewbieInterface" and its operations with the interpreter; the Lua
// start calls it before the main script runs. A call with the wrong number of arguments is
// a script error.
void register_all_Client(engine::LuaEngine* pEngine);
