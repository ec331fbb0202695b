/*
 * Boots the client and checks what start-up creates, in which order the root managers get Init and
 * the frame tick, and how the application reacts to the back key, to background and foreground and
 * to the removal of an update folder. Recording subclasses go into the static root pointers before
 * the scene is built, and since creation keeps a root that is already set, their calls land in one
 * shared log. Some tests then move time by hand through the director's step, with the delayed
 * initialisation ahead of the frame ticks, while others run the whole application object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Layout.h"
#include "engine/Limits.h"
#include "engine/Scene.h"
#include "engine/SceneTreePrinter.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"

#include "support/GameRoots.h"
#include "support/TempDir.h"

#include "Support/Synchronizate.h"
#include "Support/SynchronizateLogic.h"
#include "UI/framework/UIBase.h"
#include "UI/framework/UIManager.h"
#include "UI/login/LoginLogoUI.h"
#include "battle/SceneMgr.h"
#include "core/DialogLogicDataMgr.h"
#include "core/ObjectPoolMgr.h"
#include "core/TimeLog.h"
#include "engine/desktop/DesktopGameSdk.h"
#include "game/AppDelegate.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/HelloWorld.h"
#include "game/Player.h"
#include "login/Account.h"
#include "login/GameSdk.h"
#include "tables/TableDataMgr.h"

namespace
{

// The recorders append to this one list, so calls of different roots can be compared for order.
// SetUp empties it because a static outlives a single test.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> s_vecCalls;
    return s_vecCalls;
}

// A root that records its Init and its frame tick before doing its own.
template <class TRoot>
class CRecordingRoot : public TRoot
{
public:
    explicit CRecordingRoot(const char* szName)
        : m_strName(szName)
    {
    }

    // The name goes in before the base runs, so a root stands ahead of whatever its own Init
    // reaches: "logic.Init" comes first and "EventMgr.Init" follows from inside the base call.
    bool Init() override
    {
        Calls().push_back(m_strName + ".Init");
        return TRoot::Init();
    }
    void FrameOnMove(float dt) override
    {
        Calls().push_back(m_strName);
        TRoot::FrameOnMove(dt);
    }

private:
    std::string m_strName;
};

// Runs on the main thread at the end of the frame in which it was posted.
class CRecordingItem : public CSynchronizate
{
public:
    void DoSynchronizate() override { Calls().push_back("queue"); }
};

// Posts a fresh item in the middle of the frame, during the tables tick. If the queue were emptied
// at once, "queue" would appear before "net"; its place at the very end shows that it waits for
// the other roots.
class CPostingTables : public CRecordingRoot<CTableDataMgr>
{
public:
    CPostingTables()
        : CRecordingRoot<CTableDataMgr>("tables")
    {
    }
    void FrameOnMove(float dt) override
    {
        CRecordingRoot<CTableDataMgr>::FrameOnMove(dt);
        CSynchronizateLogic::GetInstance()->PushSynchronizate(new CRecordingItem());
    }
};

// Puts a recorder in front of each real sub-manager, keeping their order.
class CRecordingLogic : public CRecordingRoot<CGameLogicMgr>
{
public:
    CRecordingLogic()
        : CRecordingRoot<CGameLogicMgr>("logic")
    {
        static const char* const s_szNames[] = {"EventMgr",
                                                "EffectMgr",
                                                "BattleMgr",
                                                "CardActionMgr",
                                                "BattleCardMgr",
                                                "AnswerRandMgr",
                                                "AniEffArmatureLoadMgr",
                                                "ActivityHelper"};
        // The list is copied before ClearMgr empties it. Without the copy the wrappers would have
        // nothing to forward to and the destructor nothing to put back.
        m_vecReal = GetMgrList();
        ClearMgr();
        for (size_t i = 0; i < m_vecReal.size(); ++i)
        {
            // Names are matched to the registration order by index. A ninth sub-manager would be
            // called "extra" and make the order comparison fail, instead of reading past the eight
            // names.
            m_vecWrapper.push_back(new CWrapper(i < 8 ? s_szNames[i] : "extra", m_vecReal[i]));
            RegisterMgr(m_vecWrapper.back());
        }
    }
    ~CRecordingLogic() override
    {
        // This body runs before the base destructor, which therefore finds the real sub-managers
        // registered again. The wrappers leave the list before they are released, so the list does
        // not keep a pointer to a freed one.
        ClearMgr();
        for (CBaseMgr* pMgr : m_vecReal)
            RegisterMgr(pMgr);
        for (CBaseMgr* pMgr : m_vecWrapper)
            pMgr->release();
    }

private:
    // Passes each call on to one real sub-manager. It borrows that object and does not release it.
    class CWrapper : public CBaseMgr
    {
    public:
        CWrapper(std::string strName, CBaseMgr* pReal)
            : m_strName(std::move(strName))
            , m_pReal(pReal)
        {
        }
        bool Init() override
        {
            Calls().push_back(m_strName + ".Init");
            return m_pReal->Init();
        }
        // Forwarded without an entry, so stopping leaves no trace in the log.
        void Stop() override { m_pReal->Stop(); }
        void FrameOnMove(float dt) override
        {
            Calls().push_back(m_strName);
            m_pReal->FrameOnMove(dt);
        }

    private:
        std::string m_strName;
        CBaseMgr* m_pReal;
    };

    std::vector<CBaseMgr*> m_vecReal;
    std::vector<CBaseMgr*> m_vecWrapper;
};

// The SDK calls the back key made, by name.
std::vector<std::string> SdkMethods(const engine::DesktopGameSdk& sdk)
{
    std::vector<std::string> vecMethods;
    for (const engine::DesktopGameSdk::Call& call : sdk.getCalls())
        vecMethods.push_back(call.strMethod);
    return vecMethods;
}

class BootSceneTest : public ::testing::Test
{
protected:
    void SetUp() override { Calls().clear(); }

    // Builds the boot scene and makes it the running one.
    void RunBootScene()
    {
        // Recorders have to be in their root pointers by now, since this call creates the roots
        // that are still null. A failed assert ends only this helper, not the test that called it.
        engine::Scene* pScene = HelloWorld::createScene();
        ASSERT_NE(nullptr, pScene);
        ASSERT_NE(nullptr, HelloWorld::m_pHelloWorld);
        engine::Director::getInstance()->runWithScene(pScene);
    }

    void Step(float dt) { engine::Director::getInstance()->step(dt); }

    // Compares the whole text, so a count of "logic" leaves "logic.Init" out.
    int CountCalls(const std::string& strCall) const
    {
        int nCount = 0;
        for (const std::string& str : Calls())
            nCount += str == strCall ? 1 : 0;
        return nCount;
    }

    // As a member it is built anew for each test and outlives the test body, so the local objects
    // of a test go before it does.
    testsupport::GameRootsEnvironment m_env;
};

TEST_F(BootSceneTest, RootsAreCreatedOnlyWhileTheirPointerIsNull)
{
    // Installed ahead of the scene, so a creation without the null check would show as a changed
    // pointer.
    CPlayer* pOwnPlayer = new CPlayer();
    CPlayer::m_pInstance = pOwnPlayer;
    HelloWorld::createScene();
    EXPECT_EQ(pOwnPlayer, CPlayer::m_pInstance);

    // Unrelated classes are held as const void pointers, so the roots before and after the second
    // scene can be compared as two lists.
    std::vector<const void*> vecRoots = {CAccount::m_pInstance,      CGameLogicMgr::m_pInstance,
                                         CTableDataMgr::m_pInstance, CGameNetMgr::m_pInstance,
                                         CPlayer::m_pInstance,       CUIManager::m_pInstance,
                                         CSceneMgr::m_pInstance,     CObjectPoolMgr::m_pInstance,
                                         CTimeLog::m_pInstance,      CDialogLogicDataMgr::m_pInstance};
    for (const void* pRoot : vecRoots)
        EXPECT_NE(nullptr, pRoot);

    // A second boot scene finds every root and creates none.
    HelloWorld::createScene();
    std::vector<const void*> vecAgain = {CAccount::m_pInstance,      CGameLogicMgr::m_pInstance,
                                         CTableDataMgr::m_pInstance, CGameNetMgr::m_pInstance,
                                         CPlayer::m_pInstance,       CUIManager::m_pInstance,
                                         CSceneMgr::m_pInstance,     CObjectPoolMgr::m_pInstance,
                                         CTimeLog::m_pInstance,      CDialogLogicDataMgr::m_pInstance};
    EXPECT_EQ(vecRoots, vecAgain);
}

TEST_F(BootSceneTest, DelayedInitRunsOnce10MillisecondsAfterTheGameStart)
{
    CGameLogicMgr::m_pInstance = new CRecordingLogic();
    RunBootScene();

    // Two steps add up to 8 ms, short of the 10 ms delay. The third makes 12 ms and triggers the
    // initialisation, which also takes the client state from none to login.
    Step(0.004f);
    Step(0.004f);
    EXPECT_EQ(0, CountCalls("logic.Init"));
    EXPECT_EQ(EClientState_None, CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState());
    Step(0.004f);
    EXPECT_EQ(1, CountCalls("logic.Init"));
    EXPECT_EQ(EClientState_Login, CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState());
    // Ten more frames show that the delayed call does not repeat.
    for (int i = 0; i < 10; ++i)
        Step(0.016f);
    EXPECT_EQ(1, CountCalls("logic.Init"));

    engine::Scheduler* pScheduler = engine::Director::getInstance()->getScheduler();
    EXPECT_TRUE(pScheduler->isScheduled(HelloWorld::FRAME_KEY, HelloWorld::m_pHelloWorld));
    EXPECT_TRUE(pScheduler->isScheduled(HelloWorld::SECOND_KEY, HelloWorld::m_pHelloWorld));
}

TEST_F(BootSceneTest, InitAndFrameReachTheRootsInTheirOrderThenTheHandOverQueue)
{
    CGameLogicMgr::m_pInstance = new CRecordingLogic();
    CTableDataMgr::m_pInstance = new CPostingTables();
    CGameNetMgr::m_pInstance = new CRecordingRoot<CGameNetMgr>("net");
    CPlayer::m_pInstance = new CRecordingRoot<CPlayer>("player");
    CUIManager::m_pInstance = new CRecordingRoot<CUIManager>("ui");
    CSceneMgr::m_pInstance = new CRecordingRoot<CSceneMgr>("scene");
    CDialogLogicDataMgr::m_pInstance = new CRecordingRoot<CDialogLogicDataMgr>("dialogue");
    RunBootScene();

    // A single step of 20 ms passes the whole delay.
    Step(0.02f);
    // The log is compared in full, so this also shows that no recorded frame tick and no queue
    // item ran in the step that initialised. The logic root finishes its eight sub-managers before
    // the tables get their turn.
    const std::vector<std::string> vecInit = {
        "logic.Init",
        "EventMgr.Init",
        "EffectMgr.Init",
        "BattleMgr.Init",
        "CardActionMgr.Init",
        "BattleCardMgr.Init",
        "AnswerRandMgr.Init",
        "AniEffArmatureLoadMgr.Init",
        "ActivityHelper.Init",
        "tables.Init",
        "net.Init",
        "player.Init",
        "ui.Init",
        "scene.Init",
        "dialogue.Init",
    };
    EXPECT_EQ(vecInit, Calls());

    // The frame tick was scheduled by the delayed initialisation and starts with the next frame.
    Calls().clear();
    Step(0.016f);
    // The logic root records itself before its own tick, so it comes ahead of its sub-managers.
    const std::vector<std::string> vecFrame = {
        "logic",
        "EventMgr",
        "EffectMgr",
        "BattleMgr",
        "CardActionMgr",
        "BattleCardMgr",
        "AnswerRandMgr",
        "AniEffArmatureLoadMgr",
        "ActivityHelper",
        "tables",
        "net",
        "player",
        "ui",
        "scene",
        "dialogue",
        "queue",
    };
    EXPECT_EQ(vecFrame, Calls());
}

TEST_F(BootSceneTest, BackKeyOpensTheSdkExitOnlyAfterTheLoginState)
{
    engine::DesktopGameSdk sdk;
    // The interface gets the address of a local object, so it is set back to null at the end,
    // while that object still exists.
    engine::IGameSdk::setInstance(&sdk);
    RunBootScene();
    Step(0.02f);
    engine::EventDispatcher* pDispatcher = engine::Director::getInstance()->getEventDispatcher();
    CClientStateMgr* pStates = CGameLogicMgr::m_pInstance->GetClientStateMgr();
    ASSERT_EQ(EClientState_Login, pStates->GetCurState());

    // The second argument is true for a press and false for a release. Both are sent, so the login
    // state is shown to ignore the whole key stroke.
    pDispatcher->dispatchKeyEvent(engine::KEY_BACK, true);
    pDispatcher->dispatchKeyEvent(engine::KEY_BACK, false);
    EXPECT_TRUE(sdk.getCalls().empty());
    // In the login state the exit callback asks for nothing either.
    HelloWorld::ExitCallBack();
    EXPECT_FALSE(CUIManager::m_pInstance->IsReLoginRequested());

    pStates->EnterState(EClientState_Main);
    // Two near misses come first: the release of another key and the mere press of the back key.
    // The exit opens on the release.
    pDispatcher->dispatchKeyEvent(engine::KEY_BACK + 1, false);
    pDispatcher->dispatchKeyEvent(engine::KEY_BACK, true);
    EXPECT_TRUE(sdk.getCalls().empty());
    pDispatcher->dispatchKeyEvent(engine::KEY_BACK, false);
    EXPECT_EQ(std::vector<std::string>{"exit"}, SdkMethods(sdk));
    // The back key also registers the callback which the native call below fires. Firing it
    // requests a new login and clears the registration.
    ASSERT_EQ(&HelloWorld::ExitCallBack, sdk::GameSdk::getExitCallback());

    // The SDK's exit native fires the callback once.
    Java_com_tavrune_sdk_GameSDK_nativeExitCallback();
    EXPECT_TRUE(CUIManager::m_pInstance->IsReLoginRequested());
    EXPECT_EQ(nullptr, sdk::GameSdk::getExitCallback());
    engine::IGameSdk::setInstance(nullptr);
}

TEST_F(BootSceneTest, LaunchRunsTheWholeStartUpOnAnEmptyResourceFolder)
{
    AppDelegate app;
    // The run has to get past the delayed initialisation before it returns, because the login
    // state checked below is entered there.
    ASSERT_EQ(0, app.run(30, false));

    engine::Director* pDirector = engine::Director::getInstance();
    ASSERT_NE(nullptr, pDirector->getOpenGLView());
    EXPECT_EQ(640.0f, pDirector->getOpenGLView()->getDesignResolutionSize().width);
    EXPECT_EQ(960.0f, pDirector->getOpenGLView()->getDesignResolutionSize().height);
    EXPECT_DOUBLE_EQ(1.0 / 60.0, pDirector->getAnimationInterval());
    EXPECT_FALSE(pDirector->isDisplayStats());
    EXPECT_FLOAT_EQ(0.5f, pDirector->getWidgetClickGuard());
    ASSERT_NE(nullptr, HelloWorld::m_pHelloWorld);
    EXPECT_EQ(EClientState_Login, CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState());
    // Absent switches count as on and are stored back.
    EXPECT_EQ("1", engine::UserDefault::getInstance()->getStringForKey("MusicState"));
    EXPECT_EQ("1", engine::UserDefault::getInstance()->getStringForKey("EffectState"));
    EXPECT_TRUE(pDirector->getScheduler()->isScheduled(HelloWorld::FRAME_KEY, HelloWorld::m_pHelloWorld));
}

// A main script that never ends or eats the memory is stopped and start-up goes on, so the
// update check still runs and can replace it.
TEST_F(BootSceneTest, ARunawayMainScriptIsStoppedAndStartUpGoesOn)
{
    // A million instructions end the endless loop quickly. The script also keeps each new table
    // reachable, so the collector cannot free them while it runs.
    engine::Limits::get().m_nLuaInstructions = 1000000;
    m_env.resources().writeFile("Script/Main.lua", "local t = {} while true do t[#t + 1] = {} end");
    AppDelegate app;
    ASSERT_EQ(0, app.run(30, false));
    EXPECT_EQ(EClientState_Login, CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState());
    // The limits are shared by the whole process, so later tests would otherwise run with the
    // lowered one.
    engine::Limits::reset();
}

TEST_F(BootSceneTest, BackgroundAndForegroundReachThePlayerAndTheHandOverQueue)
{
    AppDelegate app;
    // No boot scene is built here, so the player root is set by hand for the callbacks to reach.
    CPlayer::m_pInstance = new CPlayer();
    engine::Director* pDirector = engine::Director::getInstance();

    app.applicationDidEnterBackground();
    EXPECT_FALSE(pDirector->isAnimating());
    EXPECT_TRUE(CPlayer::m_pInstance->GetThewHelper()->IsBackground());
    EXPECT_EQ(0u, CSynchronizateLogic::GetInstance()->GetPendingCount());

    app.applicationWillEnterForeground();
    EXPECT_TRUE(pDirector->isAnimating());
    // Going to the background posted nothing, and coming back posts one item. It stays pending
    // because no frame is stepped afterwards to empty the queue.
    EXPECT_EQ(1u, CSynchronizateLogic::GetInstance()->GetPendingCount());
}

// Opens the update-folder removal to the test.
class CTestHelloWorld : public HelloWorld
{
public:
    using HelloWorld::DeleteUpdateFolder;
};

TEST_F(BootSceneTest, UpdateFolderRemovalStaysInsideTheDataFolder)
{
    namespace fs = std::filesystem;
    // This folder lies beside the data folder's own tree, and its file shows whether a deletion
    // reached beyond it.
    testsupport::TempDir outside;
    outside.writeFile("keep.txt", "x");
    const std::string strData = m_env.data().path();
    m_env.data().writeFile("marker.txt", "x");
    m_env.data().writeFile("Resources/a/b.txt", "x");
    m_env.data().writeFile("Relative/c.txt", "x");
    m_env.data().writeFile("sdcard/upd/d.txt", "x");

    CTestHelloWorld* pBoot = new CTestHelloWorld();
    struct SCase
    {
        std::string strFolder;
        std::string strCheck;
        bool bRemoved;
    };
    // The first five rows must delete nothing: no name, the root, the data folder itself, an
    // outside folder by its full path, and the same one through "..", which leads there when both
    // temporary folders share a parent. The last three lie inside the data folder, named by full
    // path, relative to it, and by an absolute /sdcard path that is mapped below it.
    const SCase cases[] = {
        {"", strData + "/marker.txt", false},
        {"/", strData + "/marker.txt", false},
        {strData, strData + "/marker.txt", false},
        {outside.path(), outside.sub("keep.txt"), false},
        {strData + "/../" + fs::path(outside.path()).filename().string(), outside.sub("keep.txt"), false},
        {strData + "/Resources", strData + "/Resources", true},
        {"Relative", strData + "/Relative", true},
        {"/sdcard/upd", strData + "/sdcard/upd", true},
    };
    for (const SCase& c : cases)
    {
        pBoot->DeleteUpdateFolder(c.strFolder);
        // Removed means that the checked path is gone. Refused rows check a file which a wrong
        // deletion would take along, the others the folder itself.
        EXPECT_EQ(c.bRemoved, !fs::exists(c.strCheck)) << "folder \"" << c.strFolder << "\"";
    }
    pBoot->release();
}

} // namespace

namespace
{

TEST(BootSceneResourcesTest, TheSampleResourcesShowTheBackgroundTheLogoAndTheResidentScreens)
{
    testsupport::GameRootsEnvironment env;
    // Set before the launch, because start-up looks for its resources under this root.
    engine::FileUtils::getInstance()->setResourceRoot(std::string(TEST_SOURCE_DIR) + "/res");
    AppDelegate app;
    ASSERT_EQ(0, app.run(30, false));

    CUIManager* pUI = CUIManager::m_pInstance;
    ASSERT_NE(nullptr, pUI->GetMainLayer());
    EXPECT_EQ("Panel_765", pUI->GetMainLayer()->getName());
    // The sample's logo waits no time: it has given way to the start screen.
    EXPECT_EQ(nullptr, pUI->FindUI<CLoginLogoUI>(EUIType_LoginLogoUI));
    EXPECT_NE(nullptr, pUI->GetUI(EUIType_LoginGameUI));
    for (EUIType eType : {EUIType_LoadingUI, EUIType_NoticeUI, EUIType_SystemNoticeUI, EUIType_LoadFailUI,
                          EUIType_ArenaBattleCardUI, EUIType_MsgBoxYesNo, EUIType_MouseMoveUI})
    {
        CUIBase* pScreen = pUI->GetUI(eType);
        ASSERT_NE(nullptr, pScreen) << eType;
        // A screen's root widget hangs two levels below the main layer, with one node in between.
        // The cast brings the layer to the node type for the comparison.
        EXPECT_EQ(static_cast<engine::Node*>(pUI->GetMainLayer()),
                  pScreen->GetRootWidget()->getParent()->getParent())
            << eType;
    }
    std::string strTree = engine::SceneTreePrinter::describeRunningScene();
    // The quotes are part of the searched text, so "LoadingUI" has to be a whole name in the
    // printed tree and not the tail of a longer one.
    for (const char* szName : {"\"BootBack\"", "\"Panel_765\"", "\"LoadingUI\"", "\"MsgBoxYesNo\"",
                               "\"MouseMoveUI\"", "\"LoginGameUI\""})
        EXPECT_NE(std::string::npos, strTree.find(szName)) << szName;
}

} // namespace
