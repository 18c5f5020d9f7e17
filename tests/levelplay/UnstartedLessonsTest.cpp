// The tutorial controller's lessons that no flow starts: the level-301 swap
// demonstration behind its screen lock, the absorb step's lock (released as the
// step ends), and the level-4 text panel that ends by itself.
#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "components/Gift/GiftBuffModule.h"
#include "components/Guide/GuideLevelController.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "core/gamedata/MPlayerData.h"
#include "GetText.h"
#include "engine/base/Director.h"
#include "engine/2d/Label.h"

namespace {

// These tests call the controller's steps by hand on an ordinary level, whose shooter supplies the
// bubbles to swap. The pattern is the same throughout: a call puts a lock node on the running
// scene at once, the delayed work follows when time is stepped, and the lock must be gone at the
// end whichever way the step went. Panels are found by their UI file name, and weak references
// tell when they are destroyed.
class UnstartedLessonsTest : public LevelFlowFixture {
protected:
    void enterALevel() {
        useLevels(std::vector<DrawnLevel>(6, DrawnLevel{1, 20, {" B B R R B B R R", "R R B B R R B B"}}));
        MPlayerData::getInstance()->unLockLevel(5, 3);
        launch();
        ASSERT_TRUE(enterLevel(5));
    }
    static GuideLevelController* guides() { return GuideLevelController::getInstence(); }
    static bool locked(int tag) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        // A lock is a child of the running scene known by its tag, so it is looked up there and
        // not in the game layer. No running scene counts as not locked.
        return scene && scene->getChildByTag(tag) != nullptr;
    }
    static QCoreLayer* panelNamed(const std::string& file) {
        for (engine::Node* child : game()->getChildren())
            if (auto* screen = dynamic_cast<QCoreLayer*>(child); screen && screen->getFileName() == file) return screen;
        return nullptr;
    }
    static std::pair<int, int> colours() {
        MShooterUI* queue = shooter()->getShooterUI();
        return {queue->getShootBubbleColor(0), queue->getShootBubbleColor(1)};
    }
};

TEST_F(UnstartedLessonsTest, TheSwapDemoHoldsTheScreenUntilItsOutAndActsOncePerLevelStart) {
    enterALevel();
    // The check goes by the model's level index, and level 301 has index 300. Setting the index is
    // enough, so no board of that number has to be drawn.
    GameModelController::getInstance()->setLevel(300);
    const auto before = colours();
    guides()->check301Guide(0.5f);
    // The second call raises the gate from 1 to 2 and starts nothing. Without the gate two
    // demonstrations would be queued for the same delay.
    guides()->check301Guide(0.5f);
    EXPECT_TRUE(locked(GuideLevelController::kSwapDemoLockTag));
    EXPECT_EQ(guides()->getDelayedCheckGate(), 2) << "the second check found the gate taken";
    EXPECT_EQ(panelNamed("Level301"), nullptr) << "after the delay";
    // 0.6 s passes the delay of 0.5 s that was asked for, so the panel must now be there.
    step(0.6f);
    QCoreLayer* panel = panelNamed("Level301");
    ASSERT_NE(panel, nullptr);
    engine::WeakRef<QCoreLayer> ref(panel);
    // From here the panel may be destroyed at any frame, so the condition asks the weak reference
    // and not the pointer.
    ASSERT_TRUE(stepUntil([&ref] { return !ref.get(); }, 3.f)) << "the third callback plays out";
    // Three callbacks ran, but two of them swap, and a second swap undoes the first. The player
    // gets the queue back as it was.
    EXPECT_EQ(guides()->getSwapDemoCallbacks(), 3);
    EXPECT_EQ(colours(), before) << "two swaps";
    EXPECT_FALSE(locked(GuideLevelController::kSwapDemoLockTag));
    EXPECT_EQ(GuideLevelController::kSwapDemoLockTag, 3002);
}

