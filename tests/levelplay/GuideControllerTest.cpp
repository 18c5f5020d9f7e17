// The game-over counter of the guides, which nothing in the game calls: by
// type, its failure count, run flag and the died flag it stores under
// "Guide_IsDie" across a restart.
#include <gtest/gtest.h>

#include "components/Guide/MGuideController.h"
#include "engine/base/UserDefault.h"
#include "support/GameTestFixture.h"

namespace {

// The controller is a singleton that reads its died flag when it is built, so the tests drop it
// with resetForTest() and let the next guide() call build a new one.
class GuideControllerTest : public GameTestFixture {
protected:
    GuideControllerTest() : GameTestFixture("guidecontroller") {}
    static MGuideController* guide() { return MGuideController::getInstance(); }
    // Asks the store directly, so a check sees what was saved and not what the controller holds in
    // memory.
    static bool storedDie() {
        return engine::UserDefault::getInstance()->getBoolForKey(MGuideController::kDieKey, false);
    }
};

TEST_F(GuideControllerTest, GameOversCountByType) {
    struct Case {
        const char* what;
        int32_t type;
        bool died;
        int level;  // -1: the count without a level
        int gameOvers;
        int count;
        bool run;
        bool storedDied;
    };
    // The seventh game over is the turning point for types 1 and 2: type 1 goes back to a count of
    // 0, type 2 keeps 7, and both run. Type 3 runs at the first one without counting, but with a
    // level given it does so at 39 and not at 38.
    const Case cases[] = {
        {"type 0 counts nothing", MGuideType_None, true, -1, 8, 0, false, true},
        {"not died: nothing", MGuideType_RunAfterFailures, false, -1, 8, 0, false, false},
        {"type 1, six: counted", MGuideType_RunAfterFailures, true, -1, 6, 6, false, true},
        {"type 1, seven: restarted and run", MGuideType_RunAfterFailures, true, -1, 7, 0, true, true},
        {"type 2, seven: died and run", MGuideType_DieAfterFailures, true, -1, 7, 7, true, true},
        {"type 3: died and run at once", MGuideType_DieAtOnce, true, -1, 1, 0, true, true},
        {"type 3 at level 38: skipped", MGuideType_DieAtOnce, true, 38, 1, 0, false, true},
        {"type 3 at level 39: run", MGuideType_DieAtOnce, true, 39, 1, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MGuideController::resetForTest();
        // Has to come after the reset and before the first guide() call, as the new controller
        // reads the flag while it is being built.
        engine::UserDefault::getInstance()->setBoolForKey(MGuideController::kDieKey, c.died);
        EXPECT_EQ(guide()->isDie(), c.died) << "read at construction";
        EXPECT_EQ(guide()->getCbAwardNum(), 100);
        guide()->setType(c.type);
        for (int i = 0; i < c.gameOvers; ++i) {
            if (c.level < 0) {
                guide()->gameOverCount();
            } else {
                guide()->gameOverCount(c.level);
            }
        }
        EXPECT_EQ(guide()->getFailureCount(), c.count);
        EXPECT_EQ(guide()->isRun(), c.run);
        EXPECT_EQ(storedDie(), c.storedDied);
    }
}

TEST_F(GuideControllerTest, TheDiedFlagSurvivesARestart) {
    guide()->setDie(true);
    MGuideController::resetForTest();
    // The store object is dropped along with the controller, so the flag has to come back from
    // what was saved.
    engine::UserDefault::resetForTest();
    EXPECT_TRUE(guide()->isDie());
    guide()->setDie(false);
    MGuideController::resetForTest();
    engine::UserDefault::resetForTest();
    EXPECT_FALSE(guide()->isDie());
}

}  // namespace
