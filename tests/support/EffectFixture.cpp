/*
 * Sets up an engine, tables and game logic for effect tests and drives them frame by frame. A test
 * writes tables and resources to the temporary folder, plays an effect, calls Frame or Run, and
 * then reads what the watcher and the logs recorded. Frame steps the director, whose scheduler
 * ticks the game logic manager, so effects advance as the test steps. TearDown takes the global
 * state down again, game logic before engine.
 */
#include "support/EffectFixture.h"

#include <sstream>

#include "engine/ArmatureDataManager.h"
#include "engine/FileUtils.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"

#include "UI/framework/AniEffArmatureLoadMgr.h"
#include "UI/framework/EffectBaseEvent.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/EventMgr.h"
#include "game/GameLogicMgr.h"
#include "tables/ETable.h"
#include "tables/TableDataMgr.h"
#include "tables/TableEffectCombin.h"

namespace testsupport
{

namespace
{
// Runs at both ends of a test, so textures, frames and armatures loaded by one test are not found
// in the caches by the next.
void ResetEngineCaches()
{
    engine::ArmatureDataManager::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
}
} // namespace

void EffectFixture::SetUp()
{
    ResetEngineCaches();
    EngineFixture::SetUp();
    // Recreated so that roots and search paths start fresh. The temporary folder is listed first,
    // so a file the test writes there hides a sample of the same name.
    engine::FileUtils::destroyInstance();
    engine::FileUtils* pFiles = engine::FileUtils::getInstance();
    pFiles->setResourceRoot(m_res.path());
    pFiles->setDataRoot(m_data.path());
    pFiles->setSearchPaths({m_res.path(), std::string(TEST_SOURCE_DIR) + "/res"});
    engine::UserDefault::destroyInstance();
    // The sink captures this, so TearDown has to put the previous one back before the fixture goes
    // away.
    m_previousSink =
        engine::setEngineLogSink([this](const std::string& strLine) { m_vecEngineLog.push_back(strLine); });

    CTableDataMgr::DestroyInstance();
    CTableDataMgr::m_pInstance = new CTableDataMgr();
    CGameLogicMgr::DestroyInstance();
    CGameLogicMgr::m_pInstance = new CGameLogicMgr();

    m_pParent = engine::Node::create();
    // The fixture holds its own reference, which keeps m_pParent valid until TearDown even if a
    // test removes it from the scene. The release there balances it.
    m_pParent->retain();
    m_pScene->addChild(m_pParent);
    // The game's tick runs after the actions in each frame.
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        this, 0, false,
        [](float dt)
        {
            if (CGameLogicMgr::m_pInstance != nullptr)
                CGameLogicMgr::m_pInstance->FrameOnMove(dt);
        });
}

void EffectFixture::TearDown()
{
    // A test may end with its capture still open. Closing it here lets a later test start one, as
    // GoogleTest allows one at a time. The empty text matches every line, and the result is thrown
    // away.
    if (m_bCapturing)
        LogLinesWith("");
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    // The events go while the engine they act in still exists.
    CGameLogicMgr::DestroyInstance();
    CTableDataMgr::DestroyInstance();
    m_pParent->release();
    m_pParent = nullptr;
    EngineFixture::TearDown();
    // The sink is restored after the engine tear-down, so lines logged during it still reach
    // m_vecEngineLog.
    engine::setEngineLogSink(m_previousSink);
    ResetEngineCaches();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
}

void EffectFixture::WriteData(const std::string& strName, const TabRows& vRows)
{
    m_res.writeFile("Data/" + strName + ".tab", TabText(vRows));
}

void EffectFixture::WriteResource(const std::string& strPath, const std::string& strContent)
{
    m_res.writeFile(strPath, strContent);
}

void EffectFixture::LoadCombinTable(const TabRows& vRows)
{
    // This writes the very file that ReadTable opens next, so it has to come first.
    WriteData("EffectCombin", vRows);
    CTableDataMgr::m_pInstance->ReadTable(TABLE_EFFECT_COMBIN, new CTableEffectCombin(),
                                          "Data/EffectCombin.tab");
}

void EffectFixture::Frame(float dt)
{
    m_dNow += dt;
    engine::Director::getInstance()->step(dt);
}

void EffectFixture::Run(double dSeconds, float dt)
{
    // Frames until the time is reached, within a small share of a frame.
    double dEnd = m_dNow + dSeconds - dt * 1e-3;
    // The margin keeps a rounding shortfall in m_dNow from costing an extra frame. From time 0,
    // Run(0.1, 0.03) ends at 0.12 after four frames, as 0.09 is still below the limit of 0.09997.
    // dt must be above zero, or the loop would not end.
    while (m_dNow < dEnd)
        Frame(dt);
}

int EffectFixture::Play(CEffectBaseEvent* pEffect, bool bWatchStart)
{
    // The callbacks are registered before the effect is played, so a start or end reported from
    // within PlayEffect is seen too.
    pEffect->RegisterCallBack(&m_watcher, &CEffectWatcher::OnEnd);
    if (bWatchStart)
        pEffect->RegisterStartCallBack(&m_watcher, &CEffectWatcher::OnStart);
    return EffectMgr()->PlayEffect(pEffect);
}

void EffectFixture::CaptureLog()
{
    testing::internal::CaptureStdout();
    m_bCapturing = true;
}

std::vector<std::string> EffectFixture::LogLinesWith(const std::string& strText)
{
    std::vector<std::string> vecLines;
    if (!m_bCapturing)
        return vecLines;
    // Reading ends the capture, so a second call without a new CaptureLog returns an empty list.
    m_bCapturing = false;
    std::istringstream stream(testing::internal::GetCapturedStdout());
    std::string strLine;
    while (std::getline(stream, strLine))
    {
        if (strLine.find(strText) != std::string::npos)
            vecLines.push_back(strLine);
    }
    return vecLines;
}

CEventMgr* EffectFixture::EventMgr() const
{
    return CGameLogicMgr::m_pInstance->GetEventMgr();
}

CEffectMgr* EffectFixture::EffectMgr() const
{
    return CGameLogicMgr::m_pInstance->GetEffectMgr();
}

CAniEffArmatureLoadMgr* EffectFixture::ArmatureLoadMgr() const
{
    return CGameLogicMgr::m_pInstance->GetAniEffArmatureLoadMgr();
}

} // namespace testsupport
