/*
 * Plays armature, particle and count-up effects through the effect manager and checks when each
 * starts, ends and gives up its nodes and files. Run and Frame move the time on, and m_watcher
 * collects the ids and times of starts and ends. The end of an effect, the removal of its node and
 * the unloading of its file are separate moments, so most tests step to just before and just after
 * a limit. Where a node is examined after its effect has let go of it, the test first retains it
 * and releases it at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EffectFixture.h"

#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/LoadingBar.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"

#include "UI/framework/AniEffArmatureLoadMgr.h"
#include "UI/framework/AnimationEffect.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/GoLoadBar.h"
#include "UI/framework/GoLoadText.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/ParticleEffect.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"

namespace
{

const char* const RIGHT = "Effect/wrong/right.ExportJson";

// An armature of 30 frames (0.5 s) in a file of the test's own.
const char* const FLASH_JSON = R"({ "frameRate": 60, "armatures": [ { "name": "flash",
  "bones": [ { "name": "core", "width": 10, "height": 10 } ],
  "movements": [ { "name": "play", "frames": 30 } ] } ] })";

class ArmatureParticleEffectTest : public testsupport::EffectFixture
{
protected:
    CAnimationEffect* Armature(const std::string& strFile, float fDelay, int nMovement = 0)
    {
        return new CAnimationEffect(m_pParent, engine::Vec2(40.0f, 50.0f), strFile, nMovement, 30.0f, fDelay,
                                    true);
    }
    // Asks the engine itself and not the load manager, so a use count that is right while the file
    // is really gone, or the reverse, is noticed.
    bool EngineHasFile(const std::string& strFile) const
    {
        return engine::ArmatureDataManager::getInstance()->isArmatureFileLoaded(strFile);
    }
};

TEST_F(ArmatureParticleEffectTest, TheArmatureIsNamedAfterTheFilePath)
{
    struct SCase
    {
        const char* szPath;
        const char* szName;
    };
    // The name is what follows the last slash, less the extension. The dot in the folder a.b must
    // not cut the path, and x.y.ExportJson loses just its last part.
    for (const SCase& c : {SCase{"Effect/wrong/right.ExportJson", "right"}, SCase{"right", "right"},
                           SCase{"Effect/a.b/c", "c"}, SCase{"Effect/x.y.ExportJson", "x.y"}})
        EXPECT_EQ(c.szName, CAnimationEffect::ArmatureNameOf(c.szPath)) << c.szPath;

    CAnimationEffect* pEffect = Armature(RIGHT, 0.0f);
    pEffect->SetZOrder(4);
    pEffect->SetScale(0.0f);
    int nId = Play(pEffect, true);
    Run(0.05);
    ASSERT_NE(nullptr, pEffect->GetArmature());
    engine::Armature* pArmature = pEffect->GetArmature();
    // The effect takes the armature off its parent when it ends; without this reference the later
    // getParent call could reach a freed node.
    pArmature->retain();
    EXPECT_EQ("right", pArmature->getName());
    EXPECT_EQ(m_pParent, pArmature->getParent());
    EXPECT_EQ(engine::Vec2(40.0f, 50.0f), pArmature->getPosition());
    EXPECT_EQ(30.0f, pArmature->getRotation());
    EXPECT_EQ(4, pArmature->getLocalZOrder());
    EXPECT_EQ(1.0f, pArmature->getScale()) << "a scale of 0 counts as 1";
    EXPECT_EQ(std::vector<int>{nId}, m_watcher.m_vecStarts);
    // 45 frames at 60 a second.
    Run(0.65);
    // 0.05 + 0.65 = 0.70 s is still short of the 45 frames, which last 0.75 s; the next 0.1 s
    // passes it.
    EXPECT_TRUE(m_watcher.m_vecEnds.empty());
    Run(0.1);
    ASSERT_EQ(std::vector<int>{nId}, m_watcher.m_vecEnds);
    EXPECT_EQ(nullptr, pArmature->getParent());
    pArmature->release();
}

TEST_F(ArmatureParticleEffectTest, OneArmatureFileIsLoadedOnceAndUnloadedTenSecondsAfterItsLastUser)
{
    WriteResource("Effect/test/flash.ExportJson", FLASH_JSON);
    const std::string strFile = "Effect/test/flash.ExportJson";
    Play(Armature(strFile, 0.0f));
    Play(Armature(strFile, 0.0f));
    Run(0.1);
    EXPECT_EQ(2, ArmatureLoadMgr()->GetUseCount(strFile));
    EXPECT_TRUE(EngineHasFile(strFile));
    // Whatever happens now, the file is never read again.
    std::remove(m_res.sub(strFile).c_str());

    Run(0.5);
    ASSERT_EQ(2u, m_watcher.m_vecEnds.size());
    Run(0.1);
    EXPECT_TRUE(ArmatureLoadMgr()->IsUnloadPending(strFile)) << "both effects are gone";
    // Half of the 10 s delay, so the first unload is still pending when the third effect starts.
    Run(5.0);
    // A third effect within the delay takes the file back.
    CAnimationEffect* pThird = Armature(strFile, 0.0f);
    Play(pThird);
    Run(0.1);
    ASSERT_NE(nullptr, pThird->GetArmature()) << "played without reading the file";
    EXPECT_EQ(1, ArmatureLoadMgr()->GetUseCount(strFile));
    EXPECT_FALSE(ArmatureLoadMgr()->IsUnloadPending(strFile));
    Run(0.5);
    ASSERT_EQ(3u, m_watcher.m_vecEnds.size());
    Run(9.8);
    // The first two effects ended at about 0.5 s and the third at about 6.2 s; it is now about
    // 16.1 s. Had the first unload not been cancelled, it would have removed the file at about
    // 10.5 s. The next 0.3 s passes the third effect's own 10 s.
    EXPECT_TRUE(EngineHasFile(strFile));
    Run(0.3);
    EXPECT_FALSE(EngineHasFile(strFile)) << "unloaded 10 s after the third effect went";
    EXPECT_FALSE(ArmatureLoadMgr()->IsUnloadPending(strFile));
}

TEST_F(ArmatureParticleEffectTest, AnArmatureEffectStoppedInItsDelayLeavesTheFileToTheOtherUser)
{
    CAnimationEffect* pLive = Armature(RIGHT, 0.0f);
    // Stays on its last frame until stopped.
    pLive->SetPauseFrame(true);
    int nLive = Play(pLive);
    int nWaiting = Play(Armature(RIGHT, 2.0f));
    Run(0.5);
    EffectMgr()->StopEffect(nWaiting);
    // An effect stopped during its delay still reports its end, although it never showed anything.
    ASSERT_EQ(std::vector<int>{nWaiting}, m_watcher.m_vecEnds);
    // Longer than the unload delay: if the stopped effect had given back a use it never took, the
    // count would be 0 and the file gone by now, under the armature that still shows.
    Run(11.0);
    EXPECT_EQ(1, ArmatureLoadMgr()->GetUseCount(RIGHT)) << "the stopped effect never loaded it";
    EXPECT_TRUE(EngineHasFile(RIGHT));
    ASSERT_NE(nullptr, pLive->GetArmature());
    EXPECT_EQ(m_pParent, pLive->GetArmature()->getParent()) << "paused on its last frame";
    EffectMgr()->StopEffect(nLive);
    // The effect is read here before the next Run, so the armature must have left its parent
    // within StopEffect itself.
    EXPECT_EQ(nullptr, pLive->GetArmature()->getParent());
    Run(10.2);
    EXPECT_FALSE(EngineHasFile(RIGHT));
}

TEST_F(ArmatureParticleEffectTest, InsideAFightArmatureFilesStayThirtySecondsAndLeavingCleansThemUp)
{
    WriteResource("Effect/test/flash.ExportJson", FLASH_JSON);
    const std::string strFile = "Effect/test/flash.ExportJson";
    CGameLogicMgr::m_pInstance->GetClientStateMgr()->EnterState(EClientState_Fight);
    EXPECT_TRUE(EngineHasFile(RIGHT)) << "the fight loads its answer effects";
    Play(Armature(strFile, 0.0f));
    Run(0.7);
    ASSERT_EQ(1u, m_watcher.m_vecEnds.size());
    // The effect lasts 0.5 s, so 0.2 s of the wait is over already; this reaches about 29.9 s and
    // the next step about 30.2 s. The coarser frames of 0.1 s keep the long wait cheap.
    Run(29.7, 0.1f);
    EXPECT_TRUE(EngineHasFile(strFile));
    Run(0.3, 0.1f);
    EXPECT_FALSE(EngineHasFile(strFile));

    // Leaving the fight carries out pending unloads at once.
    Play(Armature(strFile, 0.0f));
    Run(0.7);
    // No Run follows before the checks, so the unloads have to happen within the change of state,
    // with almost the whole 30 s still to go.
    CGameLogicMgr::m_pInstance->GetClientStateMgr()->EnterState(EClientState_Main);
    EXPECT_FALSE(EngineHasFile(strFile));
    EXPECT_FALSE(EngineHasFile(RIGHT));
    // A file that is not loaded is ignored; one that cannot be read is not counted.
    ArmatureLoadMgr()->UnLoad("Effect/never/loaded.ExportJson", 1.0f);
    // A failed load leaves the count at 0, so the caller has no use to give back.
    EXPECT_FALSE(ArmatureLoadMgr()->Load("Effect/never/there.ExportJson"));
    EXPECT_EQ(0, ArmatureLoadMgr()->GetUseCount("Effect/never/there.ExportJson"));
}

TEST_F(ArmatureParticleEffectTest, AFiniteParticleSystemEndsWithItsDurationAndLeavesFiveSecondsLater)
{
    // spark.plist emits for 2 s.
    CParticleEffect* pEffect = new CParticleEffect(m_pParent, engine::Vec2(5.0f, 6.0f), "Effect/spark.plist",
                                                   0.0f, 0.0f, 0.0f, true);
    int nId = Play(pEffect, true);
    Run(0.05);
    engine::ParticleSystem* pParticle = pEffect->GetParticle();
    ASSERT_NE(nullptr, pParticle);
    pParticle->retain();
    EXPECT_EQ(m_pParent, pParticle->getParent());
    EXPECT_EQ(std::vector<int>{nId}, m_watcher.m_vecStarts);
    Run(1.9);
    // At 1.95 s the system still emits; the next 0.1 s takes it past its 2 s.
    EXPECT_TRUE(m_watcher.m_vecEnds.empty());
    Run(0.1);
    ASSERT_EQ(std::vector<int>{nId}, m_watcher.m_vecEnds);
    EXPECT_NEAR(2.0, m_watcher.m_vecEndTimes[0], 0.05);
    EXPECT_EQ(m_pParent, pParticle->getParent()) << "its last particles still show";
    // The node stays 5 s beyond the end at 2 s, until about 7 s: this step reaches 6.95 s and the
    // next 7.15 s.
    Run(4.9);
    EXPECT_EQ(m_pParent, pParticle->getParent());
    Run(0.2);
    EXPECT_EQ(nullptr, pParticle->getParent());
    EXPECT_EQ(1u, pParticle->getReferenceCount()) << "only the test holds it now";
    pParticle->release();
}

TEST_F(ArmatureParticleEffectTest, AnEndlessParticleSystemEndsAfterSixHundredSecondsAndGoesAtOnce)
{
    WriteResource(
        "Effect/test/endless.plist",
        "<plist version=\"1.0\"><dict><key>maxParticles</key><integer>5</integer>"
        "<key>duration</key><real>-1</real><key>particleLifespan</key><real>1</real></dict></plist>");
    CParticleEffect* pEffect =
        new CParticleEffect(m_pParent, engine::Vec2(), "Effect/test/endless.plist", 0.0f, 0.0f, 0.0f, true);
    Play(pEffect);
    // A duration of -1 never finishes by itself, so the effect sets a limit of 600 s. This stops
    // one second short of it and the next 1.5 s passes it. Unlike the finite system, the node then
    // leaves without the extra 5 s.
    Run(599.0, 0.25f);
    ASSERT_NE(nullptr, pEffect->GetParticle());
    engine::ParticleSystem* pParticle = pEffect->GetParticle();
    pParticle->retain();
    EXPECT_TRUE(m_watcher.m_vecEnds.empty());
    Run(1.5, 0.25f);
    EXPECT_EQ(1u, m_watcher.m_vecEnds.size());
    EXPECT_EQ(nullptr, pParticle->getParent());
    pParticle->release();
}

TEST_F(ArmatureParticleEffectTest, AStoppedParticleEffectStopsItsLifeWaitAndEnds)
{
    CParticleEffect* pEffect =
        new CParticleEffect(m_pParent, engine::Vec2(), "Effect/spark.plist", 0.0f, 0.0f, 0.0f, true);
    int nId = Play(pEffect);
    Run(0.5);
    // The wait for the 2 s of emission is an effect of its own in the manager, with its own id.
    // Stopping the particle effect must stop that wait too, or it would fire at 2 s and end the
    // effect a second time; the 3 s run below goes well past that moment.
    int nLife = pEffect->GetLifeWaitId();
    ASSERT_TRUE(EffectMgr()->ContainEffect(nLife));
    EffectMgr()->StopEffect(nId);
    EXPECT_EQ(std::vector<int>{nId}, m_watcher.m_vecEnds);
    EXPECT_FALSE(EffectMgr()->ContainEffect(nLife));
    Run(3.0);
    EXPECT_EQ(1u, m_watcher.m_vecEnds.size()) << "the life wait no longer ends it";
}

// What a count-up shows, frame by frame (each new value once).
std::vector<std::string> Shown(const std::vector<std::string>& vecFrames)
{
    // Just neighbouring repeats are dropped, so a value that came back after another one would
    // show up twice and fail the comparison.
    std::vector<std::string> vecShown;
    for (const std::string& str : vecFrames)
        if (vecShown.empty() || vecShown.back() != str)
            vecShown.push_back(str);
    return vecShown;
}

TEST_F(ArmatureParticleEffectTest, ACountUpEndsExactlyOnItsEndValue)
{
    struct SCase
    {
        float fStart;
        float fEnd;
        float fTime;
        std::vector<std::string> vecFirst; // the first values shown
        std::string strLast;
        double dEndTime; // about when it ends
    };
    // The end times follow from the ticks. 0 to 50 takes 51 ticks of 1/50 s, 1.02 s; 0 to 100
    // takes 101 ticks of 1/60 s, about 1.68 s, as a tick gets no shorter than that. For 1000 the
    // step grows instead: 1000 / 60 is 16 in whole numbers, 62 steps reach 992, one more is held
    // at 1000 and the 64th tick ends it. With a start at or above the end value the first tick
    // ends the count.
    const SCase cases[] = {
        {0.0f, 50.0f, 1.0f, {"0", "1", "2", "3"}, "50", 1.02},
        {0.0f, 100.0f, 1.0f, {"0", "1", "2"}, "100", 1.68},
        // Steps of 16 would pass 1000; the last value is the end value.
        {0.0f, 1000.0f, 1.0f, {"0", "16", "32"}, "1000", 64.0 / 60.0},
        {40.0f, 40.0f, 1.5f, {"40"}, "40", 1.0 / 60.0},
        {50.0f, 10.0f, 1.0f, {"50", "10"}, "10", 1.0 / 60.0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.fStart) + " to " + std::to_string(c.fEnd));
        engine::Text* pText = engine::Text::create("", "", 20);
        m_pParent->addChild(pText);
        CGoLoadText* pCount = new CGoLoadText(pText, 0.0f, false);
        pCount->SetStartValue(c.fStart);
        pCount->SetEndValue(c.fEnd);
        pCount->SetTotalTime(c.fTime);
        m_watcher.m_vecEnds.clear();
        m_watcher.m_vecEndTimes.clear();
        Play(pCount);
        double dStart = m_dNow;
        // Frames much shorter than a tick, so that every tick takes its own time.
        const float dt = 1.0f / 600.0f;
        // One frame before the recording starts, because the label was created empty and the first
        // value expected is the start value.
        Frame(dt);
        std::vector<std::string> vecFrames;
        // At most 3000 frames, or 5 s, so that a count that never ends fails the check below
        // instead of hanging.
        for (int i = 0; i < 3000 && m_watcher.m_vecEnds.empty(); ++i)
        {
            Frame(dt);
            vecFrames.push_back(pText->getString());
        }
        ASSERT_EQ(1u, m_watcher.m_vecEnds.size());
        std::vector<std::string> vecShown = Shown(vecFrames);
        ASSERT_GE(vecShown.size(), c.vecFirst.size());
        EXPECT_EQ(c.vecFirst,
                  std::vector<std::string>(vecShown.begin(), vecShown.begin() + c.vecFirst.size()));
        EXPECT_EQ(c.strLast, vecShown.back());
        // The tolerance is less than one tick of 1/60 s, so a tick too many or too few fails.
        EXPECT_NEAR(c.dEndTime, m_watcher.m_vecEndTimes[0] - dStart, 0.01);
        pText->removeFromParent();
    }
}

TEST_F(ArmatureParticleEffectTest, ACountUpKeepsToItsTimeAtSixtyFramesASecond)
{
    // Each tick's wait starts a frame late and ends on a frame; the count must not add that up.
    const struct
    {
        float fEnd;
        float fTime;
        double dEndTime;
    } cases[] = {{100.0f, 1.5f, 100.0 / 60.0}, {40.0f, 1.5f, 1.5}, {7.0f, 1.5f, 1.5}};
    // Here dEndTime is when the end value first shows, not when the effect ends. 100 values in 1.5
    // s would need ticks of 0.015 s, less than 1/60 s, so that count takes 100 / 60 s; 40 and 7
    // fit into their 1.5 s.
    for (const auto& c : cases)
    {
        SCOPED_TRACE("0 to " + std::to_string(c.fEnd));
        engine::Text* pText = engine::Text::create("", "", 20);
        m_pParent->addChild(pText);
        CGoLoadText* pCount = new CGoLoadText(pText, 0.0f, false);
        pCount->SetEndValue(c.fEnd);
        pCount->SetTotalTime(c.fTime);
        m_watcher.m_vecEnds.clear();
        m_watcher.m_vecEndTimes.clear();
        Play(pCount);
        const double dStart = m_dNow;
        double dShown = -1.0;
        for (int i = 0; i < 600 && m_watcher.m_vecEnds.empty(); ++i)
        {
            Frame();
            if (dShown < 0.0 && pText->getString() == std::to_string(static_cast<int>(c.fEnd)))
                dShown = m_dNow - dStart;
        }
        ASSERT_EQ(1u, m_watcher.m_vecEnds.size());
        // Allows three frames. One frame lost on each of 100 ticks would add up to more than 1.6
        // s.
        EXPECT_NEAR(c.dEndTime, dShown, 0.05);
        pText->removeFromParent();
    }
}

TEST_F(ArmatureParticleEffectTest, ACountUpOnABarShowsPercentsAndEndsOnTheEndValue)
{
    engine::LoadingBar* pBar = engine::LoadingBar::create();
    m_pParent->addChild(pBar);
    CGoLoadBar* pCount = new CGoLoadBar(pBar, 0.2f, false);
    pCount->SetStartValue(10.0f);
    pCount->SetEndValue(75.5f);
    pCount->SetTotalTime(0.5f);
    Play(pCount);
    Run(0.1);
    EXPECT_EQ(100.0f, pBar->getPercent()) << "nothing shown during the delay";
    // 0.25 s in all, so the count has run for 0.05 s; at 65.5 percent in 0.5 s that is about 6.5
    // above the start of 10.
    Run(0.15);
    EXPECT_GE(pBar->getPercent(), 10.0f);
    EXPECT_LT(pBar->getPercent(), 30.0f);
    Run(1.0);
    ASSERT_EQ(1u, m_watcher.m_vecEnds.size());
    EXPECT_EQ(75.0f, pBar->getPercent()) << "the whole part of the end value";
}

TEST_F(ArmatureParticleEffectTest, AStoppedCountUpEndsAndShowsNoMore)
{
    engine::Text* pText = engine::Text::create("", "", 20);
    m_pParent->addChild(pText);
    CGoLoadText* pCount = new CGoLoadText(pText, 0.0f, false);
    pCount->SetEndValue(100.0f);
    pCount->SetTotalTime(1.0f);
    int nId = Play(pCount);
    Run(0.3);
    EffectMgr()->StopEffect(nId);
    ASSERT_EQ(1u, m_watcher.m_vecEnds.size());
    std::string strShown = pText->getString();
    // The count was stopped at 0.3 s of its run; a tick that was still waiting would change the
    // text here or report a second end.
    Run(1.0);
    EXPECT_EQ(strShown, pText->getString());
    EXPECT_EQ(1u, m_watcher.m_vecEnds.size());
}

TEST_F(ArmatureParticleEffectTest, EffectsThatStillRunWhenTheManagersGoTakeTheirNodesAndActionsAlong)
{
    engine::Node* pNode = engine::Node::create();
    m_pParent->addChild(pNode);
    Play(new CMoveEffect(pNode, engine::Vec2(500.0f, 0.0f), 5.0f, 0.0f, false));
    CAnimationEffect* pArmature = Armature(RIGHT, 0.0f);
    pArmature->SetPauseFrame(true);
    Play(pArmature);
    CParticleEffect* pParticle =
        new CParticleEffect(m_pParent, engine::Vec2(), "Effect/spark.plist", 0.0f, 0.0f, 0.0f, true);
    Play(pParticle);
    Run(0.2);
    // Shows that the move really runs, so that the 0 after the managers are gone means something.
    ASSERT_EQ(1u, pNode->getNumberOfRunningActions());
    engine::Node* pShownArmature = pArmature->GetArmature();
    engine::Node* pShownParticle = pParticle->GetParticle();
    ASSERT_NE(nullptr, pShownArmature);
    ASSERT_NE(nullptr, pShownParticle);
    pShownArmature->retain();
    pShownParticle->retain();

    // All three effects are still at work: the move lasts 5 s, the armature is held on its last
    // frame and the particles emit for 2 s. From here the effect pointers must not be used; just
    // the nodes are, kept by the parent or by the references above.
    CGameLogicMgr::DestroyInstance();
    EXPECT_EQ(0u, pNode->getNumberOfRunningActions());
    EXPECT_EQ(nullptr, pShownArmature->getParent());
    EXPECT_EQ(nullptr, pShownParticle->getParent());
    // Nothing may reach the freed effects.
    Run(1.0);
    pShownArmature->release();
    pShownParticle->release();
}

} // namespace
