#pragma once
// The fresh-engine base of every engine-level test, in the engine_test
// namespace the engine rooms use.
#include "support/EngineTestFixture.h"

namespace engine_test {

constexpr float kFrame = 1.f / 60.f;

class EngineFixture : public EngineTestFixture {};

}  // namespace engine_test
