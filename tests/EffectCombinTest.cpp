/*
 * Plays combined and single effects through simulated time and checks when they start and end,
 * what they show and what they leave behind. The fixture loads six small table rows whose timings
 * the tests depend on. A test builds an event, hands it to Play, advances the clock with Run and
 * then reads the event, the parent's children and the recorded callbacks. Play also makes
 * m_watcher hear the end, so tests that start an event another way must register it themselves.
 * Run times add up within a test, so an expectation depends on the runs before it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/EffectFixture.h"

#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"

#include "UI/framework/ActionBaseEffect.h"
#include "UI/framework/AnimationEffect.h"
#include "UI/framework/AttributeFlyWord.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EffectCombinFollowEvent.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/EffectMoveHelper.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/GoLoadText.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/ParticleEffect.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIType.h"
#include "UI/shop/TouchGoldUI.h"
#include "game/GameLogicMgr.h"
#include "tables/ETable.h"
#include "tables/TableBindPos.h"
#include "tables/TableDataMgr.h"
#include "tables/TableEffectCombin.h"

namespace
{

using testsupport::CEffectWatcher;

// Shared by row 1 of the table and by the failure cases at the end, which need an armature file
// that loads so that just the movement index or the parent is wrong.
const char* const RIGHT = "Effect/wrong/right.ExportJson";

// Rows are picked by id. 1 mixes a particle and a delayed armature, 2 announces its second part, 3
// has no parts, 4 asks for more parts than it lists, 5 names a missing file and 6 has one late,
// long part. Changing a time or a file here shifts the sums in the tests that use the row.
class EffectCombinTest : public testsupport::EffectFixture
{
protected:
    void SetUp() override
    {
        EffectFixture::SetUp();
        // fire_hit and water_hit emit for 0.6 s, spark for 2 s; right plays 0.75 s.
        LoadCombinTable({
            {"Id", "Shake", "ShakeDelay", "ForceNoRotate", "Count", "Scale", "Type1", "File1", "TriggerTime1",
             "Order1", "CallBack1", "Type2", "File2", "TriggerTime2", "Order2", "CallBack2"},
            {"1", "0", "0", "1", "2", "1.5", "0", "Effect/fire_hit.plist", "0", "3", "0", "1", RIGHT, "0.5",
             "4", "1"},
            {"2", "0", "0", "0", "2", "1", "0", "Effect/fire_hit.plist", "0", "3", "0", "0",
             "Effect/water_hit.plist", "0.3", "3", "1"},
            {"3", "0", "0", "0", "0", "1"},
            {"4", "0", "0", "0", "5", "1", "0", "Effect/fire_hit.plist", "0", "1", "0", "0",
             "Effect/water_hit.plist", "0.1", "1", "0"},
            {"5", "0", "0", "0", "1", "1", "0", "Effect/none.plist", "0", "1", "0"},
            {"6", "0", "0", "0", "1", "1", "0", "Effect/spark.plist", "0.2", "1", "1"},
        });
    }

    // Returns a new event that has not been played. A test that reads the event after it may have
    // ended has to retain it before Play and release it at the end.
    CEffectCombinEvent* Combin(int nId, float fRotation = 0.0f, float fDelay = 0.0f)
    {
        return new CEffectCombinEvent(nId, m_pParent, engine::Vec2(20.0f, 30.0f), fRotation, fDelay, false);
    }
    // Children of the parent of a class.
    template <class T>
    std::vector<T*> Shown() const
    {
        // Looks at direct children alone and builds a new list on each call, so a result describes
        // the moment of the call. Call it again after Run or StopEffect.
        std::vector<T*> vec;
        for (engine::Node* pChild : m_pParent->getChildren())
            if (T* p = dynamic_cast<T*>(pChild))
                vec.push_back(p);
        return vec;
    }
};

// Row 1 in numbers: the particle runs from 0 to about 0.6 s, the armature starts at 0.5 s and
// plays 0.75 s, so the combination ends at about 1.25 s. The runs stop at 0.1, 0.6, 0.8 and 1.4 s
// to look between these events.
TEST_F(EffectCombinTest, PartsStartAtTheirTimesAndTheCombinationEndsWithTheLastOne)
{
    CEffectCombinEvent* pCombin = Combin(1, 45.0f);
    pCombin->retain();
    // Set before Play, because the parts receive their copy of the tags when the combination
    // creates them.
    pCombin->GetUserTag1().SetInt(7);
    Play(pCombin);
    Run(0.1);
    // Both parts count as running at 0.1 s although the armature is due at 0.5 s: a part exists as
    // an event from the beginning and waits out its trigger time.
    ASSERT_EQ(2u, pCombin->GetRunningParts().size());
    // Relies on the ids being iterated in the order of the parts in the row, so the first is the
    // particle and the last the armature.
    const int nParticlePart = *pCombin->GetRunningParts().begin();
    const int nArmaturePart = *pCombin->GetRunningParts().rbegin();
    // A separate watcher keeps the ends of the parts apart from the end of the combination, which
    // goes to m_watcher.
    CEffectWatcher parts(m_dNow);
    for (int nId : pCombin->GetRunningParts())
    {
        CBaseEvent* pPart = EventMgr()->FindEvent(nId);
        ASSERT_NE(nullptr, pPart);
        EXPECT_EQ(7, pPart->GetUserTag1().GetInt()) << "the combination's tags are copied into its parts";
        pPart->RegisterCallBack(&parts, &CEffectWatcher::OnEnd);
    }
    ASSERT_EQ(1u, Shown<engine::ParticleSystem>().size());
    engine::ParticleSystem* pParticle = Shown<engine::ParticleSystem>()[0];
    EXPECT_EQ(engine::Vec2(20.0f, 30.0f), pParticle->getPosition());
    EXPECT_EQ(0.0f, pParticle->getRotation()) << "the row forbids rotation";
    EXPECT_EQ(1.5f, pParticle->getScale());
    EXPECT_EQ(3, pParticle->getLocalZOrder());
    EXPECT_TRUE(Shown<engine::Armature>().empty()) << "the armature's time has not come";

    Run(0.5);
    ASSERT_EQ(1u, Shown<engine::Armature>().size());
    engine::Armature* pArmature = Shown<engine::Armature>()[0];
    EXPECT_EQ(4, pArmature->getLocalZOrder());
    EXPECT_EQ(0.0f, pArmature->getRotation());
    EXPECT_EQ(1.5f, pArmature->getScale());

    Run(0.2);
    EXPECT_EQ(std::vector<int>{nParticlePart}, parts.m_vecEnds);
    EXPECT_TRUE(m_watcher.m_vecEnds.empty()) << "one part still runs";
    Run(0.6);
    ASSERT_EQ((std::vector<int>{nParticlePart, nArmaturePart}), parts.m_vecEnds);
    ASSERT_EQ(1u, m_watcher.m_vecEnds.size());
    // Compared exactly, not with a tolerance: the combination has to end in the same frame as its
    // last part, not one frame later.
    EXPECT_EQ(parts.m_vecEndTimes[1], m_watcher.m_vecEndTimes[0]) << "it ends with its later part";
    EXPECT_NEAR(1.25, m_watcher.m_vecEndTimes[0], 0.06);
    EXPECT_TRUE(Shown<engine::Armature>().empty());
    pCombin->release();
}

// In row 2 the first part has CallBack1 at 0 and the second has CallBack2 at 1, so the start at 0
// s stays silent and the one at 0.3 s is reported. The receiver gets the id of the part, not that
// of the combination.
TEST_F(EffectCombinTest, TriggerReceiversAreCalledWhenAnAnnouncedPartStarts)
{
    CEffectCombinEvent* pCombin = Combin(2);
    pCombin->retain();
    CEffectWatcher trigger(m_dNow);
    CEffectWatcher other(m_dNow);
    pCombin->RegisterTriggerCallBack(&trigger, &CEffectWatcher::OnStart);
    pCombin->RegisterTriggerCallBack(&trigger, &CEffectWatcher::OnEnd); // ignored: one entry per receiver
    pCombin->RegisterTriggerCallBack(&other, &CEffectWatcher::OnStart);
    // Removed before Play, so this receiver must hear nothing at all.
    pCombin->UnRegisterTriggerCallBack(&other);
    Play(pCombin);
    Run(0.1);
    ASSERT_EQ(2u, pCombin->GetRunningParts().size());
    const int nSecond = *pCombin->GetRunningParts().rbegin();
    EXPECT_TRUE(trigger.m_vecStarts.empty());
    Run(0.3);
    EXPECT_EQ(std::vector<int>{nSecond}, trigger.m_vecStarts);
    EXPECT_NEAR(0.3, trigger.m_vecStartTimes[0], 0.05);
    Run(1.0);
    EXPECT_EQ(std::vector<int>{nSecond}, trigger.m_vecStarts) << "called once";
    EXPECT_TRUE(trigger.m_vecEnds.empty());
    EXPECT_TRUE(other.m_vecStarts.empty());
    EXPECT_EQ(1u, m_watcher.m_vecEnds.size());
    pCombin->release();
}

// Row 4 has a Count of 5 but lists two parts. They start at 0 and 0.1 s and emit for 0.6 s, so
// both run at 0.2 s and the later one is over at about 0.7 s, before the check at 0.9 s. Waiting
// for the three absent parts would keep the combination from ending.
TEST_F(EffectCombinTest, ARowAskingForMorePartsThanItHasPlaysTheOnesItHas)
{
    CEffectCombinEvent* pCombin = Combin(4);
    pCombin->retain();
    Play(pCombin);
    Run(0.2);
    EXPECT_EQ(2u, pCombin->GetRunningParts().size());
    Run(0.7);
    EXPECT_EQ(1u, m_watcher.m_vecEnds.size());
    pCombin->release();
}

TEST_F(EffectCombinTest, StoppingACombinationStopsItsPartsAndPausedArmaturesWaitForIt)
{
    CEffectCombinEvent* pCombin = Combin(1);
    pCombin->retain();
    int nId = Play(pCombin);
    Run(0.6);
    // At 0.6 s the armature has been playing for 0.1 s. Unpaused it would finish at about 1.25 s,
    // so the run to 2.6 s shows that the pause reaches the part and holds the combination open.
    pCombin->SetPauseFrame(true);
    pCombin->SetVisible(false);
    ASSERT_EQ(1u, Shown<engine::Armature>().size());
    EXPECT_FALSE(Shown<engine::Armature>()[0]->isVisible());
    Run(2.0);
    EXPECT_TRUE(m_watcher.m_vecEnds.empty()) << "the paused armature holds it";
    ASSERT_EQ(1u, Shown<engine::Armature>().size());
    // The checks that follow run with no frame in between, so the stop has to end the combination,
    // clear its parts and remove the armature inside this call. The later run makes sure that the
    // end is not reported a second time.
    EffectMgr()->StopEffect(nId);
    EXPECT_EQ(1u, m_watcher.m_vecEnds.size());
    EXPECT_TRUE(Shown<engine::Armature>().empty());
    EXPECT_TRUE(pCombin->GetRunningParts().empty());
    Run(0.5);
    EXPECT_EQ(1u, m_watcher.m_vecEnds.size());
    pCombin->release();
}

// Row 6 starts its part at 0.2 s. One pass lets it start and follow the card, the other stops the
// combination at 0.1 s, while the part is still waiting.
TEST_F(EffectCombinTest, AFollowingCombinationKeepsItsPartsOnTheCard)
{
    // The up-to-down value 0.5|1 is a fraction of the card's size. With a 100 by 100 card at (100,
    // 100), the point is 100 + 0.5 * 100 = 150 across and 100 + 1 * 100 = 200 up. The table file
    // must be written before the table manager reads it.
    WriteData("BindPos",
              {{"Id", "Info", "Type", "DownToUp", "UpToDown"}, {"1", "card top", "1", "0|0", "0.5|1"}});
    CTableDataMgr::m_pInstance->ReadTable(TABLE_BIND_POS, new CTableBindPos(), "Data/BindPos.tab");
    engine::Node* pCard = engine::Node::create();
    pCard->setContentSize(engine::Size(100.0f, 100.0f));
    pCard->setPosition(100.0f, 100.0f);
    m_pParent->addChild(pCard);

    for (bool bStopEarly : {false, true})
    {
        SCOPED_TRACE(bStopEarly ? "stopped before the part's time" : "followed");
        CEffectCombinFollowEvent* pFollow =
            new CEffectCombinFollowEvent(6, m_pParent, engine::Vec2(0.0f, 0.0f), 0.0f, 0.0f, false);
        pFollow->SetFollow(pCard);
        pFollow->SetTypeId(1);
        pFollow->SetUpToDown(true);
        pFollow->SetBattlePos(3);
        pFollow->retain();
        int nId = Play(pFollow);
        Run(0.1);
        EXPECT_EQ(1, pFollow->GetPendingWaits());
        if (bStopEarly)
        {
            EffectMgr()->StopEffect(nId);
            // Runs past 0.2 s, the moment the cancelled part would have started.
            Run(0.5);
            EXPECT_TRUE(Shown<engine::ParticleSystem>().empty()) << "the part never starts";
            EXPECT_EQ(0, pFollow->GetPosWaitId());
        }
        else
        {
            Run(0.2);
            ASSERT_EQ(1u, Shown<engine::ParticleSystem>().size());
            engine::ParticleSystem* pParticle = Shown<engine::ParticleSystem>()[0];
            EXPECT_EQ(engine::Vec2(150.0f, 200.0f), pParticle->getPosition()) << "the card's bind point";
            // Moving the card by 200 must move the particle by the same amount, from 150 to 350,
            // within the next 0.05 s. The card is not moved back for the second pass, which does
            // no harm because no particle is shown there.
            pCard->setPosition(300.0f, 100.0f);
            Run(0.05);
            EXPECT_EQ(engine::Vec2(350.0f, 200.0f), pParticle->getPosition()) << "moved with the card";
            Run(2.0);
            EXPECT_EQ(0, pFollow->GetPosWaitId()) << "no position update after the end";
        }
        EXPECT_EQ(1u, m_watcher.m_vecEnds.size());
        m_watcher.m_vecEnds.clear();
        // A wait that renewed itself would leave the end count right but keep adding events, so
        // the number of events is compared across a further second.
        int nEvents = EventMgr()->GetEventCount();
        Run(1.0);
        EXPECT_EQ(nEvents, EventMgr()->GetEventCount()) << "no wait keeps going";
        pFollow->release();
        // The next pass expects no particle system under the parent, so those of this pass must be
        // gone before it begins.
        Run(5.5);
    }
}

// The part starts at 0.2 s and its move takes 0.5 s, so it arrives at about 0.7 s. At 0.3 s it
// must be somewhere between the parent's x of 10 and the target's 210. Left alone, the part would
// last until about 2.2 s, so an end by 0.8 s can come from the move alone.
TEST_F(EffectCombinTest, TheMoveHelperCarriesAnnouncedPartsToTheTargetAndEndsThemThere)
{
    m_pParent->setPosition(10.0f, 10.0f);
    CEffectMoveHelper* pHelper = CGameLogicMgr::m_pInstance->GetEffectMoveHelper();
    CEffectCombinEvent* pCombin = pHelper->PlayMoveEffect(6, m_pParent, engine::Vec2(210.0f, 10.0f), 0.5f);
    ASSERT_NE(nullptr, pCombin);
    // The helper plays the combination itself, without the fixture's Play, so the end callback is
    // registered by hand.
    pCombin->RegisterCallBack(&m_watcher, &CEffectWatcher::OnEnd);
    Run(0.3);
    ASSERT_EQ(1u, Shown<engine::ParticleSystem>().size());
    engine::ParticleSystem* pParticle = Shown<engine::ParticleSystem>()[0];
    EXPECT_GT(pParticle->getPositionX(), 10.0f);
    EXPECT_LT(pParticle->getPositionX(), 210.0f);
    Run(0.5);
    ASSERT_EQ(1u, m_watcher.m_vecEnds.size()) << "the part ended with its move, long before its 2 s";
    EXPECT_EQ(engine::Vec2(210.0f, 10.0f), pParticle->getPosition());
}

// Reads the sample data from the source tree instead of the fixture's rows, so a file missing from
// the resources fails here. The trace names the combination and the file concerned.
TEST_F(EffectCombinTest, EveryPartOfTheSampleCombinationsHasItsFile)
{
    CTableEffectCombin table;
    ASSERT_TRUE(table.ReadTable(std::string(TEST_SOURCE_DIR) + "/res/Data/EffectCombin.tab", 1, 0));
    table.ReadRows(&table, 2);
    // Without this check an empty table would skip the loop and the test would pass without having
    // looked at anything.
    ASSERT_GT(table.GetInfoCount(), 0);
    for (int i = 0; i < table.GetInfoCount(); ++i)
    {
        const CEffectCombin* pRow = dynamic_cast<const CEffectCombin*>(table.GetDataByIndex(i));
        if (pRow == nullptr)
            continue;
        for (int n = 0; n < pRow->GetEffectCount(); ++n)
        {
            const std::string& strFile = pRow->GetEffect(n)->strFile;
            SCOPED_TRACE("combination " + std::to_string(pRow->GetId()) + ": " + strFile);
            if (pRow->GetEffect(n)->nType == 0)
            {
                EXPECT_NE(nullptr, engine::ParticleSystem::create(strFile));
                continue;
            }
            // The file must be added before the armature is created, because create looks the name
            // up in the data already loaded. A failure here ends the test, whereas a missing
            // particle file is noted and the loop goes on.
            ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(strFile));
            engine::Armature* pArmature = engine::Armature::create(CAnimationEffect::ArmatureNameOf(strFile));
            ASSERT_NE(nullptr, pArmature);
            EXPECT_GE(pArmature->getAnimation()->getMovementCount(), 1);
        }
    }
}

// A screen manager whose touch-gold screen is the test's.
class CTouchGoldUIManager : public CUIManager
{
public:
    CUIBase* GetUI(EUIType eType) override { return eType == EUIType_TouchGoldUI ? m_pScreen : nullptr; }
    // Not owned by this class: the test creates and releases the screen. Null means that there is
    // no screen.
    CTouchGoldUI* m_pScreen = nullptr;
};

// The life of 1 s is shorter than the 2 s move and the fade, which lasts until 3.5 s. After half
// the move over 200 units the text should be near 100, hence the bounds of 80 and 120.
TEST_F(EffectCombinTest, AnAttributeWordEndsWithItsLifeWhateverItsMoveAndFadeStillDo)
{
    CTouchGoldUIManager* pUI = new CTouchGoldUIManager();
    CUIManager::m_pInstance = pUI;
    pUI->m_pScreen = new CTouchGoldUI();
    pUI->m_pScreen->SetWordFlag(1);

    CAttributeFlyWord* pWord = CAttributeFlyWord::Create(m_pParent, 0.0f, "+15 attack");
    pWord->SetLife(1.0f);
    pWord->SetColor(engine::Color3B(0, 255, 0));
    pWord->SetMove(engine::Vec2(0.0f, 0.0f), engine::Vec2(0.0f, 200.0f), 2.0f, 0.0f);
    pWord->SetFade(255, 0, 3.0f, 0.5f);
    pWord->retain();
    Play(pWord);
    Run(0.5);
    engine::Text* pText = pWord->GetText();
    ASSERT_NE(nullptr, pText);
    // The text leaves its parent when the word ends. This reference keeps it readable afterwards,
    // to show that no action still moves it.
    pText->retain();
    EXPECT_EQ("+15 attack", pText->getString());
    EXPECT_EQ(30.0f, pText->getFontSize());
    EXPECT_EQ(100, pText->getLocalZOrder());
    EXPECT_EQ(engine::Color3B(0, 255, 0), pText->getColor());
    Run(0.6);
    ASSERT_EQ(1u, m_watcher.m_vecEnds.size());
    EXPECT_NEAR(1.0, m_watcher.m_vecEndTimes[0], 0.06);
    EXPECT_EQ(nullptr, pText->getParent());
    float fY = pText->getPositionY();
    EXPECT_GT(fY, 80.0f);
    EXPECT_LT(fY, 120.0f) << "the move stopped where it was";
    // Reaches 3.6 s, past the planned end of both the move and the fade, so a leftover action
    // would have shown itself by changing the position or adding a second end.
    Run(2.5);
    EXPECT_EQ(fY, pText->getPositionY());
    EXPECT_EQ(1u, m_watcher.m_vecEnds.size());
    pText->release();
    pWord->release();

    // Without the screen nothing shows, and the word still ends with its life.
    pUI->m_pScreen->release();
    // Cleared after the release so that GetUI returns null and not a pointer to a screen already
    // given up.
    pUI->m_pScreen = nullptr;
    CAttributeFlyWord* pHidden = CAttributeFlyWord::Create(m_pParent, 0.0f, "+1");
    pHidden->SetLife(0.5f);
    Play(pHidden);
    Run(0.3);
    EXPECT_TRUE(Shown<engine::Text>().empty());
    Run(0.4);
    // The ends were not cleared after the first word, so two means one for each word.
    EXPECT_EQ(2u, m_watcher.m_vecEnds.size());
    CUIManager::DestroyInstance();
}

// An action effect whose action cannot be made.
class CNoActionEffect : public CActionBaseEffect
{
public:
    // Overrides nothing, so what the base class does without an action of its own is what gets
    // tested.
    CNoActionEffect(engine::Node* pNode, float fDelay)
        : CActionBaseEffect(EEventType_Move, pNode, fDelay, false)
    {
    }
};

// A failed effect must still end, or whatever waits for its callback would hang. It must end after
// its delay, not at once, so that a sequence keeps its timing, and the problem is logged once.
TEST_F(EffectCombinTest, EveryEffectThatCannotStartEndsWhenItsDelayIsOverWithOneLogLine)
{
    // The armature in this file is called someone, so the file loads but holds nothing under the
    // name derived from other.ExportJson.
    WriteResource("Effect/test/other.ExportJson", R"({"armatures": [{"name": "someone", "bones": [],
        "movements": [{"name": "play", "frames": 10}]}]})");
    engine::Node* pPlain = engine::Node::create();
    m_pParent->addChild(pPlain);
    engine::Text* pText = engine::Text::create();
    m_pParent->addChild(pText);
    const float fDelay = 0.3f;
    // Holds a factory rather than a finished effect, so an effect is created just before it is
    // played. The lambdas capture locals by reference and must be called while this test's scope
    // lives.
    struct SCase
    {
        const char* szName;
        std::function<CEffectBaseEvent*()> make;
    };
    const std::vector<SCase> cases = {
        {"move without a node",
         [&] { return new CMoveEffect(nullptr, engine::Vec2(1, 1), 1.0f, fDelay, false); }},
        {"action that cannot be made", [&] { return new CNoActionEffect(pPlain, fDelay); }},
        {"missing armature file", [&]
         { return new CAnimationEffect(m_pParent, {}, "Effect/none/none.ExportJson", 0, 0, fDelay, false); }},
        {"no armature file", [&] { return new CAnimationEffect(m_pParent, {}, "", 0, 0, fDelay, false); }},
        {"armature name not in the data",
         [&] {
             return new CAnimationEffect(m_pParent, {}, "Effect/test/other.ExportJson", 0, 0, fDelay, false);
         }},
        {"movement out of range",
         [&] { return new CAnimationEffect(m_pParent, {}, RIGHT, 3, 0, fDelay, false); }},
        {"armature without a parent",
         [&] { return new CAnimationEffect(nullptr, {}, RIGHT, 0, 0, fDelay, false); }},
        {"missing particle file",
         [&] { return new CParticleEffect(m_pParent, {}, "Effect/none.plist", 0, 0, fDelay, false); }},
        {"particle without a parent",
         [&] { return new CParticleEffect(nullptr, {}, "Effect/spark.plist", 0, 0, fDelay, false); }},
        {"missing combination row",
         [&] { return new CEffectCombinEvent(99, m_pParent, {}, 0, fDelay, false); }},
        {"combination row with no parts",
         [&] { return new CEffectCombinEvent(3, m_pParent, {}, 0, fDelay, false); }},
        {"combination without a parent",
         [&] { return new CEffectCombinEvent(1, nullptr, {}, 0, fDelay, false); }},
        {"following combination, missing row",
         [&] { return new CEffectCombinFollowEvent(99, m_pParent, {}, 0, fDelay, false); }},
        {"combination whose part's file is missing",
         [&] { return new CEffectCombinEvent(5, m_pParent, {}, 0, fDelay, false); }},
        {"count-up over no time",
         [&]
         {
             // The total time is left unset while the node is a proper text, so the missing
             // duration is the one thing wrong.
             CGoLoadText* p = new CGoLoadText(pText, fDelay, false);
             p->SetEndValue(10.0f);
             return p;
         }},
        {"count-up on a node of the wrong kind",
         [&]
         {
             CGoLoadText* p = new CGoLoadText(pPlain, fDelay, false);
             p->SetEndValue(10.0f);
             // Given a real duration, so that the plain node remains the sole reason why this one
             // cannot start.
             p->SetTotalTime(1.0f);
             return p;
         }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        m_watcher.m_vecEnds.clear();
        m_watcher.m_vecEndTimes.clear();
        // Capture begins before Play, so a line written while the effect is being set up counts as
        // well.
        CaptureLog();
        Play(c.make());
        double dPlayed = m_dNow;
        Run(0.25);
        EXPECT_TRUE(m_watcher.m_vecEnds.empty()) << "its delay is not over";
        Run(0.15);
        std::vector<std::string> vecLines = LogLinesWith("]:");
        ASSERT_EQ(1u, m_watcher.m_vecEnds.size());
        // One frame of 1/60 s is added because the delay starts once the event has been handled.
        // With a delay of 0.3 s the end is expected near 0.317 s, give or take two frames.
        EXPECT_NEAR(fDelay + 1.0 / 60.0, m_watcher.m_vecEndTimes[0] - dPlayed, 0.035);
        EXPECT_EQ(1u, vecLines.size()) << (vecLines.empty() ? std::string() : vecLines[0]);
        Run(0.1);
    }
}

} // namespace
