/*
 * Keeps one generator whose 64-bit state advances by a fixed step, each output being mixed from
 * the new state.
 */
#include "engine/base/EffectRandom.h"

#include "engine/base/Director.h"

namespace engine {

EffectRandom& EffectRandom::getInstance() {
    static EffectRandom* instance = [] {
        // Registered once, on first use; the hook runs later, when getInstance() no longer enters
        // this initialiser.
        Director::addResetHook([] { EffectRandom::resetForTest(); });
        return new EffectRandom();
    }();
    return *instance;
}

void EffectRandom::resetForTest() {
    getInstance().setSeed(kDefaultSeed);
}

uint32_t EffectRandom::next() {
    // splitmix64: every seed, 0 included, gives a full-period stream.
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return uint32_t((z ^ (z >> 31)) >> 32);
}

}  // namespace engine
