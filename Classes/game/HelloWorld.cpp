/*
 * Starts the game, drives its frames and shuts it down. Start-up has two stages: init creates the
 * root objects, reads the first configuration, sets the search paths and runs the main script;
 * DelayInit, a moment later, initialises the roots, enters the login state and schedules the frame
 * callbacks. Between them InitGame either starts a resource download, which ends this start-up, or
 * reads the tables and schedules DelayInit. The roots are shared through their static instance
 * pointers, so the order of the steps matters throughout.
 */
#include "game/HelloWorld.h"

#include "game/ScreenRegistry.h"

#include <vector>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EngineLog.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Layout.h"
#include "engine/LuaEngine.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"

#include "Net/NetLogic.h"
#include "Support/Log.h"
#include "Support/SynchronizateLogic.h"
#include "Support/Utility.h"
#include "UI/framework/MemShow.h"
#include "UI/framework/UIManager.h"
#include "UI/login/LoginNoticeUI.h"
#include "UI/quiz/AnswerRandMgr.h"
#include "battle/CalculateHelper.h"
#include "battle/SceneMgr.h"
#include "core/DialogLogicDataMgr.h"
#include "core/ObjectPoolMgr.h"
#include "core/Platform.h"
#include "core/SoundHelper.h"
#include "core/TDLogic.h"
#include "core/TimeLog.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "game/UpdateResources.h"
#include "login/Account.h"
#include "login/GameSdk.h"
#include "shop/RechargeLogic.h"
#include "tables/ConfigMgr.h"
#include "tables/GameConfigMgr.h"
#include "tables/TableDataMgr.h"
#include "tutorial/NewbieInterface.h"

// Set by createScene, not by create, and holds no reference of its own; the destructor clears it.
HelloWorld* HelloWorld::m_pHelloWorld = nullptr;

const char* const HelloWorld::DELAY_INIT_KEY = "HelloWorld::DelayInit";
const char* const HelloWorld::FRAME_KEY = "HelloWorld::FrameOnMove";
const char* const HelloWorld::SECOND_KEY = "HelloWorld::FrameOnMovePerSecond";

namespace
{
const int MUSIC_START = 100;
const float DELAY_INIT_SECONDS = 0.01f;
const float WIDGET_CLICK_GUARD = 0.5f;

CGameConfigMgr* GameConfig()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetGameConfigMgr() : nullptr;
}

std::string GameConfigString(int nId)
{
    CGameConfigMgr* pConfig = GameConfig();
    return pConfig != nullptr ? pConfig->GetString(nId) : std::string();
}

CConfigMgr* Config()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetConfigMgr() : nullptr;
}

int CurrentClientState()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic == nullptr || pLogic->GetClientStateMgr() == nullptr)
        return EClientState_None;
    return pLogic->GetClientStateMgr()->GetCurState();
}

// Keeps an instance that already exists, so a second HelloWorld layer in the same process goes on
// with the same roots and their state. The layer's destructor does not delete them.
template <class T>
void CreateRootIfMissing()
{
    if (T::m_pInstance == nullptr)
        T::m_pInstance = new T();
}
} // namespace

// If the layer cannot be created, the caller still gets a scene, but an empty one, and
// m_pHelloWorld keeps its earlier value.
engine::Scene* HelloWorld::createScene()
{
    engine::Scene* pScene = engine::Scene::create();
    if (pScene == nullptr)
        return nullptr;
    HelloWorld* pLayer = HelloWorld::create();
    if (pLayer == nullptr)
        return pScene;
    pScene->addChild(pLayer);
    m_pHelloWorld = pLayer;
    return pScene;
}

// On success the layer is autoreleased, so the caller must add it to a parent or retain it soon;
// createScene does so with addChild.
HelloWorld* HelloWorld::create()
{
    HelloWorld* pLayer = new HelloWorld();
    if (!pLayer->init())
    {
        pLayer->release();
        return nullptr;
    }
    pLayer->autorelease();
    return pLayer;
}

HelloWorld::~HelloWorld()
{
    // A newer scene may already have put its own layer here, and destroying the old layer must not
    // clear that pointer.
    if (m_pHelloWorld == this)
        m_pHelloWorld = nullptr;
}

