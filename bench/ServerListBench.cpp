// The server list at its largest: parsing a 999-server body, and parsing it into the list
// screen with its rows (one row per two servers, each a clone of the row template).

#include <string>

#include <benchmark/benchmark.h>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/Scene.h"

#include "UI/framework/UIManager.h"
#include "UI/login/LoginSelectServerUI.h"
#include "UI/login/ServerListItemUI.h"
#include "game/GameLogicMgr.h"
#include "login/ServerList.h"
#include "tables/TableDataMgr.h"

#include "support/TempDir.h"

namespace
{

std::string ListBody(int nServers)
{
    std::string strBody = "num = " + std::to_string(nServers) + "\r\n";
    for (int i = 1; i <= nServers; ++i)
        strBody += "ip = 10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256) +
                   "\r\nport = " + std::to_string(7000 + i) +
                   "\r\nversion = 1.0.0\r\nstatus = " + std::to_string(i % 4) + "\r\nname = Server " +
                   std::to_string(i) + "\r\n";
    return strBody;
}

const char* const ROW = R"({"root": {"class": "Layout", "name": "row", "tag": 1, "width": 400, "height": 60,
  "children": [{"class": "Button", "tag": 27, "width": 180, "height": 50},
    {"class": "Button", "tag": 28, "x": 200, "width": 180, "height": 50},
    {"class": "ImageView", "tag": 45}, {"class": "ImageView", "tag": 46},
    {"class": "ImageView", "tag": 47}, {"class": "ImageView", "tag": 48}]}})";

// Roots with the row layout of type 113, and a list screen whose root is built in code.
class CListWorld
{
public:
    // The files are written first, then the roots are pointed at them, and only then are the
    // managers made and the tables read.
    CListWorld()
    {
        // Two head lines come before the data row. The name column, Row, matches the file
        // Row.ExportJson written next, and the last cell is left empty.
        m_dir.writeFile("res/Data/UIConfig.tab",
                        "#\t#\t#\t#\r\nId\tName\tOrder\tInside_plist\r\n113\tRow\t1\t\r\n");
        m_dir.writeFile("res/UI/Row.ExportJson", ROW);
        engine::FileUtils* pFiles = engine::FileUtils::getInstance();
        pFiles->setResourceRoot(m_dir.sub("res"));
        pFiles->setDataRoot(m_dir.sub("data"));
        // Drops a director left over from an earlier benchmark, so the view and scene set below
        // belong to a new one.
        engine::Director::destroyInstance();
        engine::Director* pDirector = engine::Director::getInstance();
        pDirector->setOpenGLView(engine::GLView::createWithRect("bench", engine::Rect(0, 0, 640, 960), 1.0f));
        pDirector->runWithScene(engine::Scene::create());
        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        CTableDataMgr::m_pInstance = new CTableDataMgr();
        CTableDataMgr::m_pInstance->ReadAhead();
        CUIManager::m_pInstance = new CUIManager();

        // The tree is root, back panel 5, panel 33, list 40. The widgets are given tags and no
        // names, so the tags must stay as they are for a lookup by tag to find them.
        engine::Layout* pRoot = engine::Layout::create();
        engine::Layout* pBack = engine::Layout::create();
        pBack->setTag(5);
        pRoot->addChild(pBack);
        engine::Layout* pPanel = engine::Layout::create();
        pPanel->setTag(33);
        pBack->addChild(pPanel);
        engine::ListView* pList = engine::ListView::create();
        pList->setTag(40);
        pPanel->addChild(pList);
        m_pScreen = new CLoginSelectServerUI();
        m_pScreen->addChild(pRoot);
        m_pScreen->InitUI(pRoot);
    }

    // The screen is released while the managers and the director still exist, then the shared row
    // template, then the managers. The temporary folder is a member, so it goes after this body
    // has run.
    ~CListWorld()
    {
        m_pScreen->release();
        CServerListItemUI::ReleaseTemplate();
        CUIManager::DestroyInstance();
        CTableDataMgr::DestroyInstance();
        CGameLogicMgr::DestroyInstance();
        engine::Director::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    CLoginSelectServerUI* m_pScreen = nullptr;

private:
    testsupport::TempDir m_dir;
};

// The body is built outside the timed loop, but the vector is new in each iteration, so its growth
// from empty is part of the measured time.
void BM_ServerListParse999(benchmark::State& state)
{
    const std::string strBody = ListBody(SServerList::MAX_SERVERS);
    for (auto _ : state)
    {
        std::vector<SServerInfo> vecServers;
        SServerList::Parse(strBody, vecServers);
        benchmark::DoNotOptimize(vecServers.data());
    }
    state.SetItemsProcessed(state.iterations() * SServerList::MAX_SERVERS);
}

// The world is built once, before timing starts. Each iteration refills the same list and
// refreshes the same screen, so replacing the previous iteration's rows is timed too.
void BM_ServerListParseAndBuildRows999(benchmark::State& state)
{
    CListWorld world;
    const std::string strBody = ListBody(SServerList::MAX_SERVERS);
    SServerList& list = world.m_pScreen->GetServerList();
    for (auto _ : state)
    {
        // Clearing keeps the vector's capacity, unlike the parse-only benchmark, which starts from
        // a new vector.
        list.vecServers.clear();
        SServerList::Parse(strBody, list.vecServers);
        // Parse is handed only the vector, so the count beside it has to be set here before the
        // refresh.
        list.nCount = static_cast<int>(list.vecServers.size());
        world.m_pScreen->RefreshAllServerListData(0);
    }
    // 999 servers at two per row make 499 full rows and one half-filled row, 500 in all. Without
    // this check, a refresh that built nothing would pass as a very fast one.
    if (world.m_pScreen->GetAllRowCount() != 500)
        state.SkipWithError("the rows were not built");
    state.SetItemsProcessed(state.iterations() * SServerList::MAX_SERVERS);
}

} // namespace

BENCHMARK(BM_ServerListParse999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerListParseAndBuildRows999)->Unit(benchmark::kMillisecond);
