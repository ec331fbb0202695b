// The card bag over 1,000 cards, half owned and half still to be summoned from chips (one in
// 31 of those summonable): building its lists with the element filters "all" and one element,
// and building and filling the bag screen's rows, first (the rows are made) and again.

#include <string>

#include <benchmark/benchmark.h>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/LuaEngine.h"
#include "engine/Scene.h"

#include "UI/cards/CardListItemUI.h"
#include "UI/cards/CardPackageUI.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/EquipHeadSmall.h"
#include "UI/framework/UIManager.h"
#include "cards/CardUIHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "player/CardContainer.h"
#include "player/PropsContainer.h"
#include "tables/CardParam.h"
#include "tables/TableDataMgr.h"

#include "support/TableRecords.h"

namespace
{

// Measures the card list helper alone and together with the bag screen that shows its lists. A
// world object builds the singletons and the cards and, when asked for the screen, a window, a
// scene and the UI manager as well. The benchmarks then call RefreshCardList, which rebuilds the
// lists and, where the screen exists, its rows; the screen's item count is compared with one
// computed from the lists. The world lives in singletons, so one must be destroyed before the next
// is built.
const int CARDS = 1000;

// With the screen: the repository's layouts and UI configuration and the bag screen, hidden.
class CCardBagWorld
{
public:
    // Without the screen, construction stops once the cards are in place, so the list benchmark
    // needs neither window nor layouts. With it, the resource root is set before the tables are
    // read ahead and the screen is created.
    explicit CCardBagWorld(bool bScreen = false)
        : m_bScreen(bScreen)
    {
        if (bScreen)
        {
            engine::FileUtils::getInstance()->setResourceRoot(std::string(BENCH_SOURCE_DIR) + "/res");
            engine::Director::destroyInstance();
            engine::Director* pDirector = engine::Director::getInstance();
            pDirector->setOpenGLView(
                engine::GLView::createWithRect("bench", engine::Rect(0, 0, 640, 960), 1.0f));
            m_pScene = engine::Scene::create();
            pDirector->runWithScene(m_pScene);
            engine::LuaEngine::getInstance()->setErrorSink([](const std::string&) {});
        }
        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        CTableDataMgr::m_pInstance = new CTableDataMgr();
        if (bScreen)
            CTableDataMgr::m_pInstance->ReadAhead();
        CPlayer::m_pInstance = new CPlayer();
        for (int nCardId = 1; nCardId <= CARDS; ++nCardId)
        {
            CCardParam* pParam = testsupport::AddTableRecord<CCardParam>(TABLE_CARD, nCardId);
            pParam->SetHeroType(nCardId);
            pParam->SetCardKind(CCardParam::CARD_KIND_HERO);
            // Element 1 falls to the ids divisible by 3, which is 333 of the 1,000 cards.
            pParam->SetAttr(nCardId % 3 + 1);
            pParam->SetFirstStar(nCardId % 4 + 1);
            pParam->SetCardMergeNeedParam(nCardId, 30, 100);
        }
        CPlayer* pPlayer = CPlayer::m_pInstance;
        for (int nCardId = 1; nCardId <= CARDS; ++nCardId)
        {
            if (nCardId % 2 == 0)
            {
                // The remainders give the owned cards differing values: id 48 gets 49 and 4.
                pPlayer->GetCardContainer()->AddCard(nCardId, nCardId % 50 + 1, nCardId % 5 + 1, true,
                                                     EAddCardSource_Default);
                continue;
            }
            pPlayer->GetCardContainer()->LoadNoGetCard(nCardId);
            // An odd id holds id % 31 chips against the 30 set above as its merge need: id 61 has
            // 30 and can be summoned, id 63 has 1 and cannot. Only a remainder of 30 is enough,
            // which 16 of the 500 odd ids have.
            pPlayer->GetPropsContainer()->AddProps(nCardId, nCardId % 31, EItemSource_Default);
        }
        if (!bScreen)
            return;
        CUIManager::m_pInstance = new CUIManager();
        engine::Layout* pMain = engine::Layout::create();
        pMain->setContentSize(engine::Size(640, 960));
        m_pScene->addChild(pMain);
        CUIManager::m_pInstance->SetMainLayer(pMain);
        CUIManager::m_pInstance->CreateGetUI(EUIType_CardPackageUI, true);
    }

