// The dormant energy bottle and curved launch, driven directly: the bottle on
// the level scene, sped up by a touch, handing over after its "go" event; the
// launch's curve, heading and end.
#include <gtest/gtest.h>

#include <cmath>

#include "components/SkillsModule/BezierLaunch.h"
#include "components/SkillsModule/EnergyBottle.h"
#include "engine/events/TouchInjector.h"
#include "core/gamedata/MPlayerData.h"
#include "levelplay/LevelFlowFixture.h"

namespace {

// Drives two self-removing nodes by direct calls and checks their state between steps. The bottle
// needs an entered level to attach to, while the curved launch needs only a running scene and a
// node with a parent. Both are watched through weak references, since either may be freed once it
// has removed itself.
class EnergyBottleTest : public LevelFlowFixture {};

TEST_F(EnergyBottleTest, BottleOnTheLevelSceneSpeedsUpAndHandsOver) {
    EXPECT_EQ(EnergyBottle::show(), nullptr) << "no level scene";
    useLevels(std::vector<DrawnLevel>(6, DrawnLevel{1, 20, {" B B R R"}}));
    MPlayerData::getInstance()->unLockLevel(5, 0);
    launch();
    ASSERT_TRUE(enterLevel(5));
    EnergyBottle* bottle = EnergyBottle::show();
    ASSERT_NE(bottle, nullptr);
    EXPECT_EQ(bottle->getParent(), game());
    engine::WeakRef<EnergyBottle> held(bottle);
    engine::TouchInjector::getInstance()->touchBegan(7, engine::Vec2(320.f, 568.f));
    // A frame follows the press and another the release, so each is handled on its own before the
    // speed is read.
    frame();
    engine::TouchInjector::getInstance()->touchEnded(7, engine::Vec2(320.f, 568.f));
    frame();
    EXPECT_FLOAT_EQ(bottle->getSpeed(), EnergyBottle::kFastSpeed) << "the first touch speeds it up";
    // Calls the event handler directly, so the test does not depend on when the skeleton's
    // animation reaches the event.
    bottle->onSkeletonEvent("go");
    ASSERT_NE(bottle->getEnergyScreen(), nullptr);
    EXPECT_EQ(bottle->getEnergyScreen()->getParent(), bottle);
    step(0.9f);
    EXPECT_NE(held.get(), nullptr) << "a second before its \"out\"";
    step(1.f);
    // Passes whether the bottle was freed (the reference gives null) or is only detached (its
    // parent is null).
    EXPECT_EQ(held.get() ? held.get()->getParent() : nullptr, nullptr) << "\"out\" removed it";
}

TEST_F(EnergyBottleTest, CurvedLaunchFacesItsTravelAndEndsAtTheTarget) {
    director()->runWithScene(engine::Scene::create());
    frame();
    engine::Node* flier = engine::Node::create();
    director()->getRunningScene()->addChild(flier);
    flier->setPosition(100.f, 100.f);
    EXPECT_EQ(BezierLaunch::create(engine::Node::create(), engine::Vec2(), 1.f), nullptr) << "no parent";
    const engine::Vec2 target(500.f, 100.f);
    BezierLaunch* launch = BezierLaunch::create(flier, target, 1.f);
    ASSERT_NE(launch, nullptr);
    engine::WeakRef<BezierLaunch> held(launch);
    // The travel is 400 points along x: its middle, (300, 100), is moved 200 points sideways,
    // giving (300, 300).
    const engine::Vec2 control = BezierLaunch::controlPoint(engine::Vec2(100.f, 100.f), target);
    EXPECT_EQ(control, engine::Vec2(300.f, 300.f)) << "bent to the left of the travel";
    frame();
    EXPECT_GT(flier->getPositionY(), 100.f) << "the curve rises first";
    // Rotation is clockwise, so a negative angle on a node that faces right at zero points its
    // nose up.
    EXPECT_LT(flier->getRotation(), 0.f) << "heading up and right";
    // Runs past the launch's one second, so the end position has been set and the launch has left.
    step(1.1f);
    EXPECT_NEAR(flier->getPositionX(), target.x, 1e-3);
    EXPECT_NEAR(flier->getPositionY(), target.y, 1e-3);
    EXPECT_GT(flier->getRotation(), 0.f) << "heading down and right at the end";
    EXPECT_EQ(held.get() ? held.get()->getParent() : nullptr, nullptr) << "the launch leaves at its end";
}

}  // namespace
