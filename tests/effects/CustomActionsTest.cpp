// The game's own interval actions under stepped time: gravity drops (plain,
// ghost, pop) with their shadow, the parabola throw with its streak, and the
// turn about a pivot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "EffectsTestSupport.h"
#include "engine/2d/MotionStreak.h"
#include "engine/2d/Sprite.h"
#include "extesions/ActionGravityThrow.h"
#include "extesions/CircleTo.h"
#include "extesions/GravityAction.h"

namespace {

class CustomActionsTest : public effectstest::EffectsTest {
protected:
    engine::Node* nodeAt(const engine::Vec2& position) {
        engine::Node* node = engine::Node::create();
        node->setPosition(position);
        scene()->addChild(node);
        return node;
    }
};

TEST_F(CustomActionsTest, DropsLastTheTimeToTheFloorAndEndExactlyOnIt) {
    struct Case {
        const char* what;
        float startY, speed, floor, gravity, duration;
    };
    const Case cases[] = {
        {"falling bubble from rest, gravity 1500", 1000.f, 0.f, -100.f, 1500.f,
         std::sqrt(2.f * 1100.f / 1500.f)},
        {"falling bubble from rest, gravity 1200", 200.f, 0.f, -100.f, 1200.f,
         std::sqrt(2.f * 300.f / 1200.f)},
        // 0.5 g s² + 300 s = 400 with g = 1000.
        {"thrown down at 300", 500.f, 300.f, 100.f, 1000.f,
         (std::sqrt(300.f * 300.f + 2.f * 1000.f * 400.f) - 300.f) / 1000.f},
        // A hop up at 500 with g 1500 to a floor 100 below: the positive root.
        {"hop upward first", 230.f, -500.f, 130.f, 1500.f,
         (std::sqrt(500.f * 500.f + 2.f * 1500.f * 100.f) + 500.f) / 1500.f},
    };
    for (const Case& c : cases) {
        engine::Node* node = nodeAt(engine::Vec2(40, c.startY));
        GravityAction* drop =
            GravityAction::create(node->getPosition(), c.speed, c.floor, 0.f, c.gravity, 0.f, nullptr);
        ASSERT_NE(drop, nullptr) << c.what;
        EXPECT_NEAR(drop->getDuration(), c.duration, 1e-4) << c.what;
        node->runAction(drop);
        stepFrames(int(std::ceil(c.duration * 60.f)) + 1);
        EXPECT_NEAR(node->getPositionY(), c.floor, 1e-2) << c.what;
        EXPECT_FLOAT_EQ(node->getPositionX(), 40.f) << c.what;
    }
}

TEST_F(CustomActionsTest, AGhostHopRisesFirstAndDriftsOneWayAllFlight) {
    std::srand(5);
    const float expected = float(double(std::rand()) / 2147483648.0 * 2.0 - 1.0);
    std::srand(5);
    engine::Node* node = nodeAt(engine::Vec2(300, 300));
    // The ghost mode's values: floor 130, sideways 200 and 50, hop -500, gravity 1500.
    GravityAction* hop =
        GravityAction::createGhost(node->getPosition(), 130.f, 200.f, 50.f, -500.f, 1500.f, 0.f, nullptr);
    EXPECT_FLOAT_EQ(hop->getDirection(), expected);
    node->runAction(hop);
    stepFrames(6);  // 0.1 s
    EXPECT_GT(node->getPositionY(), 300.f);
    for (int frame = 6; frame < 60; frame += 6) {
        const float s = float(frame) / 60.f;
        EXPECT_NEAR(node->getPositionX() - 300.f, expected * (50.f * s * s / 2.f + 200.f * s), 1e-2) << s;
        stepFrames(6);
    }
}

TEST_F(CustomActionsTest, TheShadowGrowsOverTheLast500PointsAndGoesAtTheEnd) {
    struct Case {
        const char* what;
        float startY;
        bool removeShadowEarly;
    };
    const Case cases[] = {
        {"a long fall", 900.f, false},
        {"never within 500 of the floor until the end", 2000.f, false},
        {"the shadow's owner drops it mid-flight", 900.f, true},
    };
    for (const Case& c : cases) {
        engine::Node* node = nodeAt(engine::Vec2(0, c.startY));
        engine::Sprite* shadow = engine::Sprite::create();
        scene()->addChild(shadow);
        // Held here to look at it after the drop removes it (the dropped-early case lets it go).
        if (!c.removeShadowEarly) shadow->retain();
        shadow->setScale(0.f);
        node->runAction(GravityAction::create(node->getPosition(), 0.f, -100.f, 0.f, 1500.f, 0.f, shadow));
        bool grew = false;
        for (int frame = 0; frame < 200; ++frame) {
            stepFrames(1);
            if (c.removeShadowEarly && frame == 10) {
                shadow->removeFromParent();
                shadow = nullptr;
            }
            if (shadow && shadow->getParent()) {
                const float y = node->getPositionY();
                if (y + 100.f <= 500.f) {
                    EXPECT_NEAR(shadow->getScale(), 1.f - (y + 100.f) / 500.f, 1e-4) << c.what;
                    grew = true;
                } else {
                    EXPECT_EQ(shadow->getScale(), 0.f) << c.what;
                }
            }
        }
        if (!c.removeShadowEarly) {
            EXPECT_TRUE(grew) << c.what;
            EXPECT_EQ(shadow->getParent(), nullptr) << c.what << ": removed at the end";
            shadow->release();
        }
    }
}

TEST_F(CustomActionsTest, AThrowPeaksItsHeightAboveTheHigherPointAndLandsOnTheOther) {
    struct Case {
        const char* what;
        engine::Vec2 start, end;
        float gravity, height, duration;
    };
    const Case cases[] = {
        {"to a lower point",
         {0, 300},
         {200, 100},
         1000.f,
         50.f,
         std::sqrt(2.f * 50.f / 1000.f) + std::sqrt(2.f * 250.f / 1000.f)},
        {"to a higher point",
         {0, 100},
         {-120, 300},
         1000.f,
         80.f,
         std::sqrt(2.f * 280.f / 1000.f) + std::sqrt(2.f * 80.f / 1000.f)},
        {"negative gravity and height count by size",
         {0, 0},
         {60, 0},
         -500.f,
         -20.f,
         2.f * std::sqrt(2.f * 20.f / 500.f)},
    };
    for (const Case& c : cases) {
        engine::Node* node = nodeAt(c.start);
        ActionGravityThrow* toss = ActionGravityThrow::create(c.start, c.end, c.gravity, c.height);
        ASSERT_NE(toss, nullptr) << c.what;
        EXPECT_NEAR(toss->getDuration(), c.duration, 1e-4) << c.what;
        node->runAction(toss);
        float peak = c.start.y;
        for (int frame = 0; frame < 3000 && node->getNumberOfRunningActions() > 0; ++frame) {
            stepFrames(1, 1.f / 600.f);
            peak = std::max(peak, node->getPositionY());
        }
        EXPECT_NEAR(peak, std::max(c.start.y, c.end.y) + std::fabs(c.height), 0.1f) << c.what;
        EXPECT_NEAR(node->getPositionX(), c.end.x, 1e-2) << c.what;
        EXPECT_NEAR(node->getPositionY(), c.end.y, 1e-2) << c.what;
    }
}

TEST_F(CustomActionsTest, AThrowDragsItsStreakInTheStreaksOwnSpace) {
    engine::Node* board = nodeAt(engine::Vec2(100, 50));
    engine::Node* ball = engine::Node::create();
    board->addChild(ball);
    engine::Node* effects = nodeAt(engine::Vec2(-20, 10));
    engine::MotionStreak* streak = engine::MotionStreak::create(
        0.5f, 2.f, 8.f, engine::Color3B(255, 255, 255), static_cast<engine::Texture2D*>(nullptr));
    ASSERT_NE(streak, nullptr);
    effects->addChild(streak);
    ActionGravityThrow* toss =
        ActionGravityThrow::create(engine::Vec2(0, 0), engine::Vec2(40, 0), 1000.f, 30.f);
    toss->setMotionStreak(streak);
    ball->runAction(toss);
    stepFrames(3);
    // Ball in board space; the streak's head at the same world point in effects space.
    const engine::Vec2 world = board->convertToWorldSpace(ball->getPosition());
    const engine::Vec2 head = streak->getStreakPosition();
    EXPECT_NEAR(head.x, world.x + 20.f, 1e-3);
    EXPECT_NEAR(head.y, world.y - 10.f, 1e-3);
    // Dropping the streak mid-flight is safe.
    effects->removeAllChildren();
    stepFrames(30);
    EXPECT_NEAR(ball->getPositionX(), 40.f, 1e-2);
}

TEST_F(CustomActionsTest, WithoutGravityDropsAndThrowsEndAtOnceInsteadOfFlyingForever) {
    engine::Node* dropped = nodeAt(engine::Vec2(0, 500));
    GravityAction* drop = GravityAction::create(dropped->getPosition(), 0.f, 100.f, 0.f, 0.f, 0.f, nullptr);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->getDuration(), 0.f);
    dropped->runAction(drop);
    engine::Node* thrown = nodeAt(engine::Vec2(0, 0));
    ActionGravityThrow* toss =
        ActionGravityThrow::create(engine::Vec2(0, 0), engine::Vec2(50, 20), 0.f, 10.f);
    ASSERT_NE(toss, nullptr);
    thrown->runAction(toss);
    stepFrames(1);
    EXPECT_TRUE(std::isfinite(dropped->getPositionY()));
    EXPECT_EQ(thrown->getPosition(), engine::Vec2(50, 20));
    EXPECT_EQ(dropped->getNumberOfRunningActions() + thrown->getNumberOfRunningActions(), 0u);
}

