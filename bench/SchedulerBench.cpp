// One frame of the scheduler with its action manager: 10,000 running actions on 1,000
// nodes in the running scene, plus one every-frame update per node; then schedule and
// unschedule pairs and child removal at n and 10n, so that growth above linear shows.

#include <vector>

#include <benchmark/benchmark.h>

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/ScaleBy.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sequence.h"
#include "engine/TintTo.h"

using namespace engine;

namespace
{

ActionInterval* makeLoop(int nKind)
{
    switch (nKind % 5)
    {
        case 0:
        {
            auto* pMove = MoveBy::create(0.5f, Vec2(10, 5));
            return Sequence::create(pMove, pMove->reverse(), nullptr);
        }
        case 1:
            return RotateBy::create(1.0f, 360.0f);
        case 2:
        {
            auto* pScale = ScaleBy::create(0.4f, 1.5f);
            return Sequence::create(pScale, pScale->reverse(), nullptr);
        }
        case 3:
            return Sequence::create(FadeTo::create(0.3f, 0), FadeTo::create(0.3f, 255), nullptr);
        default:
            return Sequence::create(TintTo::create(0.2f, 255, 0, 0), TintTo::create(0.2f, 255, 255, 255),
                                    nullptr);
    }
}

void BM_SchedulerFrame(benchmark::State& state)
{
    Director::destroyInstance();
    Director* pDirector = Director::getInstance();
    Scene* pScene = Scene::create();
    pDirector->runWithScene(pScene);
    for (int n = 0; n < 1000; ++n)
    {
        Node* pNode = Node::create();
        pScene->addChild(pNode);
        for (int a = 0; a < 10; ++a)
        {
            pNode->runAction(RepeatForever::create(makeLoop(n + a)));
        }
        pNode->schedule([](float) {}, 0.0f, "tick");
    }
    pDirector->step(1.0f / 60.0f); // drain the pool; every action has stepped once
    if (pDirector->getActionManager()->getNumberOfRunningActions() != 10000)
    {
        state.SkipWithError("expected 10,000 running actions");
    }
    Scheduler* pScheduler = pDirector->getScheduler();
    for (auto _ : state)
    {
        pScheduler->update(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    Director::destroyInstance();
}

} // namespace

BENCHMARK(BM_SchedulerFrame)->Unit(benchmark::kMicrosecond);

namespace
{

// One schedule and unschedule pair beside n timers already scheduled (one per target):
// the cost per pair should not grow with n.
void BM_ScheduleUnschedulePair(benchmark::State& state)
{
    const int nTimers = static_cast<int>(state.range(0));
    Scheduler scheduler;
    std::vector<int> vTargets(nTimers + 1);
    for (int i = 0; i < nTimers; ++i)
    {
        scheduler.schedule([](float) {}, &vTargets[i], 0.5f, false, "tick");
    }
    void* pTarget = &vTargets[nTimers];
    for (auto _ : state)
    {
        scheduler.schedule([](float) {}, pTarget, 0.5f, false, "probe");
        scheduler.unschedule("probe", pTarget);
    }
    state.SetItemsProcessed(state.iterations());
}

// n nodes, each with a timer, removed from a running scene one by one from the front.
void BM_RemoveChildrenOneByOne(benchmark::State& state)
{
    const int nChildren = static_cast<int>(state.range(0));
    Director::destroyInstance();
    Director* pDirector = Director::getInstance();
    Scene* pScene = Scene::create();
    pDirector->runWithScene(pScene);
    pDirector->step(1.0f / 60.0f);
    for (auto _ : state)
    {
        state.PauseTiming();
        std::vector<Node*> vNodes;
        for (int i = 0; i < nChildren; ++i)
        {
            Node* pNode = Node::create();
            pScene->addChild(pNode, i % 3);
            pNode->schedule([](float) {}, 1.0f, "tick");
            vNodes.push_back(pNode);
        }
        state.ResumeTiming();
        for (Node* pNode : vNodes)
        {
            pNode->removeFromParent();
        }
    }
    state.SetItemsProcessed(state.iterations() * nChildren);
    Director::destroyInstance();
}

} // namespace

BENCHMARK(BM_ScheduleUnschedulePair)->Arg(1000)->Arg(10000);
BENCHMARK(BM_RemoveChildrenOneByOne)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
