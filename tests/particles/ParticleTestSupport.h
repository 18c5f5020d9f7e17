#pragma once
// Set-up of the particle tests: the drawing test's fresh engine and scratch
// folder, the 64 x 32 sheet "sparks.plist" (frames spark_1.png plain,
// spark_2.png trimmed, spark_3.png rotated, spark.png), documents built from
// a base with per-test keys, and the particle generator written out as given
// so expected values are computed from the rules, not from the code.
#include <cstdint>
#include <string>

#include "common/json11/json11.h"
#include "engine_draw/DrawTestSupport.h"

namespace particletest {

// A document: one particle, a long life, no spread, no end; keys override.
inline std::string document(const json11::Json::object& keys) {
    json11::Json::object doc = {
        {"maxParticles", 1},
        {"particleLifespan", 2.0},
        {"duration", -1.0},
        {"startColorRed", 1},
        {"startColorGreen", 1},
        {"startColorBlue", 1},
        {"startColorAlpha", 1},
        {"finishColorRed", 1},
        {"finishColorGreen", 1},
        {"finishColorBlue", 1},
        {"finishColorAlpha", 1},
        {"startParticleSizeWidth", 20.0},
        {"startParticleSizeHeight", 10.0},
        {"finishParticleSizeWidth", 20.0},
        {"finishParticleSizeHeight", 10.0},
        {"positionType", 2},
    };
    for (const auto& [key, value] : keys) doc[key] = value;
    return json11::Json(doc).dump();
}

// 0, 1, ..., 100: a law that follows the percent of life.
inline json11::Json::array identityTable() {
    json11::Json::array table;
    for (int i = 0; i <= 100; ++i) table.emplace_back(i);
    return table;
}

// The particle generator: one seed from rand() per emission, then
// seed = seed * 134775813 + 1 and r = (seed & 32767) / 16384 - 1 per draw.
class Draws {
public:
    explicit Draws(uint32_t seed) : _seed(seed) {}
    float next() {
        _seed = _seed * 134775813u + 1u;
        return float(_seed & 32767u) / 16384.f - 1.f;
    }

private:
    uint32_t _seed;
};

class ParticleTest : public drawtest::DrawTest {};

}  // namespace particletest
