// The level-progress text from arbitrary bytes: the first byte picks the level
// index a record is then written for; the rest is the stored text (new form, or
// the old form when the pick is odd). Parsing and writing must stay in bounds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/gamedata/LevelProgressString.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    const int level = data[0] % 64;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 0x80) MPlayerData::deCompressData(text);

    std::vector<LevelProgressRecord> records;
    int count = 0;
    LevelProgressString::parse(text, records, count);
    if (!records.empty() && 3 + 4 * records.size() > text.size()) __builtin_trap();

    LevelProgressString::writeCount(text, static_cast<int>(records.size()) + 1);
    LevelProgressString::writeRecord(text, level, level * 7 - 3, level * 4099);
    // A written record is always read back whole.
    if (!LevelProgressString::parse(text, records, count) || count < static_cast<int>(records.size()))
        __builtin_trap();
    if (text.size() < 3 + 4 * static_cast<size_t>(level + 1)) __builtin_trap();

    // Shortening the zero runs is undone by expanding them.
    if (text.find_first_of("^#$%&_*") == std::string::npos) {
        std::string old = text;
        MPlayerData::compressData(old);
        MPlayerData::deCompressData(old);
        if (old != text) __builtin_trap();
    }
    return 0;
}