TEST_F(UnstartedLessonsTest, WithoutItsPanelTheSwapDemoStillReleasesTheScreen) {
    enterALevel();
    // An empty UI file ahead of the packaged one: the panel does not read.
    test_support::writeFreshFile(scratch() + "Level301.zuvream", "");
    GameModelController::getInstance()->setLevel(300);
    guides()->check301Guide(0.5f);
    EXPECT_TRUE(locked(GuideLevelController::kSwapDemoLockTag));
    // The lock was set before the panel was tried, so the failed load itself has to take the lock
    // away.
    step(0.6f);
    EXPECT_EQ(panelNamed("Level301"), nullptr);
    EXPECT_FALSE(guides()->isLessonRunning());
    EXPECT_FALSE(locked(GuideLevelController::kSwapDemoLockTag)) << "nothing else would release it";
}

TEST_F(UnstartedLessonsTest, TheAbsorbStepReleasesItsLockAndOtherLevelsLockNothing) {
    enterALevel();
    // The entered level has index 5 and no buff is on, so the check takes neither of its two
    // branches.
    guides()->check301Guide(0.5f);
    EXPECT_FALSE(locked(GuideLevelController::kSwapDemoLockTag)) << "not level index 300";
    EXPECT_FALSE(locked(GuideLevelController::kAbsorbLockTag)) << "no absorb buff";
    // The absorb step is called directly here, past the check and its gate, to look at its lock
    // alone.
    guides()->absorbStep(0.5f);
    EXPECT_TRUE(locked(GuideLevelController::kAbsorbLockTag));
    EXPECT_EQ(GuideLevelController::kAbsorbLockTag, 3003);
    step(0.6f);
    EXPECT_FALSE(locked(GuideLevelController::kAbsorbLockTag)) << "input is free again after the absorb";
    // The touch reaches the shooter again: a shot fires.
    const int steps = model()->getStepNum();
    // A real touch is sent through the scene, unlike a direct call of the shooter's logic, so a
    // lock still swallowing input would keep the step count unchanged.
    shootAt(shooter()->getShooterUI()->getShootBubbleWorldPos() + engine::Vec2(0.f, 400.f));
    ASSERT_TRUE(stepUntil([steps] { return model()->getStepNum() < steps; }, 2.f));
}

TEST_F(UnstartedLessonsTest, TheRunningAbsorbBuffTakesTheLevelStartCheckThroughTheAbsorbStepOnce) {
    enterALevel();
    // The buff alone sends the check into the absorb step; the level index is still 5. It must be
    // set before the first call, which is the one that passes the gate.
    GiftBuffModule::getInstance()->setIsAbsorbBuff(true);
    guides()->check301Guide(0.5f);
    guides()->check301Guide(0.5f);
    EXPECT_TRUE(locked(GuideLevelController::kAbsorbLockTag));
    EXPECT_EQ(guides()->getDelayedCheckGate(), 2) << "the second check found the gate taken";
    step(0.6f);
    EXPECT_FALSE(locked(GuideLevelController::kAbsorbLockTag)) << "input is free again after the absorb";
    // The buff module is a singleton, so the flag is put back for whatever runs next.
    GiftBuffModule::getInstance()->setIsAbsorbBuff(false);
}

TEST_F(UnstartedLessonsTest, TheLevelFourPanelShowsItsTextAndEndsByItself) {
    enterALevel();
    guides()->addStep4Guide();
    QCoreLayer* panel = panelNamed("Level04");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), 2000);
    // The expected text is looked up by its id, so the test holds in any language.
    EXPECT_EQ(panel->getCcbVarByName<engine::Label>("lb1")->getString(), GetText::shared()->getStr("1117"));
    engine::WeakRef<QCoreLayer> ref(panel);
    step(1.0f);
    EXPECT_TRUE(ref.get()) << "in and x last 1.3 s";
    // 1.0 s has passed of 1.3 s, so up to one more second leaves ample room for the panel to end
    // without a touch.
    ASSERT_TRUE(stepUntil([&ref] { return !ref.get(); }, 1.f));
    EXPECT_FALSE(guides()->isLessonRunning());
}

}  // namespace
