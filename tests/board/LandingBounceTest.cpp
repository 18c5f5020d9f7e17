// The landing bounce in one action moves a bubble exactly as its six MoveBy
// legs in a sequence do, alone, beside another move, and reversed.
#include "../support/EngineTestFixture.h"
#include "core/board/LandingBounce.h"
#include "engine/actions/ActionInterval.h"

namespace {

// The legs cancel in pairs (v and -v, then 0.21 of v, then 0.07), so the node ends where it began.
// Together they last 2 × (0.105 + 0.0735 + 0.06615) = 0.4893 s.
engine::Sequence* legs(const engine::Vec2& v) {
    return engine::Sequence::create(
        engine::MoveBy::create(0.105f, v), engine::MoveBy::create(0.105f, v * -1.f),
        engine::MoveBy::create(0.0735f, v * -0.21f), engine::MoveBy::create(0.0735f, v * 0.21f),
        engine::MoveBy::create(0.06615f, v * 0.07f), engine::MoveBy::create(0.06615f, v * -0.07f));
}

class LandingBounceTest : public EngineTestFixture {};

TEST_F(LandingBounceTest, MovesAsItsLegsInASequence) {
    // Frames of 0.09 s step over the ends of legs: the second reaches 0.18 s, past the first leg's
    // 0.105.
    const struct {
        const char* name;
        engine::Vec2 v;
        float dt;
        bool alongside;  // another move runs on the bubble at the same time
        bool reversed;
    } cases[] = {
        {"60 fps", {12.f, -7.5f}, 1.f / 60.f, false, false},
        {"long frames", {3.f, 9.f}, 0.09f, false, false},
        {"with a move beside it", {-8.f, 4.f}, 1.f / 60.f, true, false},
        {"reversed", {5.f, 5.f}, 1.f / 30.f, false, true},
    };
    engine::Scene* scene = runningScene();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* reference = engine::Node::create();
        engine::Node* bubble = engine::Node::create();
        scene->addChild(reference);
        scene->addChild(bubble);
        reference->setPosition(engine::Vec2(100.f, 200.f));
        bubble->setPosition(engine::Vec2(100.f, 200.f));
        engine::Sequence* expected = legs(c.v);
        LandingBounce* got = LandingBounce::create(c.v);
        reference->runAction(c.reversed ? expected->reverse() : expected);
        bubble->runAction(c.reversed ? got->reverse() : got);
        if (c.alongside) {
            // The same extra move on both nodes checks that the bounce adds its offset to a
            // position something else is changing, instead of setting it outright.
            reference->runAction(engine::MoveBy::create(0.3f, engine::Vec2(30.f, -20.f)));
            bubble->runAction(engine::MoveBy::create(0.3f, engine::Vec2(30.f, -20.f)));
        }
        EXPECT_FLOAT_EQ(got->getDuration(), expected->getDuration());
        // At the shortest frame, 1/60 s, 40 frames last 0.667 s, beyond the bounce's 0.4893 s, so
        // the bubble should have no action left afterwards.
        for (int frame = 0; frame < 40; ++frame) {
            director()->stepFrame(c.dt);
            // Compared exactly and on every frame, so a difference in rounding between the two
            // ways of moving counts as a failure.
            ASSERT_EQ(bubble->getPosition(), reference->getPosition()) << "frame " << frame;
        }
        EXPECT_EQ(bubble->getNumberOfRunningActions(), 0u);
    }
}

}  // namespace