TEST_F(CustomActionsTest, CircleToTurnsAboutThePivotByTheAngleToThePoint) {
    struct Case {
        const char* what;
        engine::Vec2 start, point, pivot, half, end;
    };
    const float r = 100.f * std::sqrt(0.5f);
    const Case cases[] = {
        {"pivot at the origin: a quarter turn to the point's direction",
         {100, 0},
         {0, 50},
         {0, 0},
         {r, r},
         {0, 100}},
        {"clockwise point: a negative angle", {0, 100}, {100, 0}, {0, 0}, {r, r}, {100, 0}},
        {"the same angle about another pivot",
         {100, 0},
         {0, 50},
         {100, -100},
         {100 - r, -100 + r},
         {0, -100}},
    };
    for (const Case& c : cases) {
        engine::Node* node = nodeAt(c.start);
        node->runAction(CircleTo::create(c.point, c.pivot, 1.f));
        stepFrames(30);
        EXPECT_NEAR(node->getPositionX(), c.half.x, 1e-2) << c.what;
        EXPECT_NEAR(node->getPositionY(), c.half.y, 1e-2) << c.what;
        stepFrames(31);
        EXPECT_NEAR(node->getPositionX(), c.end.x, 1e-2) << c.what;
        EXPECT_NEAR(node->getPositionY(), c.end.y, 1e-2) << c.what;
    }
}

}  // namespace
