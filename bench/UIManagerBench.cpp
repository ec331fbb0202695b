// One frame of the screen manager with a screen of every screen type that has a class:
// the per-frame tick (every screen, the release queue, the requests, the sprite-sheet
// manager) and the per-second tick.

#include <string>

#include <benchmark/benchmark.h>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Layout.h"
#include "engine/LuaEngine.h"
#include "engine/Scene.h"

#include "UI/framework/UIBase.h"
#include "UI/framework/UIManager.h"
#include "game/GameLogicMgr.h"
#include "game/GmCommandSend.h"
#include "tables/TableDataMgr.h"

#include "support/TempDir.h"

namespace
{

// Every table row written below names Panel, so the screen types share this one tree, including
// the nested panel 20 with its own button and text.
const char* const PANEL =
    R"({"root": {"class": "Layout", "name": "Panel", "tag": 1, "width": 640, "height": 960,
  "children": [
    {"class": "Button", "tag": 10, "x": 100, "y": 100, "width": 80, "height": 40, "title": "A"},
    {"class": "Button", "tag": 11, "x": 300, "y": 100, "width": 80, "height": 40, "title": "B"},
    {"class": "Text", "tag": 12, "x": 320, "y": 900, "text": "Title"},
    {"class": "ImageView", "tag": 13, "x": 320, "y": 500},
    {"class": "Layout", "tag": 20, "x": 0, "y": 400, "width": 640, "height": 200, "children": [
      {"class": "Button", "tag": 21, "x": 500, "y": 100, "width": 80, "height": 40},
      {"class": "Text", "tag": 22, "x": 100, "y": 100, "text": "Row"}]}]}})";

// Roots and a resource folder in which every screen type has a row and the one layout.
class CScreenWorld
{
public:
    // Set-up runs from files to file roots, then director, view and scene, then the managers, and
    // last the screens, since each stage uses what the earlier ones put in place.
    CScreenWorld()
    {
        std::string strRows = "#\t#\t#\t#\r\nId\tName\tOrder\tInside_plist\r\n";
        for (int nType = 0; nType < EUIType_Count; ++nType)
        {
            // The order column cycles through 1 to 11: type 0 gets 1, type 10 gets 11 and type 11
            // starts again at 1, so the screens are spread over eleven orders.
            strRows += std::to_string(nType) + "\tPanel\t" + std::to_string(1 + nType % 11) + "\t\r\n";
        }
        m_dir.writeFile("res/Data/UIConfig.tab", strRows);
        m_dir.writeFile("res/UI/Panel.ExportJson", PANEL);

        engine::FileUtils* pFiles = engine::FileUtils::getInstance();
        pFiles->setResourceRoot(m_dir.sub("res"));
        pFiles->setDataRoot(m_dir.sub("data"));
        engine::Director::destroyInstance();
        engine::Director* pDirector = engine::Director::getInstance();
        pDirector->setOpenGLView(engine::GLView::createWithRect("bench", engine::Rect(0, 0, 640, 960), 1.0f));
        engine::Scene* pScene = engine::Scene::create();
        pDirector->runWithScene(pScene);

        // Screens that have no script hooks must not flood the output.
        engine::LuaEngine::getInstance()->setErrorSink([](const std::string&) {});
        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        CTableDataMgr::m_pInstance = new CTableDataMgr();
        // Comes after the table file is written and the roots are set, so that a table read here
        // can find it.
        CTableDataMgr::m_pInstance->ReadAhead();
        CUIManager::m_pInstance = new CUIManager();
        m_pUI = CUIManager::m_pInstance;
        engine::Layout* pMain = engine::Layout::create();
        pMain->setContentSize(engine::Size(640, 960));
        // The main layer joins the running scene before the manager receives it, and so before a
        // screen is created.
        pScene->addChild(pMain);
        m_pUI->SetMainLayer(pMain);

        // Runs over every enum value, including those without a class. The results are not checked
        // here; the count at the end of the constructor shows which types really got a screen.
        for (int nType = 0; nType < EUIType_Count; ++nType)
        {
            m_pUI->CreateUI(static_cast<EUIType>(nType));
        }
        m_pUI->CreateYesNoMsgBox();
        m_pUI->CreateUpdateResourcesUI();
        m_pUI->CreateFinalContinueUI();
        m_pUI->CreateSelectServerUI();
        // Lets one whole frame pass after the screens are created, so that the work of that first
        // frame stays out of the timed loops.
        pDirector->step(1.0f / 60.0f);
        for (int nType = 0; nType < EUIType_Count; ++nType)
        {
            m_nScreens += m_pUI->GetUI(static_cast<EUIType>(nType)) != nullptr ? 1 : 0;
        }
    }

    // The screen manager goes first, while the tables, the game logic and the director it was
    // built on still exist. The script engine and the file utilities follow the director.
    ~CScreenWorld()
    {
        CUIManager::DestroyInstance();
        CTableDataMgr::DestroyInstance();
        CGameLogicMgr::DestroyInstance();
        engine::Director::destroyInstance();
        engine::LuaEngine::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    // The same object as the singleton, kept for short access. It is destroyed through
    // DestroyInstance and must not be deleted through this pointer.
    CUIManager* m_pUI = nullptr;
    // Types for which GetUI returned a screen. It serves both as the check on the set-up and as
    // the item count per iteration.
    int m_nScreens = 0;

private:
    testsupport::TempDir m_dir;
};

// 112 screen types have a class; 0 to 163 minus the layout-only and unused values. The GM
// panel is made only where the deployment allows GM commands.
int ScreenTypesWithAClass()
{
    return CGmCommandSend::IsGmAllowed() ? 112 : 111;
}

// The library may call this function several times while it settles on an iteration count, and
// each call builds and tears down its own world outside the timed loop.
void BM_UIManagerFrameOnMove(benchmark::State& state)
{
    CScreenWorld world;
    if (world.m_nScreens != ScreenTypesWithAClass())
    {
        // No return is needed: once an error is set before the loop, the loop runs no iterations.
        state.SkipWithError("not every screen type was created");
    }
    for (auto _ : state)
    {
        world.m_pUI->FrameOnMove(1.0f / 60.0f);
    }
    // One item is one screen in one frame: with 112 screens, 1,000 iterations count as 112,000
    // items.
    state.SetItemsProcessed(state.iterations() * world.m_nScreens);
}

// Has the same set-up and check as the frame benchmark, but passes a whole second as the elapsed
// time. The world sets global singletons, so two of them must not be alive at once.
void BM_UIManagerFrameOnMovePerSecond(benchmark::State& state)
{
    CScreenWorld world;
    if (world.m_nScreens != ScreenTypesWithAClass())
    {
        state.SkipWithError("not every screen type was created");
    }
    for (auto _ : state)
    {
        world.m_pUI->FrameOnMovePerSecond(1.0f);
    }
    state.SetItemsProcessed(state.iterations() * world.m_nScreens);
}

} // namespace

BENCHMARK(BM_UIManagerFrameOnMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIManagerFrameOnMovePerSecond)->Unit(benchmark::kMicrosecond);
