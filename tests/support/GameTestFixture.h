#pragma once
// Base of the game-layer test fixtures: a fresh folder under /tmp per test that
// holds the writable folder and the stored settings, every app singleton at its
// load-time state before and after the test, and rand() seeded.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "AppSingletons.h"
#include "QuorvidAd/worth/AdWorthHosts.h"
#include "engine/base/Director.h"
#include "engine/base/Ref.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"

class GameTestFixture : public ::testing::Test {
protected:
    // room names the temporary folder ("/tmp/test_<room>_XXXXXX").
    explicit GameTestFixture(std::string room) : _room(std::move(room)) {}

    void SetUp() override {
        std::string pattern = "/tmp/test_" + _room + "_XXXXXX";
        const char* dir = mkdtemp(pattern.data());
        ASSERT_NE(dir, nullptr);
        _dir = std::string(dir) + "/";
        resetAppSingletons();
        engine::FileUtils::resetForTest();
        engine::FileUtils::getInstance()->setWritablePath(_dir + "writable/");
        engine::UserDefault::setFilePath(_dir + "UserDefault.xml");
        srand(1);
        // No test reaches the ad-value services' public hosts: their lookups would wait on the
        // name server. A test that talks to one points it at its own loopback server.
        for (ad::AdWorthHost host : {ad::AdWorthHost::GeoIp1, ad::AdWorthHost::GeoIp2, ad::AdWorthHost::GeoIp3,
                                     ad::AdWorthHost::Ecpm, ad::AdWorthHost::Log, ad::AdWorthHost::SmaatoEcpm})
            ad::AdWorthHosts::set(host, "http://127.0.0.1:9");
    }
    void TearDown() override {
        // What a test made and never stepped a frame past is let go here.
        engine::AutoreleasePool::getInstance()->clear();
        resetAppSingletons();
        engine::UserDefault::resetForTest();
        engine::FileUtils::getInstance()->removeDirectory(_dir);
        engine::FileUtils::resetForTest();
    }

    // One frame of dt. Pictures decode on the texture cache's worker: their
    // loads are first let finish in frames of no time, so engine time does not
    // run ahead of the worker on a busy machine (at most ten seconds of wall time).
    static void frameAfterPictureLoads(float dt) {
        engine::Director* director = engine::Director::getInstance();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (engine::TextureCache::getInstance()->pendingAsyncCount() > 0 &&
               std::chrono::steady_clock::now() < deadline) {
            director->stepFrame(0.f);
            std::this_thread::yield();
        }
        director->stepFrame(dt);
    }

    // The test's own folder, ending with "/".
    std::string tempDir() const { return _dir; }
    std::string writablePath(const std::string& name) const {
        return engine::FileUtils::getInstance()->getWritablePath() + name;
    }

private:
    std::string _room;
    std::string _dir;
};
