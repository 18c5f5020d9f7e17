// The win streak: its stored count and who may write it, the home shortcut's
// countdown, the explanation popup's steps and the level-start popup's block.
#include <gtest/gtest.h>

#include "TimeModule.h"
#include "components/GamePower/GamePowerWinCombo.h"
#include "components/HomeUI/MLevelWinCombo.h"
#include "components/HomeUI/WinComboBtn.h"
#include "components/HomeUI/WinComboDisplay.h"
#include "components/HomeUI/WinComboModule.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Scene.h"
#include "engine/base/UserDefault.h"
#include "scenes/ScenesFixture.h"

namespace {

// Reads a screen with its own loader added, as its owner does.
struct ScreenReader : QCoreLayer {
    using QCoreLayer::readScreenWith;
};

// Fixture for the stored streak and the three screens that show it. Tests choose the levels with
// playing, store a count through saved, then read a screen's labels and bar by node name. The
// module and the stores are shared singletons, so a test that needs a clean start deletes the key
// and resets the module itself.
class WinStreakTest : public ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        // The screens under test are added to a running scene, so an empty one is started here and
        // one frame lets the director take it up.
        director()->runWithScene(engine::Scene::create());
        frame();
    }
    // Sets both values the streak looks at: the newest unlocked level and the level now being
    // played. They may differ, as when an older level is replayed.
    static void playing(int newest, int level) {
        MPlayerData::getInstance()->unLockLevel(newest, 0);
        GameModelController::getInstance()->setLevel(level);
    }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static WinComboModule* streak() { return WinComboModule::getInstance(); }
    static std::string text(QCoreLayer* screen, const char* name) {
        auto* label = screen->getCcbVarByName<engine::Label>(name);
        return label ? label->getString() : "<none>";
    }
    // -1 marks a missing bar; no real percentage has that value.
    static float bar(QCoreLayer* screen) {
        auto* progress = screen->getCcbVarByName<engine::ProgressTimer>("progress");
        return progress ? progress->getPercentage() : -1.f;
    }
    // The streak stored as if the console had set it on the newest level 30.
    static void saved(int count) {
        playing(30, 30);
        // playing has to come first: the module drops the write unless the newest level is the one
        // played. The check after it catches a dropped write before a test builds on it.
        streak()->setContinuousSuccessCntSaveData(count);
        ASSERT_EQ(streak()->getContinuousSuccessCntSaveData(), count);
    }
};

TEST_F(WinStreakTest, OnlyTheUnlockedBonusStoresTheCountAndItLastsARestart) {
    EXPECT_EQ(streak()->getContinuousSuccessCntSaveData(), 0) << "no stored key";
    EXPECT_EQ(streak()->getTempContinuousSuccessCnt(), 0);
    // The count is stored when the newest level is at least 11 and is also the one being played.
    // The first row fails the first condition, the second row (newest 11, playing 5) the second.
    const struct {
        const char* what;
        int newest, level, expected;
    } cases[] = {
        {"newest level 10", 10, 10, 0},
        {"newest level 11, another level played", 11, 5, 0},
        {"newest level 11 played", 11, 11, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The stored key and the module both go, so neither a saved nor a remembered count of an
        // earlier row can answer for this one.
        store()->deleteValueForKey(WinComboModule::kKeyCount);
        WinComboModule::resetForTest();
        playing(c.newest, c.level);
        streak()->setContinuousSuccessCntSaveData(2);
        EXPECT_EQ(streak()->getContinuousSuccessCntSaveData(), c.expected);
        // This time the key stays, so the new module has to take the count from the store.
        WinComboModule::resetForTest();
        EXPECT_EQ(streak()->getContinuousSuccessCntSaveData(), c.expected) << "read back at the next launch";
    }
    EXPECT_NE(GamePowerWinCombo::getInstance(), nullptr) << "the console's write made the bonus layer";
}

TEST_F(WinStreakTest, ShortcutCountdownLabelsAndItsEnd) {
    auto* button = dynamic_cast<WinComboBtn*>(
        ScreenReader::readScreenWith("home_combo", {{"WinComboBtn", WinComboBtnLoader::create()}}));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isShow()) << "the home page never shows it";
    // Read once, so all stored ends are measured from the same moment.
    const int64_t now = TimeModule::getLocalTime();
    const struct {
        int64_t left;
        const char *h, *m, *s;
    } cases[] = {{3725, "01", "02", "05"}, {59, "00", "00", "59"}, {0, "00", "00", "00"}};
    // None of the rows has 100 seconds left, so labels that match must come from the stored end
    // and not from this value.
    button->setCountDownSecond(100);
    for (const auto& c : cases) {
        // The store holds the end as an absolute time in seconds, written as text. With 3725
        // seconds left the labels are 1 hour, 2 minutes and 5 seconds.
        store()->setStringForKey(WinComboBtn::kKeyEnd, std::to_string(now + c.left));
        // Both steps are called by hand, since the button is not in a scene yet and no schedule
        // runs it.
        button->refreshTime();
        button->countDown();
        EXPECT_EQ(text(button, "lbl_h"), c.h);
        EXPECT_EQ(text(button, "lbl_m"), c.m);
        EXPECT_EQ(text(button, "lbl_s"), c.s);
    }
    // Past its end the seconds become 0, stored, and the block hides.
    director()->getRunningScene()->addChild(button);
    ASSERT_TRUE(button->isScheduled(WinComboBtn::kScheduleKey));
    // The last row stored an end equal to now, so the first ticks after entering the scene already
    // find the time used up.
    step(2.1f);
    EXPECT_FALSE(button->isScheduled(WinComboBtn::kScheduleKey));
    EXPECT_EQ(button->getCountDownSecond(), 0);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(store()->getIntegerForKey(WinComboBtn::kKeySeconds, -1), 0);
    EXPECT_FALSE(button->getCcbVarByName<engine::Node>("block")->isVisible());
}

