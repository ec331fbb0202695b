#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/WidgetFixture.h"

#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/ImageView.h"
#include "engine/ParticleSystem.h"
#include "engine/Scheduler.h"

using namespace engine;

class ArmatureTest : public WidgetFixture
{
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("Effect/hero.ExportJson"));
    }

    // A hero armature on the scene that logs its movement events as "type:name".
    Armature* addHero()
    {
        Armature* pHero = Armature::create("hero");
        EXPECT_NE(pHero, nullptr);
        if (pHero == nullptr)
        {
            return nullptr;
        }
        pHero->getAnimation()->setMovementEventCallFunc(
            [this](Armature*, MovementEventType eType, const std::string& strName)
            { m_vecEvents.push_back(std::to_string(eType) + ":" + strName); });
        m_pScene->addChild(pHero);
        return pHero;
    }

    std::vector<std::string> m_vecEvents;
};

TEST_F(ArmatureTest, CompleteFiresAfterTheMovementsFramesAtTheSchedulersTimeScale)
{
    Armature* pHero = addHero();
    ASSERT_NE(pHero, nullptr);
    std::vector<std::string> vecFrameEvents;
    pHero->getAnimation()->setFrameEventCallFunc([&](Bone*, const std::string& strEvent, int, int)
                                                 { vecFrameEvents.push_back(strEvent); });
    Director::getInstance()->getScheduler()->setTimeScale(2.0f);

    // "Attack": 30 frames at 60 frames a second is 0.5 s, so 0.25 s of frames at scale 2.
    pHero->getAnimation()->play("Attack");
    EXPECT_TRUE(m_vecEvents.empty()); // events come from updates, not from play
    frames(1, 0.125f);
    EXPECT_EQ(m_vecEvents, (std::vector<std::string>{"0:Attack"}));
    EXPECT_EQ(vecFrameEvents, (std::vector<std::string>{"hit"}));
    EXPECT_FALSE(pHero->getAnimation()->isComplete());
    frames(1, 0.125f);
    EXPECT_EQ(m_vecEvents, (std::vector<std::string>{"0:Attack", "1:Attack"}));
    EXPECT_TRUE(pHero->getAnimation()->isComplete());
    frames(3, 0.125f);
    EXPECT_EQ(m_vecEvents.size(), 2u); // complete fires once

    // Half the speed scale doubles the time; by index with the data's own loop.
    m_vecEvents.clear();
    pHero->getAnimation()->setSpeedScale(0.5f);
    pHero->getAnimation()->playWithIndex(1);
    frames(3, 0.125f);
    EXPECT_EQ(m_vecEvents, (std::vector<std::string>{"0:Attack"}));
    frames(1, 0.125f);
    EXPECT_EQ(m_vecEvents, (std::vector<std::string>{"0:Attack", "1:Attack"}));

    // A looping movement reports each round.
    m_vecEvents.clear();
    pHero->getAnimation()->setSpeedScale(1.0f);
    pHero->getAnimation()->play("Stand"); // 60 frames, loops by default: 0.5 s at scale 2
    frames(9, 0.125f);
    EXPECT_EQ(m_vecEvents, (std::vector<std::string>{"0:Stand", "2:Stand", "2:Stand"}));
    EXPECT_TRUE(pHero->getAnimation()->isPlaying());
}

TEST_F(ArmatureTest, PauseHoldAndStopKeepTheFrame)
{
    Armature* pHero = addHero();
    ASSERT_NE(pHero, nullptr);
    ArmatureAnimation* pAnimation = pHero->getAnimation();
    pAnimation->play("Attack", -1, 0);
    frames(1, 0.125f); // frame 7.5
    pAnimation->pause();
    frames(10, 0.125f);
    EXPECT_EQ(pAnimation->getCurrentFrameIndex(), 7);
    EXPECT_EQ(m_vecEvents, (std::vector<std::string>{"0:Attack"}));
    pAnimation->gotoAndPause(15);
    frames(4, 0.125f);
    EXPECT_EQ(pAnimation->getCurrentFrameIndex(), 15);
    EXPECT_FLOAT_EQ(pHero->getBone("arm")->getPositionX(), 20.0f + 30.0f); // halfway along its key frames
    pAnimation->resume();
    frames(2, 0.125f);
    EXPECT_EQ(m_vecEvents.back(), "1:Attack");

    m_vecEvents.clear();
    pAnimation->play("Attack");
    pAnimation->stop();
    frames(8, 0.125f);
    EXPECT_TRUE(m_vecEvents.empty());
    pAnimation->play("NoSuchMovement");
    pAnimation->playWithIndex(7);
    EXPECT_FALSE(pAnimation->isPlaying());
}

