// The firework trail on the sample data: hidden for the file's delay, the
// flight, and a burst of one variant and scale for skeleton and UI effect.
#include <gtest/gtest.h>

#include <cstdlib>

#include "EffectsTestSupport.h"
#include "common/json11/json11.h"
#include "common/support/ccb/QCoreLayer.h"
#include "common/support/spine/QCoreSpine.h"
#include "engine/2d/MotionStreak.h"
#include "engine/2d/ParticleSystem.h"
#include "extesions/CardinalSplineTrail.h"

using json11::Json;

namespace {

class SplineTrailTest : public effectstest::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        // The folder holds the built sample data that the trail's skeleton and UI effect are
        // loaded from; it is added after the base set-up so that it lands in the fresh engine.
        engine::FileUtils::getInstance()->addSearchPath(TEST_BUILD_DIR "/data");
    }
    // Writes the spline file first because show reads it by name. No time passes before the test
    // steps frames, so a test may still seed the random generator after this returns.
    CardinalSplineTrail* launch(const Json::object& file) {
        writeText("rocket.json", Json(file).dump());
        CardinalSplineInfo info;
        info.streakFade = 0.4f;
        info.streakMinSegment = 2.f;
        info.streakWidth = 12.f;
        info.splineFile = "rocket.json";
        CardinalSplineTrail* trail = CardinalSplineTrail::show(info, nullptr);
        scene()->addChild(trail);
        return trail;
    }
    static Json::array path() {
        return Json::array{Json::object{{"x", 100}, {"y", 100}}, Json::object{{"x", 200}, {"y", 400}},
                           Json::object{{"x", 300}, {"y", 600}}};
    }
    // Looks at direct children only and keeps their order. The pointers are not retained, so a
    // list is good only until a step in which a child may remove itself; fetch it again after
    // stepping.
    template <class T>
    static std::vector<T*> childrenOf(engine::Node* node) {
        std::vector<T*> found;
        for (engine::Node* child : node->getChildren())
            if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
        return found;
    }
};

TEST_F(SplineTrailTest, StaysHiddenForTheDelayThenAppearsAtThePathsStart) {
    CardinalSplineTrail* trail = launch({{"e", "EaseSineOut"}, {"at", 1.0}, {"t", 2.0}, {"ps", path()}});
    engine::MotionStreak* streak = trail->getStreak();
    ASSERT_NE(streak, nullptr);
    EXPECT_EQ(streak->getBlendFunc(), engine::blend::ADDITIVE);
    const auto trails = childrenOf<engine::ParticleSystem>(trail);
    ASSERT_EQ(trails.size(), 2u);
    // With a delay of 2 s, 60 frames are half of it and 121 are one frame into the flight. The
    // streak has then just left x = 100, hence the wide tolerance of 10.
    stepFrames(60);
    EXPECT_FALSE(streak->isVisible());
    for (auto* particles : trails) EXPECT_FALSE(particles->isVisible());
    stepFrames(61);
    EXPECT_TRUE(streak->isVisible());
    for (auto* particles : trails) {
        EXPECT_TRUE(particles->isVisible());
        EXPECT_EQ(particles->getPositionType(), engine::ParticleSystem::PositionType::FREE);
        EXPECT_TRUE(particles->isAutoRemoveOnFinish());
    }
    EXPECT_NEAR(streak->getStreakPosition().x, 100.f, 10.f);
    stepFrames(60);
    EXPECT_NEAR(streak->getStreakPosition().x, 300.f, 1e-2);
    // The children are fetched anew because the particle systems remove themselves when they
    // finish, so the earlier list may hold dead pointers.
    for (auto* particles : childrenOf<engine::ParticleSystem>(trail)) EXPECT_FALSE(particles->isActive());
}

TEST_F(SplineTrailTest, EveryBurstUsesOneVariantAndOneScaleForBothParts) {
    for (unsigned seed : {1u, 2u, 3u, 11u}) {
        scene()->removeAllChildren();
        CardinalSplineTrail* trail = launch({{"e", "EaseIn"}, {"r", 2}, {"at", 0.5}, {"ps", path()}});
        // Predicts the burst by drawing from the same seed: first the scale, then the variant. A
        // first draw of 2^30 gives 0.5 + 0.5 * 0.5 = 0.75, and a second draw with remainder 2
        // gives "1_3". The order of the draws matters, and so does their number.
        std::srand(seed);
        const float scale = 0.5f + 0.5f * float(double(std::rand()) / 2147483648.0);
        const std::string variant = "1_" + std::to_string(std::rand() % 4 + 1);
        // Seeding again rewinds the generator, so the burst gets the numbers drawn above. Any
        // other call of std::rand before the burst would shift both.
        std::srand(seed);
        // Without a "t" the flight starts at once. It lasts 30 frames and the burst comes by the
        // 31st, at the path's last point (300, 600).
        stepFrames(31);
        const auto skeletons = childrenOf<QCoreSpine>(trail);
        const auto layers = childrenOf<QCoreLayer>(trail);
        ASSERT_EQ(skeletons.size(), 1u) << seed;
        ASSERT_EQ(layers.size(), 1u) << seed;
        EXPECT_FLOAT_EQ(skeletons[0]->getScale(), scale) << seed;
        EXPECT_FLOAT_EQ(layers[0]->getScale(), scale) << seed;
        ASSERT_NE(skeletons[0]->getCurrent(0), nullptr) << seed;
        EXPECT_EQ(skeletons[0]->getCurrent(0)->getAnimationName(), variant) << seed;
        EXPECT_EQ(layers[0]->getRunningSequenceName(), variant) << seed;
        EXPECT_EQ(skeletons[0]->getPosition(), engine::Vec2(300, 600)) << seed;
        EXPECT_EQ(layers[0]->getPosition(), engine::Vec2(300, 600)) << seed;
    }
}

TEST_F(SplineTrailTest, AnUnknownEaseShowsTheTrailInPlaceAndBurstsAtOnce) {
    CardinalSplineTrail* trail = launch({{"e", "Fizzle"}, {"at", 1.0}, {"t", 0.5}, {"ps", path()}});
    engine::Node* flyer = trail->getFlyer();
    // The delay is 30 frames. After 20 there is neither flyer nor burst; after 32 both are there,
    // though a flight of 1 s would have taken 60 more.
    stepFrames(20);
    EXPECT_FALSE(flyer->isVisible());
    EXPECT_TRUE(childrenOf<QCoreSpine>(trail).empty());
    stepFrames(12);
    EXPECT_TRUE(flyer->isVisible());
    EXPECT_EQ(childrenOf<QCoreSpine>(trail).size(), 1u);
    // With no flight the flyer is never put on the path, so the burst stands at the origin and not
    // at (100, 100).
    EXPECT_EQ(childrenOf<QCoreSpine>(trail)[0]->getPosition(), engine::Vec2::ZERO)
        << "where the streak stands";
    // The skeleton removes itself at its end; the trail node stays.
    stepFrames(120);
    EXPECT_TRUE(childrenOf<QCoreSpine>(trail).empty());
    EXPECT_EQ(trail->getParent(), scene());
}

}  // namespace
