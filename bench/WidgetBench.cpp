// Widget trees as screens use them: filling a list view with cloned or plain rows,
// changing it and emptying it (at n and 10n rows, so growth above linear shows),
// dispatching a tap through many widgets and rendering a scene.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"

using namespace engine;

namespace
{

void resetDirector()
{
    Director::destroyInstance();
    Director* pDirector = Director::getInstance();
    pDirector->setOpenGLView(GLView::createWithRect("bench", Rect(0, 0, 640, 960), 1.0f));
    pDirector->runWithScene(Scene::create());
}

// A row like a list screen's: a panel with a picture, two texts and a button.
Widget* makeRow()
{
    Layout* pRow = Layout::create();
    pRow->setContentSize(Size(600, 100));
    ImageView* pIcon = ImageView::create();
    pIcon->setTag(1);
    pRow->addChild(pIcon);
    Text* pName = Text::create("Row name", "Arial", 20);
    pName->setTag(2);
    pRow->addChild(pName);
    Text* pValue = Text::create("12345", "Arial", 18);
    pValue->setTag(3);
    pRow->addChild(pValue);
    Button* pButton = Button::create();
    pButton->setTitleText("Go");
    pButton->setTag(4);
    pRow->addChild(pButton);
    return pRow;
}

void BM_ListViewPushClonedRows(benchmark::State& state)
{
    resetDirector();
    const int nRows = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        ListView* pList = ListView::create();
        pList->setContentSize(Size(600, 800));
        pList->setItemModel(makeRow());
        for (int i = 0; i < nRows; ++i)
        {
            pList->pushBackDefaultItem();
        }
        benchmark::DoNotOptimize(pList->getInnerContainerSize());
        Director::getInstance()->step(1.0f / 60.0f); // drains the pool
    }
    state.SetItemsProcessed(state.iterations() * nRows);
    Director::destroyInstance();
}
BENCHMARK(BM_ListViewPushClonedRows)->Arg(20)->Arg(104)->Arg(300)->Arg(3000);

// Rows taken out of a full list one by one from the front, at n and 10n rows.
void BM_ListViewRemoveRows(benchmark::State& state)
{
    resetDirector();
    const int nRows = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        ListView* pList = ListView::create();
        pList->setContentSize(Size(600, 800));
        for (int i = 0; i < nRows; ++i)
        {
            Layout* pRow = Layout::create();
            pRow->setContentSize(Size(600, 100));
            pList->pushBackCustomItem(pRow);
        }
        state.ResumeTiming();
        while (pList->getItemCount() > 0)
        {
            pList->removeItem(0);
        }
        state.PauseTiming();
        Director::getInstance()->step(1.0f / 60.0f); // drains the pool
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * nRows);
    Director::destroyInstance();
}
BENCHMARK(BM_ListViewRemoveRows)->Arg(300)->Arg(3000);

// A 600 x 800 list with n rows made ahead, so only the list's own work is timed.
ListView* makeListOfRows(std::vector<Widget*>& vRows, int nRows, bool bHorizontal)
{
    ListView* pList = ListView::create();
    pList->setListDirection(bHorizontal ? ScrollView::Direction::HORIZONTAL
                                        : ScrollView::Direction::VERTICAL);
    pList->setContentSize(Size(600, 800));
    pList->setItemsMargin(2.0f);
    vRows.clear();
    for (int i = 0; i < nRows; ++i)
    {
        Layout* pRow = Layout::create();
        pRow->setContentSize(bHorizontal ? Size(100, 600) : Size(600, 100));
        vRows.push_back(pRow);
    }
    return pList;
}