TEST_F(ArmatureTest, BonesScaleTakeAndGiveBackDisplaysAndCanIgnoreTheMovement)
{
    Armature* pHero = addHero();
    ASSERT_NE(pHero, nullptr);
    Bone* pArm = pHero->getBone("arm");
    ASSERT_NE(pArm, nullptr);
    EXPECT_EQ(pArm->getParentBone(), pHero->getBone("body"));
    // Body 40 x 80 centred on the origin, arm 30 x 10 centred at (20, 60).
    EXPECT_EQ(pHero->getBoundingBox(), Rect(-20, -40, 55, 105));

    pHero->getAnimation()->play("Attack");
    frames(31);
    EXPECT_EQ(pHero->getBoundingBox(), Rect(-20, -40, 115, 105)); // the arm moved 60 to the right

    // A widget rides the arm as display 0 and comes back unchanged.
    ImageView* pIcon = ImageView::create("UI/ui_image_kv/icon.png");
    pIcon->setPosition(Vec2(300, 200));
    m_pScene->addChild(pIcon);
    pArm->addDisplay(pIcon, 0);
    pArm->changeDisplayWithIndex(0, true);
    EXPECT_EQ(pIcon->getParent(), pArm);
    EXPECT_EQ(pArm->getDisplayRenderNode(), pIcon);
    EXPECT_EQ(pArm->getDisplayCount(), 1);
    EXPECT_EQ(pIcon->convertToWorldSpaceAR(Vec2::ZERO), pArm->convertToWorldSpace(Vec2::ZERO));
    pIcon->retain();
    pArm->removeDisplay(0);
    EXPECT_EQ(pIcon->getParent(), nullptr);
    EXPECT_EQ(pIcon->getPosition(), Vec2(300, 200));
    EXPECT_EQ(pArm->getDisplayRenderNode(), nullptr);
    pIcon->release();

    // The bone's own scale multiplies the movement's; ignoring the movement keeps the rest pose.
    pArm->setScale(2.0f);
    EXPECT_FLOAT_EQ(pArm->getScaleX(), 2.0f);
    pArm->setIgnoreMovementBoneData(true);
    pHero->getAnimation()->play("Attack");
    frames(30);
    EXPECT_FLOAT_EQ(pArm->getPositionX(), 20.0f);
}

TEST_F(ArmatureTest, ArmatureFilesAddAndRemove)
{
    ArmatureDataManager* pManager = ArmatureDataManager::getInstance();
    EXPECT_EQ(Armature::create("nobody"), nullptr);
    Armature* pKept = Armature::create("hero");
    ASSERT_NE(pKept, nullptr);
    m_pScene->addChild(pKept);

    pManager->removeArmatureFileInfo("Effect/hero.ExportJson");
    EXPECT_EQ(pManager->getArmatureData("hero"), nullptr);
    EXPECT_EQ(Armature::create("hero"), nullptr);
    // An armature made earlier keeps its data and plays on.
    pKept->getAnimation()->play("Attack");
    frames(31);
    EXPECT_TRUE(pKept->getAnimation()->isComplete());

    m_res.writeFile("Effect/bad.ExportJson", "{\"armatures\": 3}");
    for (const char* pszFile : {"Effect/none.ExportJson", "Effect/bad.ExportJson"})
    {
        m_vecLog.clear();
        EXPECT_FALSE(pManager->addArmatureFileInfo(pszFile));
        EXPECT_EQ(m_vecLog.size(), 1u) << pszFile;
    }
    EXPECT_TRUE(pManager->addArmatureFileInfo("Effect/hero.ExportJson"));
    EXPECT_NE(Armature::create("hero"), nullptr);
}

TEST_F(ArmatureTest, ParticleFileWithAHugeEmissionRateFillsTheSystemAndReturns)
{
    // A rate too large for the float counter to drop by one birth at a time, an endless
    // one, and one whose particles are born dead: each frame still ends at once.
    struct SCase
    {
        const char* pszRate;
        const char* pszLife;
        int nExpected;
    };
    const SCase cases[] = {
        {"5555555555555555555555555555555555550", "0.8", 20}, {"1e999", "0.8", 20}, {"1e30", "0", 0}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszRate);
        m_res.writeFile(
            "Effect/flood.plist",
            std::string("<plist version=\"1.0\"><dict><key>maxParticles</key><integer>20</integer>"
                        "<key>particleLifespan</key><real>") +
                c.pszLife + "</real><key>emissionRate</key><real>" + c.pszRate + "</real></dict></plist>");
        ParticleSystem* pFlood = ParticleSystem::create("Effect/flood.plist");
        ASSERT_NE(pFlood, nullptr);
        m_pScene->addChild(pFlood);
        frames(3, 0.1f);
        EXPECT_EQ(pFlood->getParticleCount(), c.nExpected);
        pFlood->removeFromParent();
    }
}

TEST_F(ArmatureTest, ParticleSystemWithADurationEndsByItself)
{
    ParticleSystem* pSpark = ParticleSystem::create("Effect/spark.plist");
    ASSERT_NE(pSpark, nullptr);
    EXPECT_FLOAT_EQ(pSpark->getDuration(), 2.0f);
    ASSERT_NE(pSpark->getTexture(), nullptr);
    pSpark->setAutoRemoveOnFinish(true);
    m_pScene->addChild(pSpark);
    ParticleSystem* pGlow = ParticleSystem::create("Effect/glow.plist");
    ASSERT_NE(pGlow, nullptr);
    EXPECT_FLOAT_EQ(pGlow->getDuration(), ParticleSystem::DURATION_INFINITY);
    m_pScene->addChild(pGlow);

    frames(19, 0.1f);
    EXPECT_TRUE(pSpark->isActive());
    EXPECT_GT(pSpark->getParticleCount(), 0);
    EXPECT_LE(pSpark->getParticleCount(), pSpark->getTotalParticles());
    frames(1, 0.1f); // 2 s
    EXPECT_FALSE(pSpark->isActive());
    EXPECT_GT(pSpark->getParticleCount(), 0); // the last ones still live
    pSpark->retain();
    frames(7, 0.1f); // lifespan 0.5 s plus at most 0.1 s
    EXPECT_TRUE(pSpark->isFinished());
    EXPECT_EQ(pSpark->getParent(), nullptr);
    pSpark->release();

    frames(100, 0.1f);
    EXPECT_TRUE(pGlow->isActive());
    EXPECT_GT(pGlow->getParticleCount(), 0);

    m_vecLog.clear();
    EXPECT_EQ(ParticleSystem::create("Effect/none.plist"), nullptr);
    EXPECT_EQ(m_vecLog.size(), 1u);
}
