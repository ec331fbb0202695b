#pragma once

#include "support/BattleFixture.h"

namespace engine
{
class Layout;
class Scene;
} // namespace engine

namespace testsupport
{

// A fresh director on a 640x960 view of fixed width, running a new empty scene; the scene.
engine::Scene* StartDirector();

// The game's managers (the logic manager, then the screen manager when there is one) tick
// each frame after the actions, scheduled on pTarget.
void TickManagersEachFrame(void* pTarget);

// A battle-scene root, not yet on a scene: the effect layer, the hero and the monster
// containers, and eleven 100x140 card panels (heroes in slots 1 to 6 tagged by slot,
// monsters at places 1 to 5 tagged by place), each with a health bar at fBarPercent.
// With bPlacePanels the heroes stand in a row at y 100 and the monsters at y 600.
engine::Layout* BuildBattleSceneRoot(float fBarPercent, bool bPlacePanels);

// The player's fight over tables the test fills, on a running director whose search path
// is the sample resource folder, the battle card views made and the managers ticking
// after each frame's actions. The events go before the scene they play on.
class BattleSceneTest : public BattleTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Scene* m_pScene = nullptr;
};

} // namespace testsupport
