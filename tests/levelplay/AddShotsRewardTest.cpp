// The platform controller on an entered level: the extra-shots reward adds
// its shots at once (the Java side's video-finished native 0.1 s later),
// shows its count, flies five balls from the reward screen to the shot
// counter and, on the last arrival, announces the shots and counts them as
// additional; and the Java side's values reach the controller through their
// natives.
#include <gtest/gtest.h>
#include <jni.h>

#include <set>

#include "LevelFlowFixture.h"
#include "VXPlantformController.h"
#include "common/support/ccb/QCoreLayer.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "extesions/AnimationController.h"
#include "platform/NativeCallbacks.h"

// Declared by hand so that a test can call the exported function directly. C linkage carries no
// parameter types, so the linker would not notice if this signature drifted from the definition.
extern "C" JNIEXPORT void JNICALL Java_org_utils_lib_NativeUtils_nativeOnVideoFinishCallBack(JNIEnv*, jobject,
                                                                                             jstring);

namespace {

// Fixture that launches the game and registers the controller's natives, so tests can drive the
// reward both from C++ and through the Java entry points.
class AddShotsRewardTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        useLevels(std::vector<DrawnLevel>(6, DrawnLevel{1, 20, {" B B R R", "R R B B"}}));
        launch();
        platform::NativeCallbacks::bindToEngineThread();
        VXPlantformController::registerNatives();  // as the launch does
    }
    static VXPlantformController* controller() { return VXPlantformController::getInstance(); }
    static GameModelController* model() { return GameModelController::getInstance(); }
    // Finds the reward screen by its z-order among the level scene's children, so a level must
    // have been entered. The first child at that order decides; null means no screen is up.
    static QCoreLayer* rewardScreen() {
        for (engine::Node* child : game()->getChildren())
            if (child->getLocalZOrder() == VXPlantformController::kEffectZOrder)
                return dynamic_cast<QCoreLayer*>(child);
        return nullptr;
    }
    // Counts the holder's children whose first child is a QCoreLayer. The child count is tested
    // first because at(0) needs an element, and a missing holder counts as no balls, which the
    // test without a level scene may meet.
    static size_t flyingBalls() {
        size_t n = 0;
        engine::Node* holder = AnimationController::getInstance()->getAnimationNode();
        if (!holder) return 0;
        for (engine::Node* child : holder->getChildren())
            if (child->getChildrenCount() > 0 && dynamic_cast<QCoreLayer*>(child->getChildren().at(0))) ++n;
        return n;
    }
};

TEST_F(AddShotsRewardTest, TheRewardAddsItsShotsAtOnceAndTheLastBallAnnouncesThem) {
    ASSERT_TRUE(enterLevel(5));
    // Listening starts after the level is entered, so updates sent while entering do not disturb
    // the count of one expected below.
    listen("CustomEvent_updateStepNum");
    const int steps = model()->getStepNum();
    // The two counters move at different moments: the step number rises by 8 inside the call, this
    // one only with the last ball. From 20 steps the number must read 28 right away and still 28
    // at the end.
    const int additional = model()->getAdditionalShootBubNumForLucky();
    controller()->playAddBubbleEffect("", 8);
    EXPECT_EQ(model()->getStepNum(), steps + 8) << "at once";
    EXPECT_TRUE(events("CustomEvent_updateStepNum").empty()) << "not announced yet";
    QCoreLayer* screen = rewardScreen();
    ASSERT_NE(screen, nullptr);
    // The label's text begins with a line break, which is part of the comparison.
    EXPECT_EQ(screen->getCcbVarByName<engine::Label>("lblCount")->getString(), "\n+8");
    step(0.6f);  // the screen's timeline callback
    EXPECT_EQ(flyingBalls(), static_cast<size_t>(VXPlantformController::kBallCount));
    step(3.f);
    EXPECT_EQ(flyingBalls(), 0u);
    EXPECT_EQ(events("CustomEvent_updateStepNum").size(), 1u) << "only the last ball announces";
    EXPECT_EQ(model()->getAdditionalShootBubNumForLucky(), additional + 8);
    EXPECT_EQ(model()->getStepNum(), steps + 8) << "added once";
    EXPECT_EQ(rewardScreen(), nullptr) << "\"out\" removed it";
}

