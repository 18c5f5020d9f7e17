// One director frame with 10,000 nodes, each running an action of its own.
#include <benchmark/benchmark.h>

#include "engine/2d/Layer.h"
#include "engine/2d/Scene.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

namespace {

void BM_EngineFrame_10kNodesWithActions(benchmark::State& state) {
    engine::setLogEcho(false);
    engine::Director::resetForTest();
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::Node* node = engine::Node::create();
        node->setPosition(static_cast<float>(i % 640), static_cast<float>(i / 640));
        layer->addChild(node, i % 7);
        auto* move = engine::MoveBy::create(1.f, engine::Vec2(10.f, 5.f));
        node->runAction(
            engine::RepeatForever::create(engine::Sequence::create(move, move->reverse(), nullptr)));
    }
    director->runWithScene(scene);
    director->stepFrame(1.f / 60.f);
    for (auto _ : state) {
        director->stepFrame(1.f / 60.f);
    }
    state.counters["nodes_visited"] = static_cast<double>(director->getVisitedNodeCount());
    engine::Director::resetForTest();
}
BENCHMARK(BM_EngineFrame_10kNodesWithActions)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
