// One frame of a UI-file particle system with 1,000 live particles (emission,
// ageing, movement and the quads), and the aim line's update for one aim.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "extesions/AimLine.h"
#include "particles/KWTCCParticleSystemQuad.h"

namespace {

// A PNG header, 64 × 32.
const std::string kPicture = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                              0,      0,   0,   64,  0,    0,    0,      32,   8, 6, 0, 0,  0,   0,   0,   0,
                              0,      0,   0};

// Times one update and draw of the system, called directly on it, so no scene traversal by the
// director enters the figure. The pool is filled before the timed loop and the live count is
// reported after it.
void BM_UiFileParticleFrame_1000Live(benchmark::State& state) {
    engine::setLogEcho(false);
    engine::Director::resetForTest();
    // A fixed seed makes whatever is drawn from std::rand repeat from run to run.
    std::srand(1);
    KWTCCParticleSystemQuad* system = KWTCCParticleSystemQuad::createWithTotalParticles(1000);
    // The system joins no scene, so this reference keeps it alive until the release after the
    // loop.
    system->retain();
    system->setTexture(engine::TextureCache::getInstance()->addImageFromBytes(kPicture, "bench_particle.png"));
    system->setDuration(-1.f);
    system->setLife(2.f);
    system->setLifeVar(0.5f);
    system->setEmissionRate(1000.f);
    system->setSpeed(80.f);
    system->setSpeedVar(20.f);
    system->setAngleVar(180.f);
    system->setGravity(engine::Vec2(0, -50));
    system->setRadialAccel(5.f);
    system->setTangentialAccel(3.f);
    system->setStartSize(16.f);
    system->setStartSizeVar(4.f);
    system->setEndSize(4.f);
    system->setStartSpin(0.f);
    system->setEndSpin(180.f);
    system->setStartColor(engine::Color4F(1, 0.8f, 0.4f, 1));
    system->setStartColorVar(engine::Color4F(0.1f, 0.1f, 0.1f, 0));
    system->setEndColor(engine::Color4F(1, 0.2f, 0.1f, 0));
    system->setPosition(engine::Vec2(320, 568));
    // Two seconds of warm-up: at 1000 a second the 1000 places fill in about one second, before
    // the shortest life of 2 - 0.5 = 1.5 s ends. Timing from an empty system would average in
    // cheaper frames.
    for (int i = 0; i < 120; ++i) system->update(1.f / 60.f);
    for (auto _ : state) {
        system->update(1.f / 60.f);
        system->draw();
    }
    state.counters["live"] = system->getParticleCount();
    system->release();
    engine::Director::resetForTest();
}
BENCHMARK(BM_UiFileParticleFrame_1000Live)->Unit(benchmark::kMicrosecond);

// Times setLinePosition alone; the scene, the frame and a first aim are set up beforehand.
void BM_AimLineUpdate(benchmark::State& state) {
    engine::setLogEcho(false);
    engine::Director::resetForTest();
    engine::FileUtils::getInstance()->setPackagedAssetsFolder(BENCH_DATA_DIR);
    engine::Texture2D* frames = engine::TextureCache::getInstance()->addImageFromBytes(kPicture, "bench_frames.png");
    // The 8 × 8 frame lies inside the 64 × 32 picture and is registered by name before the line is
    // created.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(frames, engine::Rect(16, 0, 8, 8)), "game_ui_upline_1.png");
    MNorGameScene* game = MNorGameScene::create();
    engine::Director::getInstance()->runWithScene(game);
    // A zero step lets the director take up the scene without advancing time.
    engine::Director::getInstance()->stepFrame(0.f);
    TQSceneMng::getInstance()->setGameScene(game);
    AimLine* line = AimLine::create();
    line->setPosition(engine::Vec2(320, 150));
    game->addChild(line);
    const std::vector<engine::Vec2> aims[2] = {{{320, 100}, {40, 500}, {300, 900}},
                                               {{320, 100}, {600, 480}, {350, 880}}};
    // One untimed call, so that first-use work stays out of the loop.
    line->setLinePosition(aims[0], 2, -1);
    size_t i = 0;
    for (auto _ : state) {
        // The index runs 1, 0, 1 and so on, starting with the aim not set above, so each call gets
        // a different path from the last.
        line->setLinePosition(aims[++i & 1], 2, -1);
    }
    // Cleared before the reset, so the manager isn't left pointing at a scene the director has let
    // go.
    TQSceneMng::getInstance()->setGameScene(nullptr);
    engine::Director::resetForTest();
}
BENCHMARK(BM_AimLineUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