// The order carries dependencies: the roots must exist before the tables and the UI manager are
// used without null checks, and the first configuration must be read before the channel and the
// built-in version are taken from it. SetBeginVersion puts the update folder at the head of the
// search paths before addLuaScript runs the main script.
bool HelloWorld::init()
{
    if (!engine::Layer::init())
        return false;

    BackButtonCallBack();
    CreateRootObjects();

    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    pTables->ReadFirstGameConfig();
    CGameConfigMgr* pGameConfig = GameConfig();
    CTDLogic::GetInstance()->Init(pGameConfig->GetChannelString(EChannelConfig_Channel));
    SetBeginVersion();
    addLuaScript();
    pTables->ReadVersionConfig();
    InitRandom();
    pTables->ReadAhead();
    // Second read of the same configuration, now that SetBeginVersion and addLuaScript have
    // changed the search paths.
    pTables->ReadFirstGameConfig();
    CUIManager::m_pInstance->SetMainLayer(CreateUIBack());
    engine::Director::getInstance()->setWidgetClickGuard(WIDGET_CLICK_GUARD);
    InitGame();
    return true;
}

void HelloWorld::BackButtonCallBack()
{
    engine::EventListenerKeyboard* pListener = engine::EventListenerKeyboard::create();
    pListener->onKeyReleased = [](int nKeyCode, engine::Event*)
    {
        if (nKeyCode != engine::KEY_BACK)
            return;
        // In the login state the back key does nothing.
        if (CurrentClientState() > EClientState_Login)
            sdk::GameSdk::exit(&HelloWorld::ExitCallBack);
    };
    // Tying the listener to this layer ends it with the layer; the callback itself captures
    // nothing and uses static functions.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(pListener, this);
}

