#pragma once

#include <string>
#include <vector>

#include "engine/Layer.h"

class CBaseMgr;

namespace engine
{
class Layout;
class Scene;
}

// The boot scene's layer: creates the root objects, runs the start-up sequence and drives
// every frame of the game through its two scheduled functions.
class HelloWorld : public engine::Layer
{
public:
    // The boot layer once the scene exists; the resource hot update reaches it here.
    static HelloWorld* m_pHelloWorld;

    static engine::Scene* createScene();
    static HelloWorld* create();

    HelloWorld() = default;
    ~HelloWorld() override;

    bool init() override;
    void onExit() override;

    // Shows the logo and either starts the resource update or goes on with InitIosGame.
    void InitGame();
    // Reads the remaining tables and schedules the delayed initialisation.
    void InitIosGame();
    // Initialises the root managers, enters the login state and starts the frame ticks.
    void DelayInit(float dt);
    void FrameOnMove(float dt);
    void FrameOnMovePerSecond(float dt);

    // The background of the boot scene (the layout of screen type 71), added to it; returns
    // its layout "Panel_765", under which the screen layers go, or null.
    virtual engine::Layout* CreateUIBack();

    // Called by the publisher SDK when the player confirms leaving.
    static void ExitCallBack();

    // Every end of the process goes through here: stops the network thread, the engine's
    // HTTP transfers and the log writer (after it has written every queued line), then ends
    // the process with the status through the application's exit function. Returns only
    // when that function was replaced (tests).
    static void ExitGame(int nStatus);

    static const char* const DELAY_INIT_KEY;
    static const char* const FRAME_KEY;
    static const char* const SECOND_KEY;

protected:
    void BackButtonCallBack();
    void CreateRootObjects();
    void SetBeginVersion();
    void ResetSearchPath();
    void addLuaScript();
    bool UpdateResources();

    // "/data/data/<package>/files/Resources" when the platform names a package, else
    // game-configuration string 32.
    std::string GetUpdateFolder();
    // Deletes the hot-update folder with everything in it, but never an empty path, "/",
    // the program's data folder itself or anything outside it.
    void DeleteUpdateFolder(const std::string& strFolder);

    // The ticked roots in the order of their Init and of every frame.
    std::vector<CBaseMgr*> m_vecRoots;
};