TEST_F(WinStreakTest, ExplanationAdvancesFromWhatItShowedLast) {
    // The count is stored before the popup is first asked for, because the popup takes its shown
    // count from the store when it is made.
    saved(1);
    WinComboDisplay* popup = WinComboDisplay::getInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getShownCount(), 1);
    saved(2);
    // Changed means that the stored count, now 2, differs from the 1 the popup showed last.
    EXPECT_TRUE(popup->isChanged());
    int continued = 0;
    popup->show([&] { ++continued; });
    // After the opening animation the popup has already taken over the new count, while the bar is
    // still on its way.
    step(0.35f);  // "in"
    EXPECT_EQ(popup->getShownCount(), 2);
    EXPECT_LT(bar(popup), 50.f) << "the bar runs";
    step(0.5f);
    EXPECT_FLOAT_EQ(bar(popup), 50.f) << "0 to 50 over 0.5 s";
    EXPECT_TRUE(popup->getCcbVarByName<engine::Node>("bg2")->isVisible());
    EXPECT_FALSE(popup->getCcbVarByName<engine::Node>("bg1")->isVisible());

    // Continue closes the popup and then calls the callback given to show; the short wait covers
    // the closing animation.
    popup->onClickContinue(popup->getCcbVarByName<engine::Control>("btn"), engine::Control::EventType::TOUCH_UP_INSIDE);
    step(0.4f);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(popup->getParent(), nullptr);

    // The same popup object is shown again. Stored and shown count are both 2, so there is nothing
    // to animate.
    popup->show(nullptr);
    step(0.32f);
    EXPECT_FLOAT_EQ(bar(popup), 50.f) << "unchanged: set at once";
    saved(5);
    popup->updateProgress();
    // The run from 50 to 100 takes 0.5 seconds, so 0.6 is past its end.
    step(0.6f);
    EXPECT_FLOAT_EQ(bar(popup), 100.f) << "a count of 5 shows as 3";
    EXPECT_TRUE(popup->getCcbVarByName<engine::Node>("bg3")->isVisible());
}

TEST_F(WinStreakTest, LevelPopupBlockRunsToTheSavedCount) {
    saved(1);
    // The loader is passed in because the screen's root is a custom class. The cast gives null if
    // the reader built another type, which the ASSERT below catches.
    auto* block = dynamic_cast<MLevelWinCombo*>(
        ScreenReader::readScreenWith("level_win_block", {{"MLevelWinCombo", MLevelWinComboLoader::create()}}));
    ASSERT_NE(block, nullptr);
    director()->getRunningScene()->addChild(block);
    block->initProgress(false);
    EXPECT_FLOAT_EQ(bar(block), 33.f);
    // The label with the bonus lies in a nested screen, so it has to be looked up in item and not
    // in the block.
    auto* item = block->getCcbVarByName<QCoreLayer>("item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(text(item, "lbNum"), "+1");

    saved(2);
    int done = 0;
    block->updateProgress([&] { ++done; });
    // 32 points in 0.64 seconds are 50 a second: at 0.6 the bar is near 63, and the next 0.05
    // bring it to its end.
    step(0.6f);
    EXPECT_LT(bar(block), 65.f);
    step(0.05f);
    EXPECT_FLOAT_EQ(bar(block), 65.f) << "33 to 65 over 0.64 s";
    EXPECT_EQ(item->getRunningSequenceName(), "change");
    // Now 1.07 seconds have passed. The change animation is over, but the callback is due at 0.64
    // + 0.5 = 1.14 and has not run yet.
    step(0.42f);
    EXPECT_EQ(item->getRunningSequenceName(), "2_x");
    EXPECT_EQ(text(item, "lbNum"), "+2");
    EXPECT_EQ(done, 0);
    // At 1.17 seconds the 1.14 mark is behind, so the callback has run.
    step(0.1f);
    EXPECT_EQ(done, 1) << "0.5 s after the bar arrived";

    // Nothing changed: done at once, the bar untouched.
    block->updateProgress([&] { ++done; });
    // No step lies between the call and this check, so the callback ran inside updateProgress
    // itself.
    EXPECT_EQ(done, 2);
    // A stored 0 zeroes the shown count at the filling.
    saved(0);
    block->initProgress(false);
    EXPECT_EQ(block->getShownCount(), 0);
    // Stored and shown count are both 0, so this too takes the unchanged way and finishes at once.
    block->updateProgress([&] { ++done; });
    EXPECT_EQ(done, 3);
    // Above 3 the block never counts as changed and shows as 3.
    saved(4);
    // The block still shows 0 while 4 is stored, yet it does not report a change.
    EXPECT_FALSE(block->isChanged());
    block->initProgress(true);
    EXPECT_FLOAT_EQ(bar(block), 100.f);
    EXPECT_EQ(text(item, "lbNum"), "+3");
}

TEST_F(WinStreakTest, UnlockLevels) {
    // Each limit is tested from both sides: the block opens at level 11, the same level from which
    // the count is stored, and the explanation popup at 25.
    const struct {
        int newest;
        bool block, display;
    } cases[] = {{10, false, false}, {11, true, false}, {24, true, false}, {25, true, true}};
    for (const auto& c : cases) {
        // The level being played is not set here; the unlock answers depend on the newest level
        // alone.
        MPlayerData::getInstance()->unLockLevel(c.newest, 0);
        EXPECT_EQ(MLevelWinCombo::isUnlock(), c.block) << c.newest;
        EXPECT_EQ(WinComboDisplay::isUnlock(), c.display) << c.newest;
    }
}

}  // namespace
