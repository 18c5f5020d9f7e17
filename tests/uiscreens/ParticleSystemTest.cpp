// The game's own particle system: the total count and the emission rate it implies.
#include "ScreensFixture.h"
#include "particles/KWTCCParticleSystemQuad.h"

namespace {

using uiscreens_test::ScreensFixture;

// Checks that setting the total count derives the emission rate as count over life, and leaves the
// rate alone when life is zero or the engine switch keeps rates.
class ParticleSystemTest : public ScreensFixture {};

TEST_F(ParticleSystemTest, TotalParticlesSetsTheRateFromLifeUnlessLifeIsUnset) {
    struct Case {
        const char* what;
        float life;
        bool keepRates;
        float rate;
    };
    for (const Case& c : {Case{"rate from life", 2.f, false, 50.f}, Case{"life not set yet", 0.f, false, 7.f},
                          Case{"rates kept by the switch", 2.f, true, 7.f}}) {
        SCOPED_TRACE(c.what);
        engine::EngineConfig::setCCBParticleUseEmitrate(c.keepRates);
        KWTCCParticleSystemQuad* system = KWTCCParticleSystemQuad::create();
        ASSERT_NE(system, nullptr);
        // Seven is a rate the division would not give, so finding it afterwards means no
        // derivation ran; 100 particles over a life of 2 give 50.
        system->setEmissionRate(7.f);
        system->setLife(c.life);
        system->setTotalParticles(100);
        EXPECT_EQ(system->getTotalParticles(), 100);
        EXPECT_GE(system->getAllocatedParticles(), 100);
        EXPECT_FLOAT_EQ(system->getEmissionRate(), c.rate);
    }
}

}  // namespace
