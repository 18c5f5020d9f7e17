// The log: a missing asset is told once per name whichever loader meets it,
// and the echo filter keeps errors whatever it lets through.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/2d/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/renderer/TextureCache.h"

namespace {

class LogTest : public engine_test::EngineFixture {};

size_t countContaining(const engine::LogCapture& log, const std::string& needle) {
    size_t n = 0;
    for (const std::string& line : log.lines()) n += line.find(needle) != std::string::npos;
    return n;
}

TEST_F(LogTest, AMissingAssetIsLoggedOncePerName) {
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        engine::TextureCache::getInstance()->addImage("no_such_picture.png");
        engine::Sprite::create("no_such_picture.png");
        engine::AudioEngine::play2d("no_such_sound.mp3");
    }
    engine::Sprite::create("another_missing.png");
    EXPECT_EQ(countContaining(log, "no_such_picture.png"), 1u) << "one line for the name, whichever loader asks";
    EXPECT_EQ(countContaining(log, "no_such_sound.mp3"), 1u);
    EXPECT_EQ(countContaining(log, "another_missing.png"), 1u) << "each name has its own line";
    engine::resetMissingAssetLog();
    engine::Sprite::create("no_such_picture.png");
    EXPECT_EQ(countContaining(log, "no_such_picture.png"), 2u) << "a reset forgets the names";
}

TEST_F(LogTest, TheEchoFilterDecidesWhatReachesStderrAndSeesErrorsMarked) {
    std::vector<std::pair<std::string, bool>> asked;
    engine::setLogEcho(true);
    engine::setLogEchoFilter([&asked](const std::string& line, bool error) {
        asked.emplace_back(line, error);
        return false;
    });
    engine::LogCapture log;
    engine::log("a detail %d", 1);
    engine::logError("an error %d", 2);
    engine::setLogEchoFilter(nullptr);
    engine::setLogEcho(false);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], std::make_pair(std::string("a detail 1"), false));
    EXPECT_EQ(asked[1], std::make_pair(std::string("an error 2"), true));
    EXPECT_EQ(log.lines().size(), 2u) << "captures see every line";
}

}  // namespace
