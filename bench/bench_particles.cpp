// The JSON particle system with 500 live particles: one simulated frame
// (quads included), and building the quads alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "common/json11/json11.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "particles/KWTParticleSystemQuad.h"

namespace {

// 500 particles that live far longer than the run, with every law, the wind,
// extra velocity, frame animation and spreads in use.
KWTParticleSystemQuad* fullSystem() {
    // The laws rise from 0 to 100 over 101 entries. The wind repeats every 20 entries, from -1.0
    // at entry 0 up to 0.9 at entry 19 and back to -1.0 at entry 20.
    json11::Json::array law, wind;
    for (int i = 0; i <= 100; ++i) {
        law.emplace_back(i);
        wind.emplace_back((i % 20) / 10.0 - 1.0);
    }
    const json11::Json doc = json11::Json::object{
        {"maxParticles", 500},
        {"duration", -1},
        {"particleLifespan", 1e6},
        {"angle", 90},
        {"angleVariance", 40},
        {"speed", 50},
        {"speedVariance", 20},
        {"gravityy", -10},
        {"radialAcceleration", 3},
        {"tangentialAcceleration", 2},
        {"startColorRed", 1},
        {"startColorGreen", 0.5},
        {"startColorAlpha", 1},
        {"finishColorBlue", 1},
        {"startParticleSizeWidth", 20},
        {"startParticleSizeHeight", 12},
        {"finishParticleSizeWidth", 4},
        {"finishParticleSizeHeight", 4},
        {"sourcePositionVariancex", 30},
        {"sourcePositionVariancez", 2},
        {"rotationStartVariance", 180},
        {"rotationEnd", 360},
        {"frameRateStart", 6},
        {"frameRateEnd", 12},
        {"sizeWidthChangeLaw", law},
        {"sizeHeightChangeLaw", law},
        {"spinChangeLaw", law},
        {"colorAChangeLaw", law},
        {"speedXOffset", law},
        {"speedYOffset", law},
        {"maxSpeendZOffset", 2},
        {"speedZOffset", law},
        {"maxWindX", 10},
        {"windCycle", 3},
        {"windOffset", wind},
        {"positionType", 0},
    };
    // The seed is set before the system is made and filled, so spreads drawn from std::rand come
    // out alike in every run.
    std::srand(1);
    KWTParticleSystemQuad* system = KWTParticleSystemQuad::createWithJsonString(doc.dump());
    // The reference taken here passes to the caller, which has to release the system once its loop
    // is done.
    system->retain();
    // Registers eight frames of 8 by 8 side by side, frame 3 starting at x 24, so the frame
    // animation has pictures to step through.
    for (int i = 0; i < 8; ++i)
        system->initTexCoordsWithRect(engine::Rect(float(i) * 8.f, 0, 8, 8), false, engine::Vec2(),
                                      engine::Size(8, 8));
    // All 500 are added in one call, so the load is full from the first measured pass and does not
    // build up during it. The update that follows leaves the quads built before the system is
    // handed over.
    system->addParticles(500);
    system->update(1.f / 60.f);
    return system;
}

void BM_JsonParticles_Frame500(benchmark::State& state) {
    engine::setLogEcho(false);
    engine::Director::resetForTest();
    KWTParticleSystemQuad* system = fullSystem();
    for (auto _ : state) {
        // Calling update directly leaves out the director's own frame work, so only the particle
        // system is timed.
        system->update(1.f / 60.f);
        benchmark::DoNotOptimize(system->getQuads().data());
    }
    state.counters["live"] = system->getParticleCount();
    // The system is let go before the director is reset, so it does not outlive the engine state
    // it was made under.
    system->release();
    engine::Director::resetForTest();
}
BENCHMARK(BM_JsonParticles_Frame500)->Unit(benchmark::kMicrosecond);

void BM_JsonParticles_Quads500(benchmark::State& state) {
    engine::setLogEcho(false);
    engine::Director::resetForTest();
    KWTParticleSystemQuad* system = fullSystem();
    for (auto _ : state) {
        // No time passes between passes, so the particles stand still and each pass builds quads
        // from the same state.
        system->updateParticleQuads();
        benchmark::DoNotOptimize(system->getQuads().data());
    }
    // The live count shows in the results whether the load was still 500 at the end.
    state.counters["live"] = system->getParticleCount();
    system->release();
    engine::Director::resetForTest();
}
BENCHMARK(BM_JsonParticles_Quads500)->Unit(benchmark::kMicrosecond);

}  // namespace
