#pragma once
// Reading the JSON particle documents' fields (the shared emitter fields go
// through engine/2d/ParticleEmitterFields.h): numbers that are not finite read 0,
// and tables by percent of life are filled to their full size (entries past a
// short array repeat its last value; an absent one reads 0).
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "common/json11/json11.h"
#include "engine/base/Types.h"
#include "engine/base/ClampedCast.h"

namespace particle_document {

inline float number(const json11::Json& doc, const char* key) {
    const float value = float(doc[key].number_value());
    return std::isfinite(value) ? value : 0.f;
}

template <size_t N>
void readTable(const json11::Json& doc, const char* key, std::array<float, N>& table) {
    const auto& items = doc[key].array_items();
    float last = 0.f;
    for (size_t i = 0; i < N; ++i) {
        if (i < items.size()) {
            const float value = float(items[i].number_value());
            last = std::isfinite(value) ? value : 0.f;
        }
        table[i] = last;
    }
}

// A whole percent of life as a table index, 0 to 100.
inline size_t percentIndex(float percent) {
    const int p = engine::clampedCast<int>(percent);
    return size_t(p < 0 ? 0 : p > 100 ? 100 : p);
}

}  // namespace particle_document
