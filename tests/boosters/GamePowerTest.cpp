// The level powers: the in-use marks, the stored prop id, the per-level prop
// counts, and the added shots flying in from the gift on an entered level.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "common/support/ccb/QCoreLayer.h"
#include "components/GamePower/GamePowerController.h"
#include "engine/base/UserDefault.h"
#include "extesions/AnimationController.h"
#include "levelplay/LevelFlowFixture.h"

namespace {

// The controller is fetched anew at each use, so no test holds a pointer across resetForTest.
class GamePowerTest : public LevelFlowFixture {
protected:
    static GamePowerController* powers() { return GamePowerController::getInstance(); }
};

TEST_F(GamePowerTest, MarksPropIdAndPropCounts) {
    powers()->setUsePower(1, true);
    powers()->setUsePower(6, true);
    // Marks are independent: clearing 1 must leave 6 set.
    powers()->setUsePower(1, false);
    powers()->setUsePower(99, true);  // outside the bit set: ignored
    EXPECT_FALSE(powers()->isUsePower(1));
    EXPECT_TRUE(powers()->isUsePower(6));
    EXPECT_FALSE(powers()->isUsePower(99));
    powers()->resetPower();
    EXPECT_FALSE(powers()->isUsePower(6));

    // -1 stands for no prop chosen, and is the answer while nothing is stored.
    EXPECT_EQ(powers()->getPropID(), -1);
    powers()->setPropID(3);
    // The reset drops what the controller holds in memory, so the 3 read next has to come from the
    // user defaults.
    GamePowerController::resetForTest();
    EXPECT_EQ(powers()->getPropID(), 3) << "read back from \"UserData_PropID\"";
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("UserData_PropID", -1), 3);

    powers()->reset();
    // The counts are kept for props 0, 2, 3, 4 and 5; there is no entry for 1. A reset leaves the
    // keys in place with zero counts.
    EXPECT_EQ(powers()->getUsePropCounts(), (std::map<int, int>{{0, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
}

// Steps are 15 degrees. An odd count starts with a ball at 0 and then goes +15, -15, +30, -30; an
// even count has no centre ball and starts on the negative side, so four give -15, 15, -30, 30.
TEST(GamePowerFan, AnglesAlternateOutwardByParity) {
    EXPECT_EQ(GamePowerController::fanAngles(1), (std::vector<float>{0.f}));
    EXPECT_EQ(GamePowerController::fanAngles(2), (std::vector<float>{-15.f, 15.f}));
    EXPECT_EQ(GamePowerController::fanAngles(3), (std::vector<float>{0.f, 15.f, -15.f}));
    EXPECT_EQ(GamePowerController::fanAngles(4), (std::vector<float>{-15.f, 15.f, -30.f, 30.f}));
    EXPECT_EQ(GamePowerController::fanAngles(5), (std::vector<float>{0.f, 15.f, -15.f, 30.f, -30.f}));
    EXPECT_TRUE(GamePowerController::fanAngles(0).empty());
}

TEST_F(GamePowerTest, AddedShotsCountAtOnceAndTheLastBallEndsTheEffect) {
    // Without a level: the shots and luck count, done at once.
    int doneCalls = 0;
    // No frame is stepped before the check, so the callback has to run inside the call itself.
    powers()->addBubble(2, [&doneCalls] { ++doneCalls; });
    EXPECT_EQ(doneCalls, 1);

    useLevels(std::vector<DrawnLevel>(6, DrawnLevel{1, 20, {" B B R R", "R R B B"}}));
    launch();
    ASSERT_TRUE(enterLevel(5));
    ASSERT_TRUE(stepUntil([] { return shooter() && shooter()->isShooterReady(); }, 5.f));
    engine::Node* effects = AnimationController::getInstance()->getAnimationNode();
    ASSERT_NE(effects, nullptr);
    const int steps = model()->getStepNum();
    const int luck = model()->getAdditionalShootBubNumForLucky();
    // The node may already hold other effects; this snapshot lets the scan below skip them.
    std::set<engine::Node*> before(effects->getChildren().begin(), effects->getChildren().end());
    doneCalls = 0;
    powers()->addBubble(3, [&doneCalls] { ++doneCalls; });
    // The shots are added before any ball has flown, so the count is right even while the effect
    // is running.
    EXPECT_EQ(model()->getStepNum(), steps + 3);
    EXPECT_EQ(model()->getAdditionalShootBubNumForLucky(), luck + 3);
    EXPECT_EQ(doneCalls, 0) << "done waits for the last ball";
    // The gift, showing "+3", and three balls at it.
    QCoreLayer* gift = nullptr;
    std::vector<engine::Node*> balls;
    for (engine::Node* child : effects->getChildren()) {
        if (before.count(child)) continue;
        auto* screen = dynamic_cast<QCoreLayer*>(child);
        // The gift is the new screen that has an "lbNum" label. A child that is no QCoreLayer
        // gives a null label here and is tried as a ball in the next branch.
        if (auto* label = screen ? screen->getCcbVarByName<engine::Label>("lbNum") : nullptr) {
            gift = screen;
            EXPECT_EQ(label->getString(), "+3");
        } else if (!screen && child->getChildrenCount() > 0) {
            balls.push_back(child);
        }
    }
    ASSERT_NE(gift, nullptr);
    ASSERT_EQ(balls.size(), 3u);
    // No frame has run since the call, so the balls must still be at their starting point.
    for (engine::Node* ball : balls) EXPECT_EQ(ball->getPosition(), gift->getPosition());
    EXPECT_TRUE(stepUntil([&doneCalls] { return doneCalls > 0; }, 5.f));
    EXPECT_EQ(doneCalls, 1);
    // Running on would show a callback made per ball, or made again when the effect is cleaned up.
    step(1.f);
    EXPECT_EQ(doneCalls, 1) << "once";
}

}  // namespace
