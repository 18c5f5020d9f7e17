#pragma once
// The game and engine back to a fresh process's state, as the whole-game
// benchmarks start every run.
#include "AppSingletons.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"
#include "platform/HostJavaSide.h"

namespace bench {

inline void resetGameAndEngine() {
    engine::setLogEcho(false);
    resetAppSingletons();
    engine::Director::resetForTest();
    engine::Clock::resetForTest();
    engine::AudioEngine::resetForTest();
    engine::TextureCache::resetForTest();
    engine::SpriteFrameCache::resetForTest();
    platform::HostJavaSide::resetForTest();
    engine::FileUtils::resetForTest();
}

}  // namespace bench
