// One frame of a fight background: the manager's tick over twenty article slots and a render
// of a floor and a ceiling band, each rewriting its 6,400 texture coordinates and drawing in
// one call, beside a plain shift of the same coordinates as the peer. In microseconds.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"

#include "PolySprite/RollSceneSprite.h"
#include "Support/Log.h"
#include "battle/SceneMgr.h"
#include "game/GameLogicMgr.h"
#include "tables/ArticleData.h"
#include "tables/ConfigInfo.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/SceneShow.h"
#include "tables/TableDataMgr.h"

#include "support/TableRecords.h"
#include "support/TempDir.h"

namespace
{

using testsupport::AddTableRecord;

const int SCENE = 1;
const char* const FLOOR = "Scene/forest_floor.png";
const char* const FLOOR_ADD = "Scene/forest_floor_add.png";

// A fight background of the repository's forest pictures: a joined floor, a ceiling with
// its grid, the picture and twenty articles that keep cycling.
class CBackgroundRoots
{
public:
    CBackgroundRoots()
    {
        engine::Director::destroyInstance();
        engine::Director* pDirector = engine::Director::getInstance();
        pDirector->setOpenGLView(engine::GLView::createWithRect("bench", engine::Rect(0, 0, 640, 960), 1.0f));
        pDirector->getOpenGLView()->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FIXED_WIDTH);
        m_pScene = engine::Scene::create();
        pDirector->runWithScene(m_pScene);
        engine::FileUtils* pFiles = engine::FileUtils::getInstance();
        pFiles->setDataRoot(m_data.path());
        pFiles->setSearchPaths({std::string(BENCH_SOURCE_DIR) + "/res"});

        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        CGameLogicMgr::m_pInstance->GetLog()->StopLog();
        CTableDataMgr::m_pInstance = new CTableDataMgr();
        AddTableRecord<CConfigInfo>(TABLE_CONFIG, EConfig_DesignWidth)->SetInfo("640");
        AddTableRecord<CConfigInfo>(TABLE_CONFIG, EConfig_DesignHeight)->SetInfo("960");

        CSceneShow* pRow = AddTableRecord<CSceneShow>(TABLE_SCENE_SHOW, SCENE);
        SSceneData data;
        data.fFocus = 60.0f;
        pRow->SetSceneDataInfo(data);
        StructRollSpriteInfo floor;
        floor.nType = StructRollSpriteInfo::TYPE_FLOOR;
        floor.strPicture = FLOOR;
        floor.strPicture2 = FLOOR_ADD;
        floor.nCount = 2;
        floor.fX = 64.0f;
        pRow->SetRollSpriteInfo(floor);
        StructRollSpriteInfo picture;
        picture.nType = StructRollSpriteInfo::TYPE_FIRST_BACKGROUND;
        picture.strPicture = "Scene/forest_sky.png";
        pRow->SetRollSpriteInfo(picture);
        StructRollSpriteInfo tier;
        tier.nType = StructRollSpriteInfo::TYPE_ARTICLE_TIER;
        tier.strPicture = "Scene/forest_leaf.png";
        tier.bUpLayer = true;
        pRow->SetRollSpriteInfo(tier);

        CArticleData* pArticles = AddTableRecord<CArticleData>(TABLE_ARTICLE, SCENE);
        pArticles->SetFadeOut(0.3f);
        pArticles->SetPrestrain(1.0f);
        for (int i = 0; i < SCENE_ARTICLE_SLOTS; ++i)
        {
            StructArticleInfo article;
            article.strPicture = "Scene/forest_leaf.png";
            article.fCreateSize = 0.2f;
            article.fDieSize = 3.0f;
            article.fSpeed = 0.01f;
            article.fAddSpeed = 0.001f;
            article.fCreateTime = 0.1f * i;
            article.fLoop = 0.2f;
            pArticles->SetArticleInfo(article);
        }

        CSceneMgr::m_pInstance = new CSceneMgr();
        m_pLayer = engine::Node::create();
        m_pScene->addChild(m_pLayer);
        CSceneMgr::m_pInstance->CreateScene(m_pLayer, SCENE);
        // Built ceilings come from their picture alone and have no grid; this one has.
        m_pLayer->addChild(CRollSceneSprite::create(FLOOR, CSpriteData::KIND_CEILING, FLOOR_ADD, 1));
    }
    ~CBackgroundRoots()
    {
        CSceneMgr::DestroyInstance();
        engine::Director::destroyInstance();
        CTableDataMgr::DestroyInstance();
        CGameLogicMgr::DestroyInstance();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::Renderer::destroyInstance();
    }

    void Frame()
    {
        CSceneMgr::m_pInstance->FrameOnMove(1.0f / 60.0f);
        engine::Renderer::getInstance()->render(m_pScene);
    }

private:
    testsupport::TempDir m_data;
    engine::Scene* m_pScene = nullptr;
    engine::Node* m_pLayer = nullptr;
};

void BM_FightBackgroundFrame(benchmark::State& state)
{
    CBackgroundRoots roots;
    const unsigned nBatches = engine::Renderer::getInstance()->getDrawnBatches();
    for (auto _ : state)
        roots.Frame();
    state.counters["band_draws_per_frame"] =
        static_cast<double>(engine::Renderer::getInstance()->getDrawnBatches() - nBatches) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_FightBackgroundFrame)->Unit(benchmark::kMicrosecond);

// The peer: the least the bands' scroll must do, shifting two bands' texture coordinates
// (2 x 6,400 pairs of floats) by the offset in a plain loop.
void BM_FightBackgroundTexCoordShift(benchmark::State& state)
{
    const size_t nFloats = 2 * CRollSceneSprite::MAX_VERTICES * 2;
    std::vector<float> vecFrom(nFloats, 0.5f);
    std::vector<float> vecTo(nFloats);
    float fOffset = 0.0f;
    for (auto _ : state)
    {
        for (size_t i = 0; i < nFloats; ++i)
            vecTo[i] = vecFrom[i] - fOffset;
        fOffset += 0.001f;
        benchmark::DoNotOptimize(vecTo.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FightBackgroundTexCoordShift)->Unit(benchmark::kMicrosecond);

} // namespace
