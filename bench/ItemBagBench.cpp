// The item bag's refresh over a bag of 1,000 item kinds of one tab: the first refresh,
// which creates the icons, and a repeated one, which reuses them.

#include <string>

#include <benchmark/benchmark.h>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Layout.h"
#include "engine/LuaEngine.h"
#include "engine/Scene.h"

#include "UI/cards/CardUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/framework/UIManager.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "player/PropsContainer.h"
#include "tables/ItemParam.h"
#include "tables/TableDataMgr.h"

#include "support/TableRecords.h"

namespace
{

// Times CItemHelper's refresh of one item tab in a game world that each benchmark builds for
// itself. CBagWorld creates the engine and game singletons in its constructor and destroys them in
// its destructor, so the measured code finds its state through globals and two worlds must not
// overlap. One benchmark builds a new world per iteration, while the other keeps a single world
// and refreshes it repeatedly. The constant is both the number of item ids created and the factor
// that turns iterations into items.
const int ITEM_KINDS = 1000;

// The repository's layouts and UI configuration, the bag screen, and a bag holding every
// kind once, in descending id order so that the sort has work to do.
class CBagWorld
{
public:
    CBagWorld()
    {
        engine::FileUtils* pFiles = engine::FileUtils::getInstance();
        pFiles->setResourceRoot(std::string(BENCH_SOURCE_DIR) + "/res");
        // Any director left from earlier work in the process is dropped first, so the view and
        // scene below belong to a new one.
        engine::Director::destroyInstance();
        engine::Director* pDirector = engine::Director::getInstance();
        pDirector->setOpenGLView(engine::GLView::createWithRect("bench", engine::Rect(0, 0, 640, 960), 1.0f));
        engine::Scene* pScene = engine::Scene::create();
        pDirector->runWithScene(pScene);
        engine::LuaEngine::getInstance()->setErrorSink([](const std::string&) {});

        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        CTableDataMgr::m_pInstance = new CTableDataMgr();
        CTableDataMgr::m_pInstance->ReadAhead();
        CPlayer::m_pInstance = new CPlayer();
        CUIManager::m_pInstance = new CUIManager();
        engine::Layout* pMain = engine::Layout::create();
        pMain->setContentSize(engine::Size(640, 960));
        pScene->addChild(pMain);
        CUIManager::m_pInstance->SetMainLayer(pMain);
        CUIManager::m_pInstance->CreateGetUI(EUIType_ItemPackageUI, true);
        // Each id from 1000 down to 1 has its table record, type and icon set before it is added
        // to the bag.
        for (int nId = ITEM_KINDS; nId >= 1; --nId)
        {
            CItemParam* pItem = testsupport::AddTableRecord<CItemParam>(TABLE_ITEM, nId);
            pItem->SetType(EItemType_Normal);
            pItem->SetIcon("item.png");
            CPlayer::m_pInstance->GetPropsContainer()->AddProps(nId, 1, EItemSource_Default);
        }
    }

    ~CBagWorld()
    {
        // The game's singletons go before the engine's, and the next world can then assign new
        // instances.
        CUIManager::DestroyInstance();
        CGameLogicMgr::DestroyInstance();
        CPlayer::DestroyInstance();
        CTableDataMgr::DestroyInstance();
        CCardUI::ReleaseTemplate();
        engine::Director::destroyInstance();
        engine::LuaEngine::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    // The state sits in global singletons, so a copy's destructor would destroy it a second time.
    CBagWorld(const CBagWorld&) = delete;
    CBagWorld& operator=(const CBagWorld&) = delete;

    static CItemHelper* Items() { return CGameLogicMgr::m_pInstance->GetItemHelper(); }
};

void BM_ItemBagFirstRefresh(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        // The world is on the heap so that its destruction, like its construction, can fall inside
        // a paused span.
        CBagWorld* pWorld = new CBagWorld();
        state.ResumeTiming();
        CBagWorld::Items()->ReflushItem(EItemType_Normal);
        benchmark::DoNotOptimize(CBagWorld::Items()->GetCardUICount());
        state.PauseTiming();
        delete pWorld;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * ITEM_KINDS);
}
// The count is fixed because the library otherwise chooses it from the timed part alone, and each
// iteration also pays for an untimed world.
BENCHMARK(BM_ItemBagFirstRefresh)->Unit(benchmark::kMicrosecond)->Iterations(5);

void BM_ItemBagRepeatedRefresh(benchmark::State& state)
{
    CBagWorld world;
    // This untimed refresh creates the icons, so the loop measures reuse only.
    CBagWorld::Items()->ReflushItem(EItemType_Normal);
    const size_t uWidgets = CBagWorld::Items()->GetCardUICount();
    for (auto _ : state)
    {
        CBagWorld::Items()->ReflushItem(EItemType_Normal);
        benchmark::DoNotOptimize(CBagWorld::Items()->GetItemList().data());
    }
    // An unchanged widget count shows that the loop really measured reuse.
    if (CBagWorld::Items()->GetCardUICount() != uWidgets)
        state.SkipWithError("a repeated refresh created widgets");
    state.SetItemsProcessed(state.iterations() * ITEM_KINDS);
}
BENCHMARK(BM_ItemBagRepeatedRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
