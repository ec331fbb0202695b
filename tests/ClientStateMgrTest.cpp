/*
 * Checks how the client's state manager moves between the login, main, fight and plot fight
 * states: which screens it creates, shows, hides and releases, and which time scale it sets on the
 * engine's scheduler. CRecordingUIManager stands in for the screen manager and notes each call it
 * overrides while still doing the real work, so tests can compare whole call sequences. The
 * fixture puts new singletons in place for each test. LogLines stops the log before reading it, so
 * it has to come after the last action whose log lines matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Scheduler.h"

#include "support/GameRoots.h"
#include "support/TabFixture.h"
#include "support/TempDir.h"

#include "Support/Log.h"
#include "UI/framework/UIBase.h"
#include "UI/framework/UIManager.h"
#include "battle/SceneMgr.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "tables/TableDataMgr.h"

namespace
{

// Records what the client states ask of the screen manager, then does the real thing.
class CRecordingUIManager : public CUIManager
{
public:
    // Calls in the order they were noted, as texts such as "show 27". Tests clear it between steps
    // so that one transition can be compared alone.
    std::vector<std::string> m_vecCalls;

    // The note is made before the real call, so calls nested inside it come later in the list. The
    // CUIManager:: prefix is needed, as a plain call would enter this override again without end.
    void ShowPanelDirect(EUIType eType) override
    {
        Note("show", eType);
        CUIManager::ShowPanelDirect(eType);
    }
    void HidePanelDirect(EUIType eType) override
    {
        Note("hide", eType);
        CUIManager::HidePanelDirect(eType);
    }
    void ClearCurUI() override
    {
        m_vecCalls.push_back("clear current");
        CUIManager::ClearCurUI();
    }
    bool ReleaseUI(EUIType eType) override
    {
        Note("release", eType);
        return CUIManager::ReleaseUI(eType);
    }
    void ClearOpenUIQueue() override
    {
        m_vecCalls.push_back("clear open queue");
        CUIManager::ClearOpenUIQueue();
    }
    // The create overrides pass the result of the real call as an argument, so creation finishes
    // first and the note follows, unlike show and hide. The methods take no type, so the number is
    // written here by hand and must match the one in the expected lists.
    CLoginGameUI* CreateLoginGameUI() override { return Created(49, CUIManager::CreateLoginGameUI()); }
    CLoginAccountUI* CreateLoginAccountUI() override
    {
        return Created(51, CUIManager::CreateLoginAccountUI());
    }
    CLoginRegisterUI* CreateLoginRegisterUI() override
    {
        return Created(81, CUIManager::CreateLoginRegisterUI());
    }
    CLoginModifyPasswordUI* CreateModeifyPasswordUI() override
    {
        return Created(82, CUIManager::CreateModeifyPasswordUI());
    }
    CMainUI* CreateMainUI() override { return Created(4, CUIManager::CreateMainUI()); }
    CStandUI* CreateStandUI() override { return Created(5, CUIManager::CreateStandUI()); }
    CAnswerUI* CreateAnswerUI() override { return Created(6, CUIManager::CreateAnswerUI()); }
    CArenaRoundRankUI* CreateArenaRoundRankUI() override
    {
        return Created(90, CUIManager::CreateArenaRoundRankUI());
    }
    CArenaBattleCardUI* CreateArenaBattleCardUI() override
    {
        return Created(91, CUIManager::CreateArenaBattleCardUI());
    }
    CFinalContinueUI* CreateFinalContinueUI() override
    {
        return Created(105, CUIManager::CreateFinalContinueUI());
    }

private:
    void Note(const char* szWhat, int nType)
    {
        m_vecCalls.push_back(std::string(szWhat) + " " + std::to_string(nType));
    }
    template <class T>
    T* Created(int nType, T* pScreen)
    {
        Note("create", nType);
        return pScreen;
    }
};

std::vector<std::string> Calls(const char* szWhat, std::vector<int> vecTypes)
{
    std::vector<std::string> vecCalls;
    for (int nType : vecTypes)
        vecCalls.push_back(std::string(szWhat) + " " + std::to_string(nType));
    return vecCalls;
}

// Both ends are included: Range(147, 151) gives five numbers, and a first number above the last
// gives none.
std::vector<int> Range(int nFirst, int nLast)
{
    std::vector<int> vecTypes;
    for (int n = nFirst; n <= nLast; ++n)
        vecTypes.push_back(n);
    return vecTypes;
}

std::vector<std::string> Join(std::vector<std::vector<std::string>> vecParts)
{
    std::vector<std::string> vecAll;
    for (const std::vector<std::string>& vecPart : vecParts)
        vecAll.insert(vecAll.end(), vecPart.begin(), vecPart.end());
    return vecAll;
}

// Keeps the order of the parts, which lets one list mix single numbers with Range results. Join
// does the same for call texts.
std::vector<int> Concat(std::vector<std::vector<int>> vecParts)
{
    std::vector<int> vecAll;
    for (const std::vector<int>& vecPart : vecParts)
        vecAll.insert(vecAll.end(), vecPart.begin(), vecPart.end());
    return vecAll;
}

// The manager takes this value as its current state although no state object stands behind it, so
// entering it is a way to leave a state without entering another.
const EClientState UNKNOWN_STATE = static_cast<EClientState>(7);

class ClientStateMgrTest : public ::testing::Test
{
protected:
    // m_pStates is fetched from the new root and is good only as long as that root, so a test that
    // replaces the root must fetch it again.
    void SetUp() override
    {
        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        CSceneMgr::m_pInstance = new CSceneMgr();
        ResetScreens();
        m_pStates = CGameLogicMgr::m_pInstance->GetClientStateMgr();
    }

    // Starts over with no registered screens, no release queue and no recorded calls. Both
    // pointers must change together: the game code goes through m_pInstance, while the tests read
    // the records through m_pUI.
    void ResetScreens()
    {
        CUIManager::DestroyInstance();
        m_pUI = new CRecordingUIManager();
        CUIManager::m_pInstance = m_pUI;
    }

    // Every line the game logged so far; the log stops here.
    std::vector<std::string> LogLines()
    {
        Log* pLog = CGameLogicMgr::m_pInstance->GetLog();
        pLog->StopLog();
        std::vector<std::string> vecLines;
        std::string strText = testsupport::TempDir::readFile(pLog->GetPath());
        size_t nStart = 0;
        for (size_t nEnd; (nEnd = strText.find('\n', nStart)) != std::string::npos; nStart = nEnd + 1)
            vecLines.push_back(strText.substr(nStart, nEnd - nStart));
        return vecLines;
    }
    static int CountContaining(const std::vector<std::string>& vecLines, const std::string& strPart)
    {
        int nCount = 0;
        for (const std::string& strLine : vecLines)
            nCount += strLine.find(strPart) != std::string::npos ? 1 : 0;
        return nCount;
    }

    // The scheduler belongs to the director's single instance and not to the fixture, so tests set
    // a scale of their own before they check what a state wrote.
    engine::Scheduler* Scheduler() { return engine::Director::getInstance()->getScheduler(); }

    testsupport::GameRootsEnvironment m_env;
    CClientStateMgr* m_pStates = nullptr;
    CRecordingUIManager* m_pUI = nullptr;
};

TEST_F(ClientStateMgrTest, EachStateBuildsAndFreesItsScreens)
{
    struct SCase
    {
        EClientState eState;
        std::vector<std::string> vecEnter;
        std::vector<std::string> vecLeave;
        std::vector<int> vecReleased;
    };
    // Order matters, since the calls and the release queue are both compared as sequences. 146 is
    // not in the list, which is why 143 to 145 and 147 to 151 are separate parts.
    const std::vector<int> vecMainReleased =
        Concat({{13, 42, 33, 70,  102, 101, 87,  69,  75,  77,  79,  67,  107, 98,  78, 37, 11, 30, 10,
                 9,  32, 39, 40,  4,   21,  94,  17,  29,  53,  54,  38,  36,  113, 45, 44, 31, 56, 25,
                 26, 95, 96, 111, 112, 114, 115, 119, 120, 121, 118, 122, 123, 125, 61, 65, 129},
                Range(135, 142),
                {143, 144, 145},
                Range(147, 151),
                {155, 156, 157, 158, 160, 163, 15}});
    const std::vector<int> vecFightReleased = {3, 2, 6, 5, 90, 105, 110, 78, 159};
    const std::vector<int> vecPlotReleased = {3, 2, 6, 5};
    // Not everything created is released: login creates 49 and fight creates 91, yet neither is in
    // its state's release list. Main shows 27 and only hides it on leaving. On leaving, releases
    // come first, then hides, then the clearing of the current panel.
    const std::vector<SCase> vecCases = {
        {EClientState_Login,
         Calls("create", {49, 51, 81, 82}),
         Join({Calls("release", {51, 81, 82, 134, 50, 113}), {"clear current"}}),
         {51, 81, 82, 134, 50, 113}},
        {EClientState_Main, Join({{"clear open queue", "create 4"}, Calls("show", {4, 27})}),
         Join({Calls("release", vecMainReleased),
               Calls("hide", {27, 161}),
               {"clear current", "clear open queue"}}),
         vecMainReleased},
        {EClientState_Fight, Calls("create", {6, 5, 90, 105, 91}),
         Join({Calls("release", vecFightReleased), {"clear current"}}), vecFightReleased},
        {EClientState_PlotFight, Calls("create", {6, 5}),
         Join({Calls("release", vecPlotReleased), Calls("hide", {74, 76, 159}), {"clear current"}}),
         vecPlotReleased},
    };

    for (const SCase& test : vecCases)
    {
        SCOPED_TRACE(test.eState);
        ResetScreens();
        // Only screens that exist are queued for release.
        for (int nType : test.vecReleased)
            m_pUI->_RegistUI(static_cast<EUIType>(nType), new CUIBase());
        m_pStates->EnterState(test.eState);
        EXPECT_EQ(test.vecEnter, m_pUI->m_vecCalls);
        EXPECT_EQ(test.eState, m_pStates->GetCurState());

        // An unknown value leaves the state and enters nothing.
        m_pUI->m_vecCalls.clear();
        m_pStates->EnterState(UNKNOWN_STATE);
        EXPECT_EQ(test.vecLeave, m_pUI->m_vecCalls);
        std::vector<EUIType> vecQueued;
        for (int nType : test.vecReleased)
            vecQueued.push_back(static_cast<EUIType>(nType));
        // The queue must hold the same types in the same order as the release calls, which shows
        // that each of them found its registered screen.
        EXPECT_EQ(vecQueued, m_pUI->GetReleaseQueue());
        EXPECT_EQ(EUIType_None, m_pUI->GetCurPanel());
        EXPECT_EQ(EUIType_None, m_pUI->GetLastPanel());

        EXPECT_EQ(UNKNOWN_STATE, m_pStates->GetCurState());
        EXPECT_EQ(-1, m_pStates->GetCurStateMaxUI());
        EXPECT_FALSE(m_pStates->IsFightState());
        EXPECT_FALSE(m_pStates->IsPlotFightState());

        // Nothing is current now, so the next entry leaves nothing.
        m_pUI->m_vecCalls.clear();
        m_pStates->EnterState(test.eState);
        EXPECT_EQ(test.vecEnter, m_pUI->m_vecCalls);
        // m_pStates is kept across the cases. Without leaving here, the next case's entry would
        // first record this state's leaving calls.
        m_pStates->EnterState(UNKNOWN_STATE);
    }
}

TEST_F(ClientStateMgrTest, EnteringTheCurrentStateAgainIsRefusedWithALogLine)
{
    m_pStates->EnterState(EClientState_Main);
    m_pUI->m_vecCalls.clear();
    m_pStates->EnterState(EClientState_Main);
    EXPECT_TRUE(m_pUI->m_vecCalls.empty());
    EXPECT_EQ(EClientState_Main, m_pStates->GetCurState());
    EXPECT_EQ(1, CountContaining(LogLines(), "EnterState cur == new 2"));
}

TEST_F(ClientStateMgrTest, LimitsAndFightTestsFollowTheCurrentState)
{
    EXPECT_EQ(EClientState_None, m_pStates->GetCurState());
    EXPECT_EQ(-1, m_pStates->GetCurStateMaxUI());
    EXPECT_EQ(nullptr, m_pStates->GetState(EClientState_None));
    EXPECT_EQ(nullptr, m_pStates->GetState(static_cast<EClientState>(5)));
    EXPECT_EQ(nullptr, m_pStates->GetState(static_cast<EClientState>(-1)));

    struct SCase
    {
        EClientState eState;
        int nLimit;
        bool bFight;
        bool bPlotFight;
    };
    // Main comes a second time after both fights, to show that the limit and the flags follow the
    // current state and do not linger from the one before.
    const SCase vecCases[] = {
        {EClientState_Login, -1, false, false}, {EClientState_Main, 5, false, false},
        {EClientState_Fight, -1, true, false},  {EClientState_PlotFight, -1, false, true},
        {EClientState_Main, 5, false, false},
    };
    for (const SCase& test : vecCases)
    {
        SCOPED_TRACE(test.eState);
        m_pStates->EnterState(test.eState);
        EXPECT_NE(nullptr, m_pStates->GetState(test.eState));
        EXPECT_EQ(test.nLimit, m_pStates->GetCurStateMaxUI());
        EXPECT_EQ(test.bFight, m_pStates->IsFightState());
        EXPECT_EQ(test.bPlotFight, m_pStates->IsPlotFightState());
    }
}

TEST_F(ClientStateMgrTest, FightsSetTheSchedulerTimeScaleAndABadValueRunsAtOne)
{
    // The configuration holds no rows here, so both values read as 0: unusable.
    const EClientState vecStates[] = {EClientState_Fight, EClientState_Main, EClientState_PlotFight,
                                      EClientState_Login};
    for (EClientState eState : vecStates)
    {
        SCOPED_TRACE(eState);
        // Differs from the expected 1, so the check fails unless EnterState itself wrote the
        // scale.
        Scheduler()->setTimeScale(0.5f);
        m_pStates->EnterState(eState);
        EXPECT_EQ(1.0f, Scheduler()->getTimeScale());
    }
    EXPECT_EQ(1.0f, m_pStates->GetTimeScale(true));
    EXPECT_EQ(1.0f, m_pStates->GetTimeScale(false));

    // One warning per row, however often it is read.
    std::vector<std::string> vecLines = LogLines();
    // Four entries and two direct reads lead to two warnings. The counts below show that they name
    // rows 18 and 17, so the log holds no third one.
    EXPECT_EQ(2, CountContaining(vecLines, "[ WARN  ]:"));
    EXPECT_EQ(1, CountContaining(vecLines, "configuration float 18"));
    EXPECT_EQ(1, CountContaining(vecLines, "configuration float 17"));
}

TEST_F(ClientStateMgrTest, TimeScalesComeFromTheConfigurationAndUnusableOnesRunAtOne)
{
    struct SCase
    {
        const char* szNormal; // configuration float 17; null: no row
        const char* szFight;  // configuration float 18
        float fNormal;
        float fFight;
        int nWarnings;
    };
    // Zero, a negative value, "nan" and a missing row each count as unusable and cost one warning,
    // while 0.001 is above zero and used as it is. The last row shows that the two values are
    // judged apart: the normal one falls back to 1 and the fight one stays.
    const SCase vecCases[] = {
        {"0.75", "2.5", 0.75f, 2.5f, 0},
        {"0", "-1", 1.0f, 1.0f, 2},
        {"nan", nullptr, 1.0f, 1.0f, 2},
        {nullptr, "0.001", 1.0f, 0.001f, 1},
    };
    for (const SCase& test : vecCases)
    {
        SCOPED_TRACE(std::string(test.szNormal ? test.szNormal : "-") + " " +
                     (test.szFight ? test.szFight : "-"));
        // A fresh game-logic root and log, over a configuration table with these rows.
        std::string strLogPath = CGameLogicMgr::m_pInstance->GetLog()->GetPath();
        CGameLogicMgr::DestroyInstance();
        std::remove(strLogPath.c_str());
        testsupport::TabRows vecRows = {{"ID", "Text"}};
        if (test.szNormal != nullptr)
            vecRows.push_back({"17", test.szNormal});
        if (test.szFight != nullptr)
            vecRows.push_back({"18", test.szFight});
        // The order counts from here on: the file is written, the tables are read from it, and
        // then the new root is made. m_pStates is fetched anew because the old pointer went with
        // the old root.
        m_env.resources().writeFile("Data/Config.tab", testsupport::TabText(vecRows));
        CTableDataMgr::DestroyInstance();
        CTableDataMgr::m_pInstance = new CTableDataMgr();
        CTableDataMgr::m_pInstance->ReadAllTable();
        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        m_pStates = CGameLogicMgr::m_pInstance->GetClientStateMgr();

        const struct
        {
            EClientState eState;
            float fScale;
        } vecSteps[] = {{EClientState_Fight, test.fFight},
                        {EClientState_Main, test.fNormal},
                        {EClientState_PlotFight, test.fFight},
                        {EClientState_Login, test.fNormal}};
        for (const auto& step : vecSteps)
        {
            // No case expects -3, so a step that left the scale alone would fail.
            Scheduler()->setTimeScale(-3.0f);
            m_pStates->EnterState(step.eState);
            EXPECT_FLOAT_EQ(step.fScale, Scheduler()->getTimeScale()) << step.eState;
        }
        EXPECT_FLOAT_EQ(test.fFight, m_pStates->GetTimeScale(true));
        EXPECT_FLOAT_EQ(test.fNormal, m_pStates->GetTimeScale(false));
        EXPECT_EQ(test.nWarnings, CountContaining(LogLines(), "[ WARN  ]:"));
    }
}

// denorm_min is the smallest float above zero and still usable, while -0.0 equals 0 and is not.
// NaN makes every ordered comparison false, so a test for "value <= 0" alone would let it pass,
// and positive infinity has to be ruled out separately.
TEST(ClientStateTimeScaleTest, OnlyFiniteValuesAboveZeroAreUsable)
{
    const float fNan = std::numeric_limits<float>::quiet_NaN();
    const float fInf = std::numeric_limits<float>::infinity();
    const struct
    {
        float fValue;
        bool bUsable;
    } vecCases[] = {
        {1.0f, true},  {2.5f, true},   {0.01f, true},  {std::numeric_limits<float>::denorm_min(), true},
        {0.0f, false}, {-0.0f, false}, {-1.0f, false}, {fNan, false},
        {fInf, false}, {-fInf, false},
    };
    for (const auto& test : vecCases)
        EXPECT_EQ(test.bUsable, CClientStateMgr::IsUsableTimeScale(test.fValue)) << test.fValue;
}

} // namespace