// Asks for a new login instead of ending the process; ExitGame does that. The state is tested
// again because the SDK calls back on its own terms, and the player may be back at the login by
// then.
void HelloWorld::ExitCallBack()
{
    if (CurrentClientState() > EClientState_Login && CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->RequestReLogin();
}

void HelloWorld::CreateRootObjects()
{
    CreateRootIfMissing<CAccount>();
    CreateRootIfMissing<CGameLogicMgr>();
    CreateRootIfMissing<CTableDataMgr>();
    CreateRootIfMissing<CGameNetMgr>();
    CreateRootIfMissing<CPlayer>();
    RegisterAllScreens();
    CreateRootIfMissing<CUIManager>();
    CreateRootIfMissing<CSceneMgr>();
    CreateRootIfMissing<CObjectPoolMgr>();
    CreateRootIfMissing<CTimeLog>();
    CreateRootIfMissing<CDialogLogicDataMgr>();

    // The order here is the order of Init in DelayInit and of FrameOnMove in every frame.
    // CAccount, CObjectPoolMgr and CTimeLog are created above but left out, so they get neither
    // call from this layer.
    m_vecRoots = {CGameLogicMgr::m_pInstance,      CTableDataMgr::m_pInstance,
                  CGameNetMgr::m_pInstance,        CPlayer::m_pInstance,
                  CUIManager::m_pInstance,         CSceneMgr::m_pInstance,
                  CDialogLogicDataMgr::m_pInstance};
}

// Drops downloaded resources that are older than the installed build. With "1.2" stored and "1.3"
// built in, the folder is deleted and "1.3" stored, so the next start finds equal versions and
// keeps later downloads. An empty built-in version skips the whole comparison; the search path is
// set in every case.
void HelloWorld::SetBeginVersion()
{
    std::string strBuiltIn = GameConfigString(EGameConfig_BuiltInVersion);
    CUpdateResources* pUpdate = CUpdateResources::GetInstance();
    if (pUpdate != nullptr)
    {
        pUpdate->UpdateResourcesInit();
        if (!strBuiltIn.empty())
        {
            std::string strStored = pUpdate->GetUserDefaultVersion();
            if (Log* pLog = GameLog())
                pLog->WriteDebugLog("%s=============11111111", strStored.c_str());
            // Compared before the branches below, since the first of them may already overwrite
            // the stored version.
            bool bNewer = pUpdate->WhoBig(strBuiltIn, strStored);
            // An absent stored version and an older one each reset the update folder.
            if (strStored.empty())
            {
                DeleteUpdateFolder(GetUpdateFolder());
                // Without an asset manager the version stays unstored, so the next start comes
                // through this reset again.
                if (pUpdate->HasAssetManager())
                    pUpdate->SetUserDefaultVersion(strBuiltIn);
            }
            if (bNewer)
            {
                DeleteUpdateFolder(GetUpdateFolder());
                if (pUpdate->HasAssetManager())
                    pUpdate->SetUserDefaultVersion(strBuiltIn);
            }
        }
    }
    ResetSearchPath();
}

// A package name such as "com.example.game" gives "/data/data/com.example.game/files/Resources".
// ResetSearchPath builds the same folder with a closing slash, so a change here must be made there
// too.
std::string HelloWorld::GetUpdateFolder()
{
    std::string strPackage = CPlatform::GetInstance()->GetPackageName();
    if (!strPackage.empty())
        return "/data/data/" + strPackage + "/files/Resources";
    return GameConfigString(EGameConfig_UpdateFolder);
}

void HelloWorld::DeleteUpdateFolder(const std::string& strFolder)
{
    engine::FileUtils* pFiles = engine::FileUtils::getInstance();
    std::string strAbsolute = pFiles->mapDevicePath(strFolder);
    if (!strAbsolute.empty() && strAbsolute[0] != '/')
        strAbsolute = pFiles->getWritablePath() + strAbsolute;
    // The comparison uses the absolute, normalized form, so that a relative or differently written
    // path to the data root is still recognised and refused.
    bool bDataFolder = engine::FileUtils::normalizePath(strAbsolute) == pFiles->getDataRoot();
    if (strFolder.empty() || strFolder == "/" || bDataFolder || !pFiles->isOwnedPath(strFolder))
    {
        if (Log* pLog = GameLog())
            pLog->WriteDebugLog("update folder not deleted: \"%s\"", strFolder.c_str());
        return;
    }
    pFiles->removeDirectory(strFolder);
}

// Earlier paths win a file lookup, so the downloaded files must come before the packaged ones. A
// list of [A] becomes [save folder, save folder + "Script", A]. "Script" is appended directly, so
// the configured folder must end with a slash. Each call puts the two entries in front again.
void HelloWorld::ResetSearchPath()
{
    std::string strPackage = CPlatform::GetInstance()->GetPackageName();
    std::string strSaveFolder = !strPackage.empty() ? "/data/data/" + strPackage + "/files/Resources/"
                                                    : GameConfigString(EGameConfig_SearchPath);
    engine::FileUtils* pFiles = engine::FileUtils::getInstance();
    std::vector<std::string> vecPaths;
    vecPaths.push_back(strSaveFolder);
    vecPaths.push_back(strSaveFolder + "Script");
    for (const std::string& strPath : pFiles->getSearchPaths())
        vecPaths.push_back(strPath);
    pFiles->setSearchPaths(vecPaths);
}

void HelloWorld::addLuaScript()
{
    engine::FileUtils* pFiles = engine::FileUtils::getInstance();
    pFiles->addSearchPath("../Resources/Script");
    pFiles->addSearchPath("Script");
    engine::LuaEngine* pLua = engine::LuaEngine::getInstance();
    // Script errors, with the script's message, go to the debug log and never stop the game.
    pLua->setErrorSink(
        [](const std::string& strMessage)
        {
            if (Log* pLog = GameLog())
                pLog->WriteErrorLog(strMessage);
            else
                engine::engineLog(strMessage);
        });
    // The native bindings and the error sink must be in place before the main script runs, as it
    // may use the first and fail into the second.
    register_all_Client(pLua);
    // A missing or failing script is reported and the start-up goes on.
    pLua->executeScriptFile("Script/Main.lua");
}

// The whole template joins the layer, but the inner panel is returned as the main layer for the
// UI. If that child is missing or is not a Layout, the template is still shown and the result is
// null.
engine::Layout* HelloWorld::CreateUIBack()
{
    engine::Layout* pTemplate = CUIManager::m_pInstance->CreateWidget(EUIType_BootBack);
    if (pTemplate == nullptr)
        return nullptr;
    engine::Layout* pLayout = dynamic_cast<engine::Layout*>(pTemplate->getChildByName("Panel_765"));
    addChild(pTemplate);
    return pLayout;
}

void HelloWorld::InitGame()
{
    CUIManager::m_pInstance->CreateLoginLogoUI();
    // An update under way ends by asking the player to restart the game.
    if (UpdateResources())
        return;
    InitIosGame();
}

// True means that a download was started; false lets the game go on with the resources it has. A
// server version of 1 to 19 characters is accepted, while an empty one or one of 20 or more counts
// as no update.
bool HelloWorld::UpdateResources()
{
    CUpdateResources* pUpdate = CUpdateResources::GetInstance();
    if (pUpdate == nullptr)
        return false;
    pUpdate->SetVersionFileUrl();
    if (!pUpdate->IsNewVersions())
        return false;
    std::string strServerVersion = pUpdate->GetServerVersion();
    if (strServerVersion.empty() || strServerVersion.size() >= 20)
        return false;
    CUIManager::m_pInstance->CreateUpdateResourcesUI();
    pUpdate->DownAndDecompression(true);
    return true;
}

void HelloWorld::InitIosGame()
{
    // Scheduled first but run later: the callback waits for the engine's loop, so the table
    // reading below is finished before DelayInit uses the tables.
    scheduleOnce([this](float dt) { DelayInit(dt); }, DELAY_INIT_SECONDS, DELAY_INIT_KEY);

    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    pTables->ReadTextConfig();
    pTables->ReadAllTable();
    CRechargeLogic* pRecharge = CGameLogicMgr::m_pInstance->GetRechargeLogic();
    pRecharge->SetIntervalTime();
    pRecharge->SetTotleTime(StringToFloat(Config()->GetString(EConfig_RechargeTotalTime)));
    CUIManager::m_pInstance->ShowPanel(EUIType_MouseMoveUI);
}

void HelloWorld::DelayInit(float dt)
{
    (void)dt;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    // All roots are initialised before the login state is entered and the panels are created, and
    // before FrameOnMove is scheduled, so no root gets a frame from this layer ahead of its Init.
    for (CBaseMgr* pRoot : m_vecRoots)
        pRoot->Init();

    pLogic->GetClientStateMgr()->EnterState(EClientState_Login);
    CUIManager::m_pInstance->CreateInitAllUI();

    // Without a notice panel both corners stay at 0, and the web view is created with an empty
    // rectangle.
    engine::Vec2 leftTop(0.0f, 0.0f);
    engine::Vec2 rightBottom(0.0f, 0.0f);
    if (CLoginNoticeUI* pNotice = CUIManager::m_pInstance->CreateLoginNoticeUI())
    {
        pNotice->GetNoticePos(leftTop);
        pNotice->GetNoticePosRD(rightBottom);
    }
    CPlatform::GetInstance()->CreateWeb(leftTop.x, leftTop.y, rightBottom.x, rightBottom.y,
                                        GameConfigString(EGameConfig_NoticeUrl));

    // Interval 0 means once per frame.
    schedule([this](float fDt) { FrameOnMove(fDt); }, 0.0f, FRAME_KEY);
    schedule([this](float fDt) { FrameOnMovePerSecond(fDt); }, 1.0f, SECOND_KEY);

    pLogic->GetAnswerRandMgr()->InitMgr();
    pLogic->GetCalculateHelper()->RegisterFormulas();

    // An absent key reads as -1, so the switch starts on.
    engine::UserDefault* pDefaults = engine::UserDefault::getInstance();
    CSoundHelper* pSound = pLogic->GetSoundHelper();
    // A stored "0" turns the switch off and "1" turns it on. Both switches are set before the
    // background music is requested.
    pSound->SetPlayMusicState(xStrToInt(pDefaults->getStringForKey("MusicState").c_str()) != 0);
    pSound->SetPlayEffectState(xStrToInt(pDefaults->getStringForKey("EffectState").c_str()) != 0);
    pSound->PlayBackGroundSound(MUSIC_START);

    CTimeLog::m_pInstance->SetLogSwitch(Config()->GetInt(EConfig_TimeLog) != 0);

    pLogic->GetMemShow()->CreateText();
}

void HelloWorld::FrameOnMove(float dt)
{
    for (CBaseMgr* pRoot : m_vecRoots)
        pRoot->FrameOnMove(dt);
    // Runs after the roots, so whatever it changes reaches their FrameOnMove in the next frame.
    CSynchronizateLogic::GetInstance()->MainThread();
}

void HelloWorld::FrameOnMovePerSecond(float dt)
{
    CUIManager::m_pInstance->FrameOnMovePerSecond(dt);
}

// Stops the network logic and the downloads but leaves the log running, unlike ExitGame, because
// the process may go on after the layer has left the stage.
void HelloWorld::onExit()
{
    if (CGameNetMgr::m_pInstance != nullptr && CGameNetMgr::m_pInstance->GetNetLogic() != nullptr)
        CGameNetMgr::m_pInstance->GetNetLogic()->Stop();
    // The download worker reports through the HTTP client, so it ends first.
    CUpdateResources::StopDownload();
    engine::HttpClient::destroyInstance();
    engine::Layer::onExit();
}

void HelloWorld::ExitGame(int nStatus)
{
    // The network thread writes log lines, so it ends before the log does; the log then
    // writes every line still queued. Nothing of the game runs on another thread after this.
    if (CGameNetMgr::m_pInstance != nullptr)
        CGameNetMgr::m_pInstance->Stop();
    CUpdateResources::StopDownload();
    engine::HttpClient::destroyInstance();
    if (Log* pLog = GameLog())
    {
        // Must come before StopLog, so that this line is among those still written out.
        pLog->WriteInfoLog("HelloWorld::ExitGame %d", nStatus);
        pLog->StopLog();
    }
    engine::Application::exitProcess(nStatus);
}
