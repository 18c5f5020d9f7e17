// The log: a missing asset is told once per name whichever loader meets it, a
// repeated warning once per key, and the echo filter keeps errors whatever it
// lets through.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/2d/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/LogOnce.h"
#include "engine/renderer/TextureCache.h"

namespace {

class LogTest : public engine_test::EngineFixture {};

// Counts lines, not occurrences: each comparison adds 0 or 1, so a line that holds the needle
// twice still counts once.
size_t countContaining(const engine::LogCapture& log, const std::string& needle) {
    size_t n = 0;
    for (const std::string& line : log.lines()) n += line.find(needle) != std::string::npos;
    return n;
}

TEST_F(LogTest, AMissingAssetIsLoggedOncePerName) {
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        // Two loaders ask for the same picture in each round, so six requests in all have to end
        // in a single line.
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

TEST_F(LogTest, ARepeatedWarningIsLoggedOncePerKey) {
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        // The text differs in each round because of the number, but the key stays the same, and
        // the key alone decides whether the line is logged.
        engine::logOnce("index invalid Normal", "warning about Normal bubbles, number %d", i);
        engine::logOnce("index invalid Bomb", "warning about Bomb bubbles, number %d", i);
    }
    EXPECT_EQ(countContaining(log, "warning about Normal bubbles"), 1u);
    EXPECT_TRUE(log.contains("warning about Normal bubbles, number 0")) << "the first comes through";
    EXPECT_EQ(countContaining(log, "warning about Bomb bubbles"), 1u);
    // A key spelled like a missing asset's name is a key of its own.
    engine::Sprite::create("frame.png");
    engine::logOnce("frame.png", "warning keyed frame.png");
    EXPECT_TRUE(log.contains("warning keyed frame.png"));
    // Despite its name, this reset clears the keys of logOnce as well as the names of missing
    // assets.
    engine::resetMissingAssetLog();
    engine::logOnce("index invalid Normal", "warning about Normal bubbles, after the reset");
    EXPECT_TRUE(log.contains("after the reset")) << "a reset forgets the keys";
    engine::LogCapture fresh;
    engine::logOnce("index invalid Bomb", "warning about Bomb bubbles, in a new capture");
    EXPECT_EQ(fresh.lines().size(), 1u) << "a new capture sees each key once";
}

TEST_F(LogTest, TheEchoFilterDecidesWhatReachesStderrAndSeesErrorsMarked) {
    std::vector<std::pair<std::string, bool>> asked;
    engine::setLogEcho(true);
    // Returning false for both lines keeps them off stderr, while the list records what the filter
    // was asked and whether the line was marked as an error.
    engine::setLogEchoFilter([&asked](const std::string& line, bool error) {
        asked.emplace_back(line, error);
        return false;
    });
    engine::LogCapture log;
    engine::log("a detail %d", 1);
    engine::logError("an error %d", 2);
    // The filter refers to the local list, so it has to be taken out before the test ends. Doing
    // it ahead of the ASSERT matters, since a failed ASSERT returns at once and would leave the
    // filter and the echo switched on.
    engine::setLogEchoFilter(nullptr);
    engine::setLogEcho(false);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], std::make_pair(std::string("a detail 1"), false));
    EXPECT_EQ(asked[1], std::make_pair(std::string("an error 2"), true));
    // The filter turned both lines down, yet the capture holds them: it is filled independently of
    // the echo.
    EXPECT_EQ(log.lines().size(), 2u) << "captures see every line";
}

}  // namespace
