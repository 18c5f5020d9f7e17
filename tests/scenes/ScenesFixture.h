#pragma once
// Shared fixture of the scene tests: the game fixture (fresh folder, stored
// settings, singletons, seeded rand()) on the sample data, a fresh director,
// audio, texture and frame caches, a scripted Java side, the device clock
// frozen on a known Monday and following the engine steps, and the time
// service pointed at a closed loopback port.
#include <gtest/gtest.h>

#include <string>

#include "CoreFunc.h"
#include "MMainUsedScene.h"
#include "TQSceneMng.h"
#include "TimeModule.h"
#include "components/HomeUI/MainLayer.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/TouchInjector.h"
#include "engine/renderer/TextureCache.h"
#include "platform/HostJavaSide.h"
#include "support/GameTestFixture.h"

class ScenesFixture : public GameTestFixture {
protected:
    // Mon 2026-12-28 10:00:00 UTC.
    static constexpr double kMonday = 1798452000.0;
    static constexpr float kFrame = 1.f / 60.f;

    ScenesFixture() : GameTestFixture("scenes") {}
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::setLogEcho(false);
        setenv("TZ", "UTC", 1);
        tzset();
        platform::HostJavaSide::resetForTest();
        resetEngine();
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(TEST_BUILD_DIR "/data");
        engine::Clock::getInstance().setUnixTimeForTest(kMonday);
        TimeModule::getInstance()->setTimeServerHost("http://127.0.0.1:9");
    }
    void TearDown() override {
        resetAppSingletons();
        resetEngine();
        GameTestFixture::TearDown();
        platform::HostJavaSide::resetForTest();
    }
    static void resetEngine() {
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
        engine::AudioEngine::resetForTest();
        engine::TextureCache::resetForTest();
        engine::SpriteFrameCache::resetForTest();
        engine::TouchInjector::resetForTest();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    // One frame of 1/60 s, picture loads landed first.
    static void frame() { frameAfterPictureLoads(kFrame); }
    // Whole frames covering seconds.
    static void step(float seconds) {
        const int frames = static_cast<int>(seconds * 60.f + 0.5f);
        for (int i = 0; i < frames; ++i) frame();
    }
    // Frames until done holds (at most seconds of engine time).
    template <class Pred>
    static bool stepUntil(Pred done, float seconds = 30.f) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f) && !done(); ++i) frame();
        return done();
    }
    static platform::HostJavaSide& java() { return platform::HostJavaSide::getInstance(); }

    // The title's start button pressed as a finger does; false without a title or button.
    static bool pressTitleStart() {
        MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene();
        MainLayer* title = home ? home->getMainLayer() : nullptr;
        engine::Node* start = title ? title->getCcbVarByName<engine::Node>("btn_start") : nullptr;
        if (!start) return false;
        engine::TouchInjector::getInstance()->tap(
            start->getParent()->convertToWorldSpace(start->getPosition()));
        frame();
        return true;
    }
    // The launch as a player goes through it, to the home screen: a new
    // player's title starts level 1, which is left for the map as soon as it
    // is open; a returning player's title waits for its start button.
    static bool launchToHomeScreen() {
        TQSceneMng* scenes = TQSceneMng::getInstance();
        scenes->startGame();
        MMainUsedScene* home = scenes->getUIScene();
        if (!stepUntil(
                [home, scenes] { return home->getMainLayer() || scenes->getSceneType() == SceneType_Game; },
                10.f))
            return false;
        if (scenes->getSceneType() == SceneType_Game) {
            if (!stepUntil([scenes] { return scenes->getIsStartFinished() && scenes->getGameScene(); }, 10.f))
                return false;
            scenes->startScene(SceneType_Home);
        } else if (!pressTitleStart()) {
            return false;
        }
        return stepUntil(
            [scenes, home] {
                return scenes->getIsStartFinished() && !scenes->getGameScene() && !home->getMainLayer() &&
                       home->getMHomeLayer();
            },
            10.f);
    }
};