// Filling a list (vertical, taller than its view, or horizontal) with plain rows, then
// reading the first row's position once.
void BM_ListViewFillRows(benchmark::State& state)
{
    resetDirector();
    const int nRows = static_cast<int>(state.range(0));
    const bool bHorizontal = state.range(1) != 0;
    std::vector<Widget*> vRows;
    for (auto _ : state)
    {
        state.PauseTiming();
        ListView* pList = makeListOfRows(vRows, nRows, bHorizontal);
        state.ResumeTiming();
        for (Widget* pRow : vRows)
        {
            pList->pushBackCustomItem(pRow);
        }
        benchmark::DoNotOptimize(vRows.front()->getPosition());
        state.PauseTiming();
        Director::getInstance()->step(1.0f / 60.0f); // drains the pool
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * nRows);
    Director::destroyInstance();
}
BENCHMARK(BM_ListViewFillRows)->Args({300, 0})->Args({3000, 0})->Args({300, 1})->Args({3000, 1});

// On a full list of n rows: 100 rows inserted at the front, each followed by a read of
// the new row's world position, as a screen that shows the newest entry on top does.
void BM_ListViewInsertFrontAndRead(benchmark::State& state)
{
    resetDirector();
    const int nRows = static_cast<int>(state.range(0));
    const bool bHorizontal = state.range(1) != 0;
    constexpr int kInserts = 100;
    std::vector<Widget*> vRows;
    std::vector<Widget*> vNew;
    for (auto _ : state)
    {
        state.PauseTiming();
        ListView* pList = makeListOfRows(vRows, nRows, bHorizontal);
        for (Widget* pRow : vRows)
        {
            pList->pushBackCustomItem(pRow);
        }
        benchmark::DoNotOptimize(vRows.back()->getPosition());
        makeListOfRows(vNew, kInserts, bHorizontal);
        state.ResumeTiming();
        for (Widget* pRow : vNew)
        {
            pList->insertCustomItem(pRow, 0);
            benchmark::DoNotOptimize(pRow->convertToWorldSpace(Vec2::ZERO));
        }
        state.PauseTiming();
        Director::getInstance()->step(1.0f / 60.0f); // drains the pool
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kInserts);
    Director::destroyInstance();
}
BENCHMARK(BM_ListViewInsertFrontAndRead)->Args({300, 0})->Args({3000, 0})->Args({300, 1})->Args({3000, 1});

void BM_TapThroughManyButtons(benchmark::State& state)
{
    resetDirector();
    Scene* pScene = Director::getInstance()->getRunningScene();
    for (int i = 0; i < 1000; ++i)
    {
        Button* pButton = Button::create();
        pButton->ignoreContentAdaptWithSize(false);
        pButton->setContentSize(Size(20, 20));
        pButton->setPosition(Vec2(static_cast<float>(i % 30) * 21.0f, static_cast<float>(i / 30) * 21.0f));
        pScene->addChild(pButton);
    }
    Director::getInstance()->step(1.0f / 60.0f);
    EventDispatcher* pDispatcher = Director::getInstance()->getEventDispatcher();
    for (auto _ : state)
    {
        pDispatcher->injectTouchBegan(1, Vec2(5, 5));
        pDispatcher->injectTouchEnded(1, Vec2(5, 5));
    }
    Director::destroyInstance();
}
BENCHMARK(BM_TapThroughManyButtons);

void BM_RenderSceneOfSprites(benchmark::State& state)
{
    resetDirector();
    Scene* pScene = Director::getInstance()->getRunningScene();
    Texture2D* pTexture = new Texture2D();
    pTexture->initWithData(nullptr, 0, PixelFormat::RGBA8888, 32, 32, Size(32, 32));
    for (int i = 0; i < 1000; ++i)
    {
        Sprite* pSprite = Sprite::createWithTexture(pTexture);
        pSprite->setPosition(Vec2(static_cast<float>(i % 40) * 16.0f, static_cast<float>(i / 40) * 16.0f));
        pScene->addChild(pSprite);
    }
    for (auto _ : state)
    {
        Renderer::getInstance()->render(pScene);
        benchmark::DoNotOptimize(Renderer::getInstance()->getDrawRecords().size());
    }
    Director::destroyInstance();
    Renderer::destroyInstance();
    pTexture->release();
}
BENCHMARK(BM_RenderSceneOfSprites);

} // namespace
