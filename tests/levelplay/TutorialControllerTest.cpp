// The tutorial controller: its answers by level index, the guide table's keys
// and their finished flags, and the lessons it starts on the first levels.
#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "components/Guide/GuideAimlineOpt.h"
#include "components/Guide/GuideBounceOpt.h"
#include "components/Guide/GuideLevelController.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/UserDefault.h"

namespace {

// The controller is a singleton reached through guide(), and its work is judged from outside: the
// flags in the user defaults, the lesson nodes counted under the game scene, and the opening's
// step, which each finish moves on by one. The flag test needs no level, while the others launch
// first, since lessons are added to the running game scene.
class TutorialControllerTest : public LevelFlowFixture {
protected:
    static GuideLevelController* guide() { return GuideLevelController::getInstence(); }
    template <class Lesson>
    static int lessonsOnScene() {
        // Only direct children of the game scene are counted, and without a scene the answer is
        // zero, which lets stepUntil() poll it during a restart.
        int n = 0;
        if (game())
            for (engine::Node* child : game()->getChildren()) n += dynamic_cast<Lesson*>(child) != nullptr;
        return n;
    }
};

TEST_F(TutorialControllerTest, FinishedFlagsByGuideKeyAndAKeyMissingFromTheTable) {
    EXPECT_EQ(MMapData::getGuideLevelType(0), 10001);
    for (int key : {10001, 10002, 10003}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(guide()->hasGuideEntry(key));
        EXPECT_FALSE(guide()->isGuideLevelFinished(key)) << "no flag stored yet";
    }
    guide()->setIsGuideLevelFinished(10002, true);
    // The flag is stored under a fixed prefix followed by the guide key, so changing either would
    // lose what players have already finished.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("New_IsGuideLevel10002", false));
    // A new controller has to read the flag from the user defaults, as nothing held by the old one
    // is left. Key 10001 stays unfinished, so the flags are separate.
    GuideLevelController::resetForTest();
    EXPECT_TRUE(guide()->isGuideLevelFinished(10002)) << "the flag outlives the controller";
    EXPECT_FALSE(guide()->isGuideLevelFinished(10001));

    // Not in the table: finished whatever is stored.
    EXPECT_FALSE(guide()->hasGuideEntry(10050));
    // False is stored on purpose: the missing table entry outweighs it.
    guide()->setIsGuideLevelFinished(10050, false);
    EXPECT_TRUE(guide()->isGuideLevelFinished(10050));
    EXPECT_FALSE(guide()->isEveryTime(10001));
}

TEST_F(TutorialControllerTest, AnswersByLevelIndex) {
    useLevels(std::vector<DrawnLevel>(6, DrawnLevel{1, 20, {" B B R R B B R R", "R R B B R R B B"}}));
    launch();
    ASSERT_TRUE(enterLevel(5));
    // Indexes that start nothing answer true and leave the game scene alone.
    for (int level : {2, 3, 5, 300, 410, 299, 411}) {
        SCOPED_TRACE(level);
        // True means that nothing was started and the opening may go on; false, as for indexes 0
        // and 1 below, means that a lesson now holds it.
        EXPECT_TRUE(guide()->startCustomGuideLevel(level));
        EXPECT_FALSE(guide()->isLessonRunning());
        EXPECT_EQ(lessonsOnScene<GuideAimlineOpt>() + lessonsOnScene<GuideBounceOpt>(), 0);
        EXPECT_EQ(guide()->getDelayedCheckGate(), 0);
    }
    EXPECT_EQ(guide()->getSwapDemoCallbacks(), 0);

    // The flag is cleared first, so reading true afterwards proves that the call set it.
    MPlayerData::getInstance()->setIsPlayerBounce(false);
    EXPECT_FALSE(guide()->startCustomGuideLevel(1));
    EXPECT_TRUE(MPlayerData::getInstance()->isPlayerBounce()) << "the bank-shot index sets the bounce flag";
    EXPECT_EQ(lessonsOnScene<GuideBounceOpt>(), 1);
    // This local number hides the fixture's step() for the rest of the test.
    const int step = flow()->getTipsStep();
    guide()->finishCallBack(nullptr);
    EXPECT_EQ(flow()->getTipsStep(), step + 1) << "a finish without a node still resumes the sequence";
    EXPECT_FALSE(guide()->isLessonRunning());

    EXPECT_FALSE(guide()->startCustomGuideLevel(0));
    EXPECT_EQ(lessonsOnScene<GuideAimlineOpt>(), 1);
    EXPECT_TRUE(guide()->isLessonRunning());
    // The aiming lesson is ended too, so that none is left running when the test is over.
    guide()->finishCallBack(nullptr);
}

TEST_F(TutorialControllerTest, AFinishWithNoLessonRunningStillRemovesItsNodeAndResumesTheOpening) {
    useLevels(std::vector<DrawnLevel>(6, DrawnLevel{1, 20, {" B B R R B B R R", "R R B B R R B B"}}));
    launch();
    // Level 1's aiming lesson holds the opening until a tap ends it.
    flow()->levelRestart(0);
    ASSERT_TRUE(stepUntil([] { return lessonsOnScene<GuideAimlineOpt>() == 1; }, 10.f));
    engine::TouchInjector::getInstance()->tap(engine::Vec2(320.f, 1134.f));
    ASSERT_TRUE(stepUntil([] { return flow()->getTipsStep() >= 21; }, 3.f));
    // The lesson has already finished once, so each finish in the loop below comes with none
    // running.
    ASSERT_FALSE(guide()->isLessonRunning());
    struct Case {
        const char* what;
        bool withNode;
    };
    for (const Case c : {Case{"a panel to remove", true}, Case{"no node", false}}) {
        SCOPED_TRACE(c.what);
        engine::Node* panel = nullptr;
        if (c.withNode) {
            panel = engine::Node::create();
            game()->addChild(panel, 2000);
        }
        // With no node the reference is empty from the start, so its check below tells something
        // only in the row that has a panel.
        engine::WeakRef<engine::Node> held(panel);
        // The step is read anew in each pass, because the finish of the pass before has already
        // moved it by one.
        const int step = flow()->getTipsStep();
        guide()->finishCallBack(panel);
        EXPECT_EQ(flow()->getTipsStep(), step + 1) << "the opening goes on";
        // The panel's removal is looked for after one frame, not directly after the call.
        frame();
        EXPECT_EQ(held.get(), nullptr) << "the node left the scene";
        EXPECT_FALSE(guide()->isLessonRunning());
    }
}

TEST_F(TutorialControllerTest, TheFirstLevelsLessonAtEveryStart) {
    useLevels(std::vector<DrawnLevel>(3, DrawnLevel{1, 20, {" B B R R B B R R", "R R B B R R B B"}}));
    launch();
    // The second round shows that finishing the lesson once does not keep it from the next entry.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        flow()->levelRestart(0);
        ASSERT_TRUE(stepUntil([this] { return lessonsOnScene<GuideAimlineOpt>() == 1; }, 10.f))
            << "the aiming lesson starts at each entry of the first level";
        // The tap ends the lesson and the wait lets the opening finish, so the next round does not
        // count a lesson left from this one.
        engine::TouchInjector::getInstance()->tap(engine::Vec2(320.f, 1134.f));
        ASSERT_TRUE(stepUntil([] { return flow()->getTipsStep() >= 21; }, 3.f));
    }
}

}  // namespace
