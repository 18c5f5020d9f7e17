// The add-shots video button of a later level failed more than once: when it
// shows, the video's reward, and a video closed unwatched.
#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "components/GameUI/MAddStepVideo.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "extesions/MTipsUI.h"
#include "platform/NativeCallbacks.h"

namespace {

// Fixture for the add-shots button, with scripted video readiness and results in place of a real
// video.
class AddStepVideoTest : public LevelFlowFixture {
protected:
    // Level is a zero-based index: 39 is level 40, and 41 drawn levels leave room for it. The
    // failure count is stored before the launch and the video readiness before the level is
    // entered, so both are in place when the button's logic runs.
    void enter(int level, int failedBefore, bool videoReady) {
        useLevels(std::vector<DrawnLevel>(41, DrawnLevel{1, 20, {" B B R R", "R R B B"}}));
        MPlayerData::getInstance()->setLevelFailedTimes(level, failedBefore);
        launch();
        platform::NativeCallbacks::bindToEngineThread();  // as the app's launch hook does
        scriptVideoReady(videoReady);
        ASSERT_TRUE(enterLevel(level));
    }
    static MAddStepVideo* button() { return shooter()->getAddStepVideo(); }
};

TEST_F(AddStepVideoTest, ShowsOnceInTheLastShotsOfAFailedLaterLevel) {
    struct Case {
        const char* what;
        int level, failedBefore;
        bool video;
        int steps;
        bool shown;
    };
    // The first row meets every condition; each later row changes a single one, so a failure
    // points at the condition that broke.
    const Case cases[] = {
        {"level 40, failed twice, 3 shots left", 39, 2, true, 3, true},
        {"level 39 never", 38, 2, true, 3, false},
        {"4 shots left is too early", 39, 2, true, 4, false},
        {"failed once only", 39, 1, true, 3, false},
        {"no video ready", 39, 2, false, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row needs a fresh game, since an offer made in one would count in the next.
        // Closing and reopening the fixture by hand stays balanced with the framework's own SetUp
        // before and TearDown after the body.
        TearDown();
        SetUp();
        enter(c.level, c.failedBefore, c.video);
        button()->logic(c.steps);
        EXPECT_EQ(button()->getAddButton() != nullptr, c.shown);
        if (c.shown) {
            EXPECT_EQ(button()->getAddButton()->getLocalZOrder(), 10002);
        }
        // Holds for all rows: the first has used up its offer, the others still miss their
        // condition.
        EXPECT_FALSE(button()->isCanShow(c.steps)) << "offered at most once";
    }
}

TEST_F(AddStepVideoTest, TheButtonStaysUntilTheLastShotUnlessTheVideoIsWatched) {
    enter(39, 2, true);
    button()->logic(3);
    ASSERT_NE(button()->getAddButton(), nullptr);
    scriptVideoShow(false);
    button()->onAddClick(button()->getAddButton());
    ASSERT_NE(button()->getTips(), nullptr);
    button()->onWatchVideoClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    step(1.f);
    EXPECT_EQ(button()->getTips(), nullptr) << "the dialog closes 0.5 s after the video closes";
    EXPECT_NE(button()->getAddButton(), nullptr) << "an unwatched video leaves the button";
    button()->logic(2);
    EXPECT_NE(button()->getAddButton(), nullptr);
    // Zero shots left is what removes an unused button; the call with 2 above had to keep it.
    button()->logic(0);
    EXPECT_EQ(button()->getAddButton(), nullptr) << "the button leaves with the last shot";
}

TEST_F(AddStepVideoTest, AWatchedVideoAddsThreeShotsAndTheButtonDoesNotComeBack) {
    enter(39, 2, true);
    button()->logic(3);
    // Recording is on before the video is watched, because the recorded steps are searched below
    // for the added shots.
    ScreenRecordController::getInstance()->setScreenRecordState(ScreenRecordState_Record);
    const int steps = model()->getStepNum();
    scriptVideoShow(true);
    button()->onAddClick(button()->getAddButton());
    button()->onWatchVideoClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    step(0.2f);
    EXPECT_EQ(model()->getStepNum(), steps + 3);
    EXPECT_EQ(button()->getAddButton(), nullptr);
    EXPECT_NE(button()->getTips(), nullptr) << "the dialog waits 0.5 s";
    // Together with the 0.2 s above this makes 0.7 s, past the dialog's 0.5 s; the split shows
    // that the shots arrive before the dialog closes.
    step(0.5f);
    EXPECT_EQ(button()->getTips(), nullptr);
    // Fatal on purpose: back() on an empty list is undefined.
    ASSERT_FALSE(ScreenRecordController::getInstance()->getSteps().empty());
    EXPECT_EQ(ScreenRecordController::getInstance()->getSteps().back().getAddVideoStepSec().size(), 1u);
    EXPECT_EQ(ItemModule::getInstance()->getItemCount(17), 0) << "the use is booked, nothing is kept";
    button()->logic(2);
    EXPECT_EQ(button()->getAddButton(), nullptr);
}

}  // namespace
