#pragma once
// Set-up of the effect tests: the drawing tests' fresh engine and scratch
// folder, plus a running scene to put nodes in and stepped frames.
#include "engine/2d/Scene.h"
#include "engine_draw/DrawTestSupport.h"

namespace effectstest {

class EffectsTest : public drawtest::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        _scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(_scene);
        engine::Director::getInstance()->stepFrame(0.f);
    }
    engine::Scene* scene() const { return _scene; }

private:
    engine::Scene* _scene = nullptr;
};

}  // namespace effectstest
