// One director frame with 10,000 nodes, each running an action of its own;
// touch moves over a large scene with listeners spread through it.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/2d/Layer.h"
#include "engine/2d/Scene.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/TouchInjector.h"

namespace {

// A layer of count nodes, each running a repeated move of its own.
engine::Layer* layerOfMovingNodes(int count) {
    engine::Layer* layer = engine::Layer::create();
    for (int i = 0; i < count; ++i) {
        engine::Node* node = engine::Node::create();
        node->setPosition(static_cast<float>(i % 640), static_cast<float>(i / 640));
        layer->addChild(node, i % 7);
        auto* move = engine::MoveBy::create(1.f, engine::Vec2(10.f, 5.f));
        node->runAction(
            engine::RepeatForever::create(engine::Sequence::create(move, move->reverse(), nullptr)));
    }
    return layer;
}

// A fresh director running an empty scene that has stepped one frame.
engine::Scene* runEmptyScene() {
    engine::setLogEcho(false);
    engine::Director::resetForTest();
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->stepFrame(1.f / 60.f);
    return scene;
}

void BM_EngineFrame_10kNodesWithActions(benchmark::State& state) {
    engine::setLogEcho(false);
    engine::Director::resetForTest();
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layerOfMovingNodes(static_cast<int>(state.range(0))));
    director->runWithScene(scene);
    director->stepFrame(1.f / 60.f);
    for (auto _ : state) {
        director->stepFrame(1.f / 60.f);
    }
    state.counters["nodes_visited"] = static_cast<double>(director->getVisitedNodeCount());
    engine::Director::resetForTest();
}
BENCHMARK(BM_EngineFrame_10kNodesWithActions)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same scene torn down: the layer leaves with cleanup, every node stops its
// actions and is freed. Building and the first frame are untimed.
void BM_EngineTeardown_10kNodesWithActions(benchmark::State& state) {
    engine::Scene* scene = runEmptyScene();
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        engine::Layer* layer = layerOfMovingNodes(static_cast<int>(state.range(0)));
        scene->addChild(layer);
        director->stepFrame(1.f / 60.f);
        state.ResumeTiming();
        layer->removeFromParentAndCleanup(true);
        engine::AutoreleasePool::getInstance()->clear();
    }
    engine::Director::resetForTest();
}
BENCHMARK(BM_EngineTeardown_10kNodesWithActions)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Children taken off one by one in the order they came, as bubbles take their
// pictures off the shared bubble layer when a board goes: linear in their
// number (the time per child stays flat from 10,000 to 100,000).
void BM_EngineChildrenTakenOffInOrder(benchmark::State& state) {
    engine::Scene* scene = runEmptyScene();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        std::vector<engine::Node*> pictures;
        pictures.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            pictures.push_back(engine::Node::create());
            layer->addChild(pictures.back());
        }
        state.ResumeTiming();
        for (engine::Node* picture : pictures) picture->removeFromParent();
        benchmark::DoNotOptimize(layer->getChildrenCount());
        state.PauseTiming();
        layer->removeFromParent();
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    engine::Director::resetForTest();
}
BENCHMARK(BM_EngineChildrenTakenOffInOrder)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// 100 moves of a claimed touch over 5,000 nodes (50 layers of 100), with a
// listener on every 125th node. With reorder set, one node changes its z
// before every move, so each move finds the scene graph changed.
void BM_TouchMovesOverLargeScene(benchmark::State& state) {
    const bool reorder = state.range(0) != 0;
    engine::setLogEcho(false);
    engine::Director::resetForTest();
    engine::TouchInjector::resetForTest();
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    std::vector<engine::Node*> nodes;
    for (int l = 0; l < 50; ++l) {
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer, l % 3);
        for (int i = 0; i < 100; ++i) {
            engine::Node* node = engine::Node::create();
            layer->addChild(node, i % 5);
            nodes.push_back(node);
        }
    }
    int moves = 0;
    for (size_t i = 0; i < nodes.size(); i += 125) {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
        listener->onTouchMoved = [&moves](engine::Touch*, engine::Event*) { ++moves; };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, nodes[i]);
    }
    director->runWithScene(scene);
    director->stepFrame(1.f / 60.f);
    engine::TouchInjector* touches = engine::TouchInjector::getInstance();
    touches->touchBegan(1, engine::Vec2(10.f, 10.f));
    int z = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            if (reorder) nodes[size_t(i * 37) % nodes.size()]->setLocalZOrder(++z % 5);
            touches->touchMoved(1, engine::Vec2(10.f + float(i), 10.f));
        }
    }
    touches->touchEnded(1, engine::Vec2(10.f, 10.f));
    state.counters["moves_heard"] = benchmark::Counter(moves, benchmark::Counter::kAvgIterations);
    engine::TouchInjector::resetForTest();
    engine::Director::resetForTest();
}
BENCHMARK(BM_TouchMovesOverLargeScene)->ArgName("reorder")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 5,000 nodes leave a running scene and come back, then are dropped: every
// exit pauses a node and every drop unschedules it.
void BM_ManyNodesLeaveAndReturn(benchmark::State& state) {
    engine::Scene* scene = runEmptyScene();
    for (auto _ : state) {
        engine::Layer* layer = engine::Layer::create();
        for (int i = 0; i < 5000; ++i) layer->addChild(engine::Node::create());
        scene->addChild(layer);
        layer->removeFromParentAndCleanup(false);
        scene->addChild(layer);
        layer->removeFromParent();
        engine::AutoreleasePool::getInstance()->clear();
    }
    engine::Director::resetForTest();
}
BENCHMARK(BM_ManyNodesLeaveAndReturn)->Unit(benchmark::kMicrosecond);

}  // namespace
