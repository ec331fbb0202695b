// The client program: the platform's application entry on the desktop, headless.

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "Net/NetLogic.h"
#include "SamplePlayer.h"
#include "engine/DesktopAppPlatform.h"
#include "engine/DesktopGameSdk.h"
#include "engine/DesktopTdLogic.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/FileUtils.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/SceneTreePrinter.h"
#include "game/AppDelegate.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/HelloWorld.h"

namespace
{

struct Options
{
    std::string strResources = "res";
    std::string strData = "./run-data";
    unsigned long nFrames = 0;
    bool bRealTime = true;
    std::vector<unsigned long> vecBackgroundAt;
    std::vector<unsigned long> vecForegroundAt;
    std::vector<unsigned long> vecBackKeyAt;
    bool bPrintTree = false;
    bool bOffline = false;
    bool bSamplePlayer = false;
    std::string strScreenshot;
    unsigned long nOpenCheckPort = 0; // 0: the open check goes to port 80
};

void printUsage(FILE* pOut)
{
    std::fprintf(pOut, "usage: client [options]\n"
                       "  --resources DIR      resource folder (default res)\n"
                       "  --data DIR           writable data folder (default ./run-data)\n"
                       "  --frames N           run N frames as fast as possible, then exit\n"
                       "  --seconds S          run S seconds in real time, then exit\n"
                       "  --background-at N    send the app to the background before frame N\n"
                       "  --foreground-at N    bring the app back before frame N\n"
                       "  --back-key-at N      press the back key before frame N\n"
                       "  --print-tree         print the scene tree at the end of the run\n"
                       "  --offline            the platform reports no active network\n"
                       "  --sample-player      once the login screen is up, log a sample player in and\n"
                       "                       show the main screen (no game server needed)\n"
                       "  --screenshot FILE    save the running scene as a PNG at the end of the run\n"
                       "  --open-check-port N  send the server-open check to port N of the game server\n"
                       "  --help               show this text\n"
                       "Without --frames or --seconds the client runs until it ends itself.\n");
}

bool parseCount(const char* pText, unsigned long& nOut)
{
    if (!pText || !*pText || *pText == '-')
    {
        return false;
    }
    errno = 0;
    char* pEnd = nullptr;
    unsigned long long nValue = std::strtoull(pText, &pEnd, 10);
    if (errno != 0 || *pEnd != '\0' || nValue == 0 || nValue > 1000000000ULL)
    {
        return false;
    }
    nOut = static_cast<unsigned long>(nValue);
    return true;
}

bool parseSeconds(const char* pText, double& dOut)
{
    if (!pText || !*pText)
    {
        return false;
    }
    errno = 0;
    char* pEnd = nullptr;
    double dValue = std::strtod(pText, &pEnd);
    if (errno != 0 || *pEnd != '\0' || !(dValue > 0.0) || dValue > 1.0e6)
    {
        return false;
    }
    dOut = dValue;
    return true;
}

// 0: run, 1: error, 2: help shown.
int parseOptions(int argc, char** argv, Options& options)
{
    bool bHaveLength = false;
    for (int i = 1; i < argc; ++i)
    {
        std::string strArg = argv[i];
        if (strArg == "--help" || strArg == "-h")
        {
            printUsage(stdout);
            return 2;
        }
        if (strArg == "--print-tree")
        {
            options.bPrintTree = true;
            continue;
        }
        if (strArg == "--offline")
        {
            options.bOffline = true;
            continue;
        }
        if (strArg == "--sample-player")
        {
            options.bSamplePlayer = true;
            continue;
        }
        const char* pValue = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!pValue)
        {
            std::fprintf(stderr, "client: %s needs a value\n", strArg.c_str());
            return 1;
        }
        ++i;
        unsigned long nCount = 0;
        if (strArg == "--resources" || strArg == "--data")
        {
            if (!*pValue)
            {
                std::fprintf(stderr, "client: %s needs a folder\n", strArg.c_str());
                return 1;
            }
            (strArg == "--resources" ? options.strResources : options.strData) = pValue;
        }
        else if (strArg == "--open-check-port")
        {
            if (!parseCount(pValue, options.nOpenCheckPort) || options.nOpenCheckPort > 65535)
            {
                std::fprintf(stderr, "client: --open-check-port needs a port from 1 to 65535\n");
                return 1;
            }
        }
        else if (strArg == "--screenshot")
        {
            if (!*pValue)
            {
                std::fprintf(stderr, "client: --screenshot needs a file\n");
                return 1;
            }
            options.strScreenshot = pValue;
        }
        else if (strArg == "--frames" || strArg == "--seconds")
        {
            if (bHaveLength)
            {
                std::fprintf(stderr, "client: give only one of --frames and --seconds\n");
                return 1;
            }
            bHaveLength = true;
            if (strArg == "--frames")
            {
                if (!parseCount(pValue, options.nFrames))
                {
                    std::fprintf(stderr, "client: bad frame count '%s'\n", pValue);
                    return 1;
                }
                options.bRealTime = false;
            }
            else
            {
                double dSeconds = 0.0;
                if (!parseSeconds(pValue, dSeconds))
                {
                    std::fprintf(stderr, "client: bad number of seconds '%s'\n", pValue);
                    return 1;
                }
                options.nFrames = static_cast<unsigned long>(std::ceil(dSeconds * 60.0 - 1e-9));
                if (options.nFrames == 0)
                {
                    options.nFrames = 1;
                }
                options.bRealTime = true;
            }
        }
        else if (strArg == "--background-at" || strArg == "--foreground-at" || strArg == "--back-key-at")
        {
            if (!parseCount(pValue, nCount))
            {
                std::fprintf(stderr, "client: bad frame number '%s' for %s\n", pValue, strArg.c_str());
                return 1;
            }
            (strArg == "--background-at"   ? options.vecBackgroundAt
             : strArg == "--foreground-at" ? options.vecForegroundAt
                                           : options.vecBackKeyAt)
                .push_back(nCount);
        }
        else
        {
            std::fprintf(stderr, "client: unknown option '%s'\n", strArg.c_str());
            printUsage(stderr);
            return 1;
        }
    }
    return 0;
}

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

