// Level descriptions (the level builder's input) from arbitrary text: a
// description that builds must print back to one that builds the same level.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ProtoLevels.pb.h"
#include "core/gamedata/LevelDescription.h"
#include "core/gamedata/MLevelData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ProtoLevels::Level level;
    LevelBriefInfo brief;
    std::string error;
    if (!LevelDescription::parse(text, level, &brief, error)) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    ProtoLevels::Level again;
    LevelBriefInfo briefAgain;
    if (!LevelDescription::parse(LevelDescription::write(level, &brief), again, &briefAgain, error))
        __builtin_trap();
    if (again.SerializeAsString() != level.SerializeAsString()) __builtin_trap();
    if (briefAgain.mode != brief.mode || briefAgain.stepNum != brief.stepNum) __builtin_trap();
    return 0;
}
