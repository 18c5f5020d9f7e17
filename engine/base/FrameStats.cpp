/*
 * Measures frames per second by adding up frame times and counts in one shared state, and
 * publishes a rate each time half a second has gathered.
 */
#include "engine/base/FrameStats.h"

namespace engine {
namespace {

constexpr float kInterval = 0.5f;

struct State {
    bool shown = false;
    float frameRate = 0.f;
    float time = 0.f;
    unsigned frames = 0;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void FrameStats::setDisplayed(bool shown) {
    // Asking for the current setting again must not restart the measurement.
    if (shown == state().shown) return;
    state() = State{};
    state().shown = shown;
}

bool FrameStats::isDisplayed() {
    return state().shown;
}

float FrameStats::getFrameRate() {
    return state().frameRate;
}

void FrameStats::countFrame(float dt) {
    State& s = state();
    if (!s.shown || !(dt > 0.f)) return;  // a frame of no time (or no number) says nothing of the rate
    s.time += dt;
    ++s.frames;
    if (s.time < kInterval) return;
    // Divides by the time really gathered, not by kInterval: four frames of 0.125 s give 4 / 0.5 =
    // 8.
    s.frameRate = static_cast<float>(s.frames) / s.time;
    s.time = 0.f;
    s.frames = 0;
}

void FrameStats::reset() {
    state() = State{};
}

}  // namespace engine
