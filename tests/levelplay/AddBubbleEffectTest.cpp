// The fanned balls of the shared effect player on an entered level: the fan's
// angles by count, the flight to the move counter, and the one arrival that
// shows "+count" and refreshes the counter.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "LevelFlowFixture.h"
#include "common/support/ccb/QCoreLayer.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "engine/2d/Label.h"
#include "extesions/AnimationController.h"

namespace {

// Fixture for the ball effect on a launched game with six identical drawn levels, so that level
// index 5 exists. The helpers work in the animation holder's space, which keeps start point,
// counter and balls comparable.
class AddBubbleEffectTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        useLevels(std::vector<DrawnLevel>(6, DrawnLevel{1, 20, {" B B R R", "R R B B"}}));
        launch();
    }
    static engine::Node* holder() { return AnimationController::getInstance()->getAnimationNode(); }
    static MEFXShootingRole* role() { return game()->getMEFXShootingRole(); }
    // The move counter in the holder's space.
    static engine::Vec2 counter() {
        engine::Label* label = role()->getLbStepNum();
        // The label's position is relative to its parent, so it goes through world space before it
        // can be compared with points in the holder.
        return holder()->convertToNodeSpace(label->getParent()->convertToWorldSpace(label->getPosition()));
    }
    // The balls' containers: the holder's children that were not there before.
    static std::vector<engine::Node*> newChildren(const std::set<engine::Node*>& before) {
        std::vector<engine::Node*> added;
        // New children without children of their own are skipped. The result keeps the holder's
        // order, and the test relies on it when it pairs ball i with angle i.
        for (engine::Node* child : holder()->getChildren())
            if (!before.count(child) && child->getChildrenCount() > 0) added.push_back(child);
        return added;
    }
    // Signed angle from a to b, as atan2 of cross and dot product, so the lengths need not match.
    // Counter-clockwise is positive: (1,0) to (0,1) gives 90.
    static float degreesBetween(const engine::Vec2& a, const engine::Vec2& b) {
        return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * 180.f / 3.14159265f;
    }
};

TEST_F(AddBubbleEffectTest, BallsFanOutAndTheLastArrivalShowsTheCount) {
    listen("CustomEvent_updateStepNum");
    // No game scene: nothing.
    AnimationController::getInstance()->playAddBubbleEffect(engine::Vec2(100.f, 300.f), 3);
    step(3.f);
    EXPECT_TRUE(events("CustomEvent_updateStepNum").empty());

    ASSERT_TRUE(enterLevel(5));
    ASSERT_NE(role()->getLbStepNum(), nullptr);
    struct Case {
        int count;
        std::vector<float> angles;
    };
    // Neighbouring rays lie 15 degrees apart, centred on the line to the counter: the first angle
    // is (count - 1) * 7.5, so 30 for five balls, 15 for three and 0 for one.
    const Case cases[] = {{5, {30.f, 15.f, 0.f, -15.f, -30.f}}, {3, {15.f, 0.f, -15.f}}, {1, {0.f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const engine::Vec2 from(100.f, 300.f);
        const engine::Vec2 target = counter();
        const engine::Vec2 towards = target - from;
        const float d = std::sqrt(towards.x * towards.x + towards.y * towards.y);
        std::set<engine::Node*> before(holder()->getChildren().begin(), holder()->getChildren().end());
        // Recorded events pile up over the cases, so each case compares with the number it started
        // from.
        const size_t updatesBefore = events("CustomEvent_updateStepNum").size();
        AnimationController::getInstance()->playAddBubbleEffect(from, c.count);
        const std::vector<engine::Node*> balls = newChildren(before);
        ASSERT_EQ(balls.size(), static_cast<size_t>(c.count));
        // The balls lose their parent on arrival; the extra reference keeps the pointers valid for
        // the getParent() check, and the release below gives it back.
        for (engine::Node* ball : balls) ball->retain();

        // Half way through the first leg each ball is on its own ray of the fan.
        step(0.8f + 0.15f * d / 500.f);
        for (size_t i = 0; i < balls.size(); ++i) {
            const engine::Vec2 out = balls[i]->getPosition() - from;
            EXPECT_NEAR(degreesBetween(towards, out), c.angles[i], 1.f) << "ball " << i;
        }
        EXPECT_EQ(events("CustomEvent_updateStepNum").size(), updatesBefore) << "nothing before the arrival";

        // The first leg covers 0.3 of the distance at 500 points a second, the second the other
        // 0.7 at 800, or at 500 for a single ball. With d = 400 the second leg takes 0.35 s, or
        // 0.56 s alone.
        const float second = c.count == 1 ? 0.7f * d / 500.f : 0.7f * d / 800.f;
        step(0.15f * d / 500.f + second + 0.1f);
        const std::vector<int> updates = events("CustomEvent_updateStepNum");
        ASSERT_EQ(updates.size(), updatesBefore + 1) << "the last ball alone refreshes the counter";
        EXPECT_EQ(updates.back(), c.count);
        for (engine::Node* ball : balls) {
            EXPECT_EQ(ball->getParent(), nullptr) << "every ball leaves at its arrival";
            ball->release();
        }
        bool shown = false;
        for (engine::Node* child : role()->getNodeTouch()->getChildren()) {
            auto* effect = dynamic_cast<QCoreLayer*>(child);
            auto* sum = effect ? effect->getCcbVarByName<engine::Label>("lbSum") : nullptr;
            // The counts differ between cases, so a label left from "+5" cannot satisfy the search
            // for "+3".
            shown = shown || (sum && sum->getString() == "+" + std::to_string(c.count));
        }
        EXPECT_TRUE(shown) << "\"+count\" on the shooting role";
        step(2.f);
    }
}

}  // namespace