// Checks the resource folder, makes the data folder and hands both to file access.
bool setUpFolders(const Options& options)
{
    std::error_code error;
    if (!std::filesystem::is_directory(options.strResources, error))
    {
        std::fprintf(stderr, "client: resource folder '%s' not found\n", options.strResources.c_str());
        return false;
    }
    std::filesystem::create_directories(options.strData, error);
    if (!std::filesystem::is_directory(options.strData, error))
    {
        std::fprintf(stderr, "client: cannot create data folder '%s'\n", options.strData.c_str());
        return false;
    }
    engine::FileUtils* pFiles = engine::FileUtils::getInstance();
    pFiles->setResourceRoot(options.strResources);
    pFiles->setDataRoot(options.strData);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    int nParsed = parseOptions(argc, argv, options);
    if (nParsed != 0)
    {
        return nParsed == 2 ? 0 : 1;
    }
    if (!setUpFolders(options))
    {
        return 1;
    }
    std::printf("client: resources '%s', data '%s'\n",
                engine::FileUtils::getInstance()->getResourceRoot().c_str(),
                engine::FileUtils::getInstance()->getDataRoot().c_str());

    // The desktop's platform and analytics classes; they stay in place to the end of the process.
    engine::DesktopAppPlatform::Settings platformSettings;
    platformSettings.bNetActive = !options.bOffline;
    static engine::DesktopAppPlatform s_platform(platformSettings);
    engine::IAppPlatform::setInstance(&s_platform);
    static engine::DesktopGameSdk s_sdk;
    engine::IGameSdk::setInstance(&s_sdk);
    static engine::DesktopTdLogic s_analytics;
    engine::ITdLogic::setInstance(&s_analytics);

    AppDelegate app;
    bool bSampleShown = false;
    auto beforeFrame = [&options, &app, &bSampleShown](unsigned long nFrame)
    {
        // The network root exists once the boot scene has made it.
        CNetLogic* pNet =
            CGameNetMgr::m_pInstance != nullptr ? CGameNetMgr::m_pInstance->GetNetLogic() : nullptr;
        if (options.nOpenCheckPort != 0 && pNet != nullptr)
            pNet->SetOpenCheckPort(static_cast<int>(options.nOpenCheckPort));
        if (options.bSamplePlayer && !bSampleShown)
        {
            CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
            CClientStateMgr* pStates = pLogic != nullptr ? pLogic->GetClientStateMgr() : nullptr;
            if (pStates != nullptr && pStates->GetCurState() == EClientState_Login &&
                sampleplayer::ShowMainScreen())
            {
                bSampleShown = true;
                std::printf("frame %lu: sample player logged in\n", nFrame);
            }
        }
        if (contains(options.vecBackgroundAt, nFrame))
        {
            std::printf("frame %lu: enter background\n", nFrame);
            app.applicationDidEnterBackground();
        }
        if (contains(options.vecForegroundAt, nFrame))
        {
            std::printf("frame %lu: enter foreground\n", nFrame);
            app.applicationWillEnterForeground();
        }
        if (contains(options.vecBackKeyAt, nFrame))
        {
            std::printf("frame %lu: back key\n", nFrame);
            engine::EventDispatcher* pDispatcher = engine::Director::getInstance()->getEventDispatcher();
            pDispatcher->dispatchKeyEvent(engine::KEY_BACK, true);
            pDispatcher->dispatchKeyEvent(engine::KEY_BACK, false);
        }
    };
    // Every frame is drawn, as on a device (headless: the draw calls are recorded).
    engine::Renderer::getInstance()->setRenderEveryFrame(true);
    int nResult = app.run(options.nFrames, options.bRealTime, beforeFrame);
    if (nResult != 0)
    {
        std::fprintf(stderr, "client: the application failed to launch\n");
        engine::Director::destroyInstance();
        HelloWorld::ExitGame(1);
        return 1;
    }
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetClientStateMgr() != nullptr)
    {
        std::printf("client: client state %d\n",
                    static_cast<int>(pLogic->GetClientStateMgr()->GetCurState()));
    }
    std::printf("client: ran %lu frames (%lu stepped), %.3f simulated seconds, %s\n", app.getFramesRun(),
                app.getFramesStepped(), app.getSimulatedSeconds(),
                options.bRealTime ? "real time" : "unpaced");
    if (options.bPrintTree)
    {
        std::printf("scene tree:\n%s", engine::SceneTreePrinter::describeRunningScene().c_str());
    }
    if (!options.strScreenshot.empty())
    {
        bool bSaved = engine::RenderTexture::saveRunningSceneToFile(options.strScreenshot);
        std::printf("client: screenshot %s %s\n", options.strScreenshot.c_str(),
                    bSaved ? "saved" : "not saved");
    }
    // Ending the director runs the boot scene's exit; the game's threads end before the process.
    engine::Director::destroyInstance();
    HelloWorld::ExitGame(0);
    return 0;
}
