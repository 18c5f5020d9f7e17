#pragma once
// A fresh director, services and engine clock for every test, with helpers
// that step frames of 1/60 s.
#include <gtest/gtest.h>

#include "engine/2d/Scene.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

namespace engine_test {

constexpr float kFrame = 1.f / 60.f;

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogEcho(false);
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
    }
    void TearDown() override { engine::Director::resetForTest(); }

    static engine::Director* director() { return engine::Director::getInstance(); }

    static void stepFrames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) director()->stepFrame(dt);
    }

    // A running scene, entered by one frame step; actions run on its children
    // from the next frame on.
    static engine::Scene* runningScene() {
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->stepFrame(0.f);
        return scene;
    }
};

}  // namespace engine_test
