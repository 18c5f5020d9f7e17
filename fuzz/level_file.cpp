// Level files from arbitrary bytes (as stored, scrambled): the reader either
// refuses them with the message untouched, or what it accepts (off-board and
// repeated cells dropped, values checked) prints as a description that builds
// back to a level printing the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ProtoLevels.pb.h"
#include "core/gamedata/LevelDescription.h"
#include "core/gamedata/LevelFile.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    ProtoLevels::Level level;
    level.set_reserved1(7);
    if (!protoParseScrambled(data, size, &level, "fuzz.lvdat")) {
        if (level.reserved1() != 7) __builtin_trap();  // a refused file changed the caller's level
        return 0;
    }
    dropOffBoardBubbles(level, "fuzz.lvdat");
    dropRepeatedCells(level, "fuzz.lvdat");
    // Every cell holds one bubble at most once the repeats are gone.
    std::vector<bool> filled(static_cast<size_t>(maxLevelBubbles()), false);
    for (const auto& b : level.bubbles()) {
        if (filled[static_cast<size_t>(b.index())]) __builtin_trap();
        filled[static_cast<size_t>(b.index())] = true;
    }
    checkLevelValues(level, "fuzz.lvdat");
    LevelDescription::drawBoard(level);
    const std::string text = LevelDescription::write(level, nullptr);
    ProtoLevels::Level again;
    std::string error;
    if (!LevelDescription::parse(text, again, nullptr, error)) __builtin_trap();
    // Fields of unknown numbers are kept by the reader but have no written form.
    if (LevelDescription::write(again, nullptr) != text) __builtin_trap();
    return 0;
}