TEST_F(AddShotsRewardTest, TheJavaSidesVideoFinishedGrantsTenShotsATenthOfASecondLater) {
    ASSERT_TRUE(enterLevel(5));
    const int steps = model()->getStepNum();
    // As the Java class calls it, with a null text: the native ignores it.
    Java_org_utils_lib_NativeUtils_nativeOnVideoFinishCallBack(nullptr, nullptr, nullptr);
    EXPECT_EQ(model()->getStepNum(), steps);
    // The two steps bracket the delay: 0.05 s in total is too early, 0.15 s is past the tenth of a
    // second.
    step(0.05f);
    EXPECT_EQ(model()->getStepNum(), steps) << "not before a tenth of a second";
    step(0.1f);
    EXPECT_EQ(model()->getStepNum(), steps + VXPlantformController::kVideoFinishShots);
    ASSERT_NE(rewardScreen(), nullptr);
    EXPECT_EQ(rewardScreen()->getCcbVarByName<engine::Label>("lblCount")->getString(), "\n+10");
}

// No level is entered here, so the shots have to reach the model without a scene to show them on.
TEST_F(AddShotsRewardTest, WithoutALevelSceneOnlyTheShotsAreAdded) {
    const int steps = model()->getStepNum();
    controller()->playAddBubbleEffect("", 8);
    EXPECT_EQ(model()->getStepNum(), steps + 8);
    step(1.f);
    EXPECT_EQ(flyingBalls(), 0u);
    // Nothing is asserted about this call: the test passes if it and the following second run
    // through with a null argument and no scene.
    controller()->onAddBubbleEffectEnd(nullptr, 8);  // no scene: nothing
    step(1.f);
}

TEST_F(AddShotsRewardTest, TheJavaSidesValuesReachTheControllerThroughTheirNatives) {
    struct Case {
        const char* native;
        int value;
        // The readers are lambdas without captures, which convert to plain function pointers; they
        // fetch the singleton at the time of the read.
        int (*read)();
    };
    // Each row has a different value, so a native that stored into another row's field would not
    // give the expected number here.
    const Case cases[] = {
        {"nativeSetHertPowerType", 6, [] { return controller()->getHertPowerType(); }},
        {"nativeSetUnLockMapAnimType", 3, [] { return controller()->getUnLockMapAnimType(); }},
        {"nativeSetFbGameOverCount", 9, [] { return controller()->getFbGameOverCount(); }},
        {"nativeSetShootFeedBack", 1, [] { return controller()->getShootFeedBack(); }},
        {"nativeSetGameLevelType", 14, [] { return MapLevelController::getInstance()->getGameLevelType(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.native);
        // The temporary string lives until the end of the full expression, so its c_str() stays
        // valid for the whole dispatch.
        platform::NativeCallbacks::dispatch((std::string("Java_org_utils_lib_NativeUtils_") + c.native).c_str(),
                                            {platform::JavaValue(int32_t(c.value))});
        // One frame runs before the read, so the value may be stored during the dispatch or in the
        // next frame.
        engine::Director::getInstance()->stepFrame(1.f / 60.f);
        EXPECT_EQ(c.read(), c.value);
    }
    // No row above sets these two, so they must still hold what the launch left.
    EXPECT_EQ(controller()->getRewardVideoType(), 2);
    EXPECT_FALSE(controller()->isZuvInterstitialAdWaitShow());

    // The launch-ad report before the home layer's opening ended only notes it.
    VXPlantformController::resetForTest();
    // With the opening animation marked as not done, the report below arrives early, and the flag
    // read at the end is the trace it must leave.
    controller()->setIsLoadingAnimDone(false);
    platform::NativeCallbacks::dispatch("Java_org_utils_lib_NativeUtils_nativeSetAdPosGameLaunchFinished",
                                        {platform::JavaValue(std::string("x"))});
    engine::Director::getInstance()->stepFrame(1.f / 60.f);
    EXPECT_TRUE(controller()->getIsGameLaunchCall());
}

}  // namespace
