/*
 * Hands out a level's random numbers from one generator per use, all reseeded by startLevel from a
 * single seed that passes the recorder.
 */
#include "components/ScreenRecord/LevelRandom.h"

#include <cstdlib>

#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"
#include "components/ScreenRecord/ScreenRecordController.h"

LevelRandom* LevelRandom::getInstance() {
    if (!SingletonSlot<LevelRandom>::exists()) REGISTER_SINGLETON_RESET(LevelRandom);
    return SingletonSlot<LevelRandom>::get();
}

void LevelRandom::resetForTest() {
    SingletonSlot<LevelRandom>::reset();
}

float LevelRandom::unit(LevelRandomUse use) {
    return stream(use).nextUnit();
}

int LevelRandom::below(LevelRandomUse use, int n) {
    if (n <= 0) return 0;
    // The remainder keeps the result below n: a draw of 17 with n = 5 gives 2.
    return static_cast<int>(stream(use).next() % static_cast<uint32_t>(n));
}

void LevelRandom::startLevel() {
    // A fresh seed lies in 0 to 3843, so the offsets below keep the streams' seeds distinct: 5
    // stays 5 for use 0 and becomes 5 + 2^40 for use 1.
    const int seed = ScreenRecordController::getInstance()->draw(RecordDraw_LevelSeed,
                                                                 [] { return std::rand() % kSeeds; });
    // One stream per use, far apart in the generator's sequence.
    for (size_t i = 0; i < _streams.size(); ++i)
        _streams[i].setSeed(static_cast<uint64_t>(seed) + (uint64_t(i) << 40));
}

engine::EffectRandom& LevelRandom::stream(LevelRandomUse use) {
    const size_t at = use >= 0 && use < LevelRandomUse_Count ? static_cast<size_t>(use) : 0;
    return _streams[at];
}