    // The UI manager goes first, while the data its screens show still exists. The item templates
    // are released by static calls, separately from any screen and before the engine singletons
    // go.
    ~CCardBagWorld()
    {
        CUIManager::DestroyInstance();
        CGameLogicMgr::DestroyInstance();
        CPlayer::DestroyInstance();
        CTableDataMgr::DestroyInstance();
        if (!m_bScreen)
            return;
        CCardListItemUI::ReleaseTemplate();
        CEquipHeadSmall::ReleaseTemplate();
        CCardUI::ReleaseTemplate();
        engine::Director::destroyInstance();
        engine::LuaEngine::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    static CCardUIHelper* Lists() { return CGameLogicMgr::m_pInstance->GetCardUIHelper(); }
    // The bag's list items: rows and the separator.
    static int Items()
    {
        CCardPackageUI* pBag = CUIManager::m_pInstance->FindUI<CCardPackageUI>(EUIType_CardPackageUI);
        // Gives 0 without a screen or list view. ExpectedItems is at least 1 because of the
        // separator, so a missing screen fails the comparison.
        return pBag != nullptr && pBag->GetListView() != nullptr ? pBag->GetListView()->getItemCount() : 0;
    }

    CCardBagWorld(const CCardBagWorld&) = delete;
    CCardBagWorld& operator=(const CCardBagWorld&) = delete;

private:
    bool m_bScreen;
    engine::Scene* m_pScene = nullptr;
};

// The rows of the last build (two cards each, summonable and owned ones first, then the
// collecting ones on new rows) and the separator.
int ExpectedItems()
{
    const CCardUIHelper* pLists = CCardBagWorld::Lists();
    const size_t uFirst = pLists->GetCallList().size() + pLists->GetCardList().size();
    // Adding 1 before halving rounds an odd count up to a half-filled row. With all elements, 16 +
    // 500 cards make 258 rows, the separator adds 1 and 484 collecting cards make 242 rows: 501
    // items.
    return static_cast<int>((uFirst + 1) / 2 + 1 + (pLists->GetChipList().size() + 1) / 2);
}

void BM_CardBagLists(benchmark::State& state)
{
    CCardBagWorld world;
    CCardUIHelper* pLists = CGameLogicMgr::m_pInstance->GetCardUIHelper();
    const int nFilter = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        pLists->RefreshCardList(1, nFilter);
        benchmark::DoNotOptimize(pLists->GetCardList().data());
        benchmark::DoNotOptimize(pLists->GetChipList().data());
    }
    // Element 1 alone should still fill all three lists: 166 owned, 5 summonable and 162
    // collecting cards.
    if (pLists->GetCardList().empty() || pLists->GetChipList().empty() || pLists->GetCallList().empty())
        state.SkipWithError("a list stayed empty");
    state.SetItemsProcessed(state.iterations() * CARDS);
}
// Both filters count 1,000 items per pass, so the rates are per card in the bag, not per card
// listed.
BENCHMARK(BM_CardBagLists)->Arg(7)->Arg(1)->Unit(benchmark::kMicrosecond);

// A refresh is a first fill only in a new world, so each iteration builds and deletes its own with
// the clock stopped. The deletion must come before the next construction, which overwrites the
// same singleton pointers.
void BM_CardBagFirstFill(benchmark::State& state)
{
    bool bWhole = true;
    for (auto _ : state)
    {
        state.PauseTiming();
        CCardBagWorld* pWorld = new CCardBagWorld(true);
        state.ResumeTiming();
        CCardBagWorld::Lists()->RefreshCardList(1, 7);
        benchmark::DoNotOptimize(CCardBagWorld::Items());
        state.PauseTiming();
        // Both counts read the world's singletons, so the check comes before the deletion. One bad
        // iteration keeps the flag false to the end.
        bWhole = bWhole && CCardBagWorld::Items() == ExpectedItems();
        delete pWorld;
        state.ResumeTiming();
    }
    if (!bWhole)
        state.SkipWithError("the bag did not show every card");
    state.SetItemsProcessed(state.iterations() * CARDS);
}
// The count is fixed because the untimed set-up would otherwise be repeated as often as the
// library needs to reach its minimum measured time.
BENCHMARK(BM_CardBagFirstFill)->Unit(benchmark::kMicrosecond)->Iterations(5);

void BM_CardBagRefill(benchmark::State& state)
{
    CCardBagWorld world(true);
    CCardBagWorld::Lists()->RefreshCardList(1, 7);
    // Read after the untimed refresh that makes the rows, so any change by the end means a refill
    // did not simply reuse them.
    const int nPool = CCardBagWorld::Lists()->GetPoolSize();
    for (auto _ : state)
    {
        CCardBagWorld::Lists()->RefreshCardList(1, 7);
        benchmark::DoNotOptimize(CCardBagWorld::Items());
    }
    if (CCardBagWorld::Items() != ExpectedItems() || CCardBagWorld::Lists()->GetPoolSize() != nPool)
        state.SkipWithError("a refill lost cards or made rows");
    state.SetItemsProcessed(state.iterations() * CARDS);
}
BENCHMARK(BM_CardBagRefill)->Unit(benchmark::kMicrosecond);

} // namespace
