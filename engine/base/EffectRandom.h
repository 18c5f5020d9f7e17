#pragma once
// The engine's own generator for visual effects (particle emission and the
// like). Seeded, and apart from the C library's rand(): effects never move the
// game's draws, and the game's draws never change what an effect looks like.
// Director::resetForTest puts it back to its default seed. Engine-thread only.
#include <cstdint>

namespace engine {

class EffectRandom {
public:
    static constexpr uint64_t kDefaultSeed = 0x9E3779B97F4A7C15ull;

    static EffectRandom& getInstance();
    // Back to the default seed.
    static void resetForTest();

    void setSeed(uint64_t seed) { _state = seed; }
    // 32 random bits.
    uint32_t next();
    // Uniform in [0, 1).
    float nextUnit() { return float(next() >> 8) * (1.f / 16777216.f); }

private:
    uint64_t _state = kDefaultSeed;
};

}  // namespace engine
