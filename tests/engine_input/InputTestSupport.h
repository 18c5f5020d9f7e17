#pragma once
// A running scene, stepped frames and a clean touch injector for every test.
#include <gtest/gtest.h>

#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/TouchInjector.h"

namespace engine_input_test {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::resetForTest();
        engine::TouchInjector::resetForTest();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        step();
    }

    void TearDown() override {
        engine::TouchInjector::resetForTest();
        engine::Director::resetForTest();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->stepFrame(1.f / 60.f);
    }

    static engine::TouchInjector& touches() { return *engine::TouchInjector::getInstance(); }
    static engine::EventDispatcher& dispatcher() {
        return *engine::Director::getInstance()->getEventDispatcher();
    }

    // A node drawn below everything else whose listener counts the touches
    // that reach it (and claims none): shows whether a widget swallowed them.
    const int& countTouchesBelow() {
        engine::Node* under = engine::Node::create();
        scene->addChild(under, -1);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBelow;
            return false;
        };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, under);
        return touchesBelow;
    }

    engine::Scene* scene = nullptr;
    int touchesBelow = 0;
};

}  // namespace engine_input_test
