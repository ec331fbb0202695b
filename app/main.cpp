// The client program: the platform's application entry on the desktop, headless.

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "ClientOptions.h"
#include "Net/NetLogic.h"
#include "SamplePlayer.h"
#include "engine/Console.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/FileUtils.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/SceneTreePrinter.h"
#include "engine/desktop/DesktopAppPlatform.h"
#include "engine/desktop/DesktopGameSdk.h"
#include "engine/desktop/DesktopTdLogic.h"
#include "game/AppDelegate.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/HelloWorld.h"
#include "play/PlayDriver.h"

namespace
{

// Linear scan; the frame hook below asks it three times a call, and an empty list gives false at
// once.
bool contains(const std::vector<unsigned long>& vec, unsigned long nValue)
{
    for (unsigned long n : vec)
    {
        if (n == nValue)
        {
            return true;
        }
    }
    return false;
}

// Whether the resource folder holds the data tables (Data/*.tab) that the client starts from.
bool holdsTables(const std::string& strResources)
{
    // The error_code overloads report failure without throwing: a missing or unreadable Data
    // folder ends the loop at once, and the answer is false.
    std::error_code error;
    for (std::filesystem::directory_iterator it(std::filesystem::path(strResources) / "Data", error), end;
         !error && it != end; it.increment(error))
    {
        // One table is enough. The extension is compared exactly, so a.TAB does not count, nor
        // does a folder named a.tab; subfolders are not searched.
        if (it->path().extension() == ".tab" && it->is_regular_file(error))
            return true;
    }
    return false;
}

// Checks the resource folder, makes the data folder and hands both to file access, then checks
// that the screenshot's folder exists (nothing is made for it).
bool setUpFolders(const SClientOptions& options)
{
    std::error_code error;
    if (!std::filesystem::is_directory(options.strResources, error))
    {
        std::fprintf(stderr, "client: resource folder '%s' not found\n", options.strResources.c_str());
        return false;
    }
    if (!holdsTables(options.strResources))
    {
        std::fprintf(stderr, "client: resource folder '%s' holds no tables (Data/*.tab)\n",
                     options.strResources.c_str());
        return false;
    }
    // The error from the creation is not looked at: the check after it accepts a folder that was
    // already there as well as a new one.
    std::filesystem::create_directories(options.strData, error);
    if (!std::filesystem::is_directory(options.strData, error))
    {
        std::fprintf(stderr, "client: cannot create data folder '%s'\n", options.strData.c_str());
        return false;
    }
    // The roots are set before the screenshot check, which needs getDataRoot to place a relative
    // path.
    engine::FileUtils* pFiles = engine::FileUtils::getInstance();
    pFiles->setResourceRoot(options.strResources);
    pFiles->setDataRoot(options.strData);
    if (!options.strScreenshot.empty())
    {
        // The engine takes a relative file in the data folder.
        std::filesystem::path shot = pFiles->mapDevicePath(options.strScreenshot);
        if (shot.is_relative())
            shot = std::filesystem::path(pFiles->getDataRoot()) / shot;
        // With data root d, a path still relative after the mapping, such as shot.png, becomes
        // d/shot.png, whose folder exists by now; out/shot.png needs d/out to exist already.
        std::filesystem::path folder = shot.parent_path();
        if (!std::filesystem::is_directory(folder, error))
        {
            std::fprintf(stderr, "client: screenshot folder '%s' does not exist\n", folder.string().c_str());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    SClientOptions options;
    EClientParse eParsed = ParseClientOptions(argc, argv, options, stdout, stderr);
    if (eParsed != EClientParse_Run)
    {
        // Exit status 0 when the parser finished the job itself, 2 for any other result that is
        // not a run; the failures further down give 1.
        return eParsed == EClientParse_Done ? 0 : 2;
    }
    // Standard output carries only what was asked for (the scene tree); the game's console
    // lines and the client's own status lines go to standard error.
    engine::setConsoleSink(engine::consoleStreamSink(stderr));
    if (!setUpFolders(options))
    {
        return 1;
    }
    std::fprintf(stderr, "client: resources '%s', data '%s'\n",
                 engine::FileUtils::getInstance()->getResourceRoot().c_str(),
                 engine::FileUtils::getInstance()->getDataRoot().c_str());

    // The desktop's platform and analytics classes; they stay in place to the end of the process.
    engine::DesktopAppPlatform::Settings platformSettings;
    platformSettings.bNetActive = !options.bOffline;
    // Static, because setInstance gets a plain pointer that has to outlive main's locals. The
    // settings are handed over here, so bNetActive is set before.
    static engine::DesktopAppPlatform s_platform(platformSettings);
    engine::IAppPlatform::setInstance(&s_platform);
    static engine::DesktopGameSdk s_sdk;
    engine::IGameSdk::setInstance(&s_sdk);
    static engine::DesktopTdLogic s_analytics;
    engine::ITdLogic::setInstance(&s_analytics);

    AppDelegate app;
    // Stays empty unless play was asked for. It is declared outside the hook, which holds only a
    // reference, because its result is read again after the run.
    std::unique_ptr<play::CPlayDriver> pDriver;
    if (options.bPlay)
    {
        play::CPlayDriver::SOptions playOptions;
        playOptions.bAnswerWrong = options.bAnswerWrong;
        pDriver.reset(new play::CPlayDriver(playOptions,
                                            [](const std::string& strLine)
                                            {
                                                // Flushed line by line, so a program reading the
                                                // output through a pipe sees each line as it is
                                                // printed.
                                                std::fprintf(stdout, "%s\n", strLine.c_str());
                                                std::fflush(stdout);
                                            }));
    }
    bool bSampleShown = false;
    // Port 0 means there is nothing to set: the flag then starts true and the hook leaves the
    // network root alone.
    bool bOpenCheckPortSet = options.nOpenCheckPort == 0;
    // Handed to app.run as the frame hook. Within one call the order is port, sample player, road
    // driver, background, foreground, back key. It captures main's locals by reference, so it must
    // not be kept beyond main.
    auto beforeFrame = [&options, &app, &bSampleShown, &bOpenCheckPortSet, &pDriver](unsigned long nFrame)
    {
        // Once, as soon as the boot scene has made the network root.
        if (!bOpenCheckPortSet && CGameNetMgr::m_pInstance != nullptr &&
            CGameNetMgr::m_pInstance->GetNetLogic() != nullptr)
        {
            CGameNetMgr::m_pInstance->GetNetLogic()->SetOpenCheckPort(
                static_cast<int>(options.nOpenCheckPort));
            bOpenCheckPortSet = true;
        }
        if (options.bSamplePlayer && !bSampleShown)
        {
            // Tried again on each call until it works, since the login state has to be reached and
            // ShowMainScreen can still return false. Setting the flag on success keeps the record
            // from being filled twice.
            CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
            CClientStateMgr* pStates = pLogic != nullptr ? pLogic->GetClientStateMgr() : nullptr;
            if (pStates != nullptr && pStates->GetCurState() == EClientState_Login &&
                sampleplayer::ShowMainScreen())
            {
                bSampleShown = true;
                std::fprintf(stderr, "frame %lu: sample player logged in\n", nFrame);
            }
        }
        if (pDriver)
        {
            // IsFinished is asked after the step, so the call that takes the last step of the road
            // also stops the run.
            pDriver->BeforeFrame();
            if (pDriver->IsFinished())
                app.stopRunning();
        }
        // A frame number listed for both goes to the background and comes back within the same
        // call.
        if (contains(options.vecBackgroundAt, nFrame))
        {
            std::fprintf(stderr, "frame %lu: enter background\n", nFrame);
            app.applicationDidEnterBackground();
        }
        if (contains(options.vecForegroundAt, nFrame))
        {
            std::fprintf(stderr, "frame %lu: enter foreground\n", nFrame);
            app.applicationWillEnterForeground();
        }
        if (contains(options.vecBackKeyAt, nFrame))
        {
            std::fprintf(stderr, "frame %lu: back key\n", nFrame);
            engine::EventDispatcher* pDispatcher = engine::Director::getInstance()->getEventDispatcher();
            // Press and release are sent together, so the key is not left held into the frame.
            pDispatcher->dispatchKeyEvent(engine::KEY_BACK, true);
            pDispatcher->dispatchKeyEvent(engine::KEY_BACK, false);
        }
    };
    // Every frame is drawn, as on a device (headless: the draw calls are recorded).
    engine::Renderer::getInstance()->setRenderEveryFrame(true);
    int nResult = app.run(options.nFrames, options.bRealTime, beforeFrame);
    // This path returns early, so it repeats the teardown from the end of main: the director
    // first, then ExitGame.
    if (nResult != 0)
    {
        std::fprintf(stderr, "client: the application failed to launch\n");
        engine::Director::destroyInstance();
        HelloWorld::ExitGame(1);
        return 1;
    }
    // The state, the tree and the screenshot are all taken before destroyInstance, while the
    // director and its running scene still exist.
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetClientStateMgr() != nullptr)
    {
        std::fprintf(stderr, "client: client state %d\n",
                     static_cast<int>(pLogic->GetClientStateMgr()->GetCurState()));
    }
    std::fprintf(stderr, "client: ran %lu frames (%lu stepped), %.3f simulated seconds, %s\n",
                 app.getFramesRun(), app.getFramesStepped(), app.getSimulatedSeconds(),
                 options.bRealTime ? "real time" : "unpaced");
    if (options.bPrintTree)
    {
        std::fputs(engine::SceneTreePrinter::describeRunningScene().c_str(), stdout);
        std::fflush(stdout);
    }
    int nStatus = 0;
    if (pDriver)
    {
        if (pDriver->IsFinished())
            std::fprintf(stderr, "client: the road's end reached\n");
        else
            std::fprintf(stderr, "client: the frames ran out waiting for %s\n",
                         pDriver->GetWaitingFor().c_str());
        // Running out of frames before the road's end counts as a failure, which a script can tell
        // from the exit status.
        nStatus = pDriver->IsFinished() ? 0 : 1;
    }
    if (!options.strScreenshot.empty())
    {
        bool bSaved = engine::RenderTexture::saveRunningSceneToFile(options.strScreenshot);
        std::fprintf(stderr, "client: screenshot %s %s\n", options.strScreenshot.c_str(),
                     bSaved ? "saved" : "not saved");
        // A screenshot can only worsen the status: a saved one keeps the 1 of an unfinished road,
        // a failed one turns 0 into 1.
        nStatus = bSaved ? nStatus : 1;
    }
    // Ending the director runs the boot scene's exit; the game's threads end before the process.
    engine::Director::destroyInstance();
    HelloWorld::ExitGame(nStatus);
    return nStatus;
}
