// The luck counters in stored settings, the lucky-life popup's draw, the
// gift-video track of the level-start popup and the progress gift box.
#include <map>

#include "HomeFixture.h"
#include "Sound.h"
#include "components/GamePower/GamePowerController.h"
#include "components/GamePower/GamePowerLifeLuckLayer.h"
#include "components/GamePower/GamePowerLuckCell.h"
#include "components/GamePower/GamePowerLuckController.h"
#include "components/GamePower/GamePower_GiftLayer.h"
#include "components/HomeUI/MLevelLayerVideo.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/UserDefault.h"

namespace {

// Checks the counters, draws and gift displays built around powers and lives.
// GamePowerLuckController keeps its counters and saves the open-box count to UserDefault. Both
// gift displays work from that count: the video track turns it into a step, a marked power and a
// bar, the gift box into lit balls and a bar. The current level decides whether some counters move
// and whether the gift box has a bar at all, so tests set level and count before creating or
// showing anything. Bars and buttons change over time and are read after stepping.
class LuckAndGiftsTest : public HomeFixture {
protected:
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static GamePowerLuckController* luck() { return GamePowerLuckController::getInstance(); }
    // A missing screen gives "none" instead of a crash, so a ball that was never made shows up as
    // a failed comparison.
    static std::string timelineOf(QCoreLayer* screen) { return screen ? screen->getRunningSequenceName() : "none"; }
};

TEST_F(LuckAndGiftsTest, OpenBoxCountStaysWithinZeroToThreeAcrossRestarts) {
    // Written straight to the store before the controller is first asked for in this test, because
    // the controller reads the count when it is created.
    store()->setIntegerForKey(GamePowerLuckController::kOpenBoxTimeKey, -4);
    EXPECT_EQ(luck()->getOpenBoxTime(), 0) << "a negative count reads as 0";
    for (int i = 0; i < 3; ++i) luck()->addOpenBoxTime();
    EXPECT_EQ(store()->getIntegerForKey(GamePowerLuckController::kOpenBoxTimeKey, -1), 3);
    // The controller answers from its own copy, so it still reports 3 while the store says 99. Any
    // write would replace the marker, which makes a needless one visible.
    store()->setIntegerForKey(GamePowerLuckController::kOpenBoxTimeKey, 99);  // a marker
    luck()->addOpenBoxTime();
    EXPECT_EQ(luck()->getOpenBoxTime(), 3);
    EXPECT_EQ(store()->getIntegerForKey(GamePowerLuckController::kOpenBoxTimeKey, -1), 99)
        << "at 3 nothing is written";
    luck()->setOpenBoxTime(0);
    luck()->subOpenBoxTime();
    EXPECT_EQ(store()->getIntegerForKey(GamePowerLuckController::kOpenBoxTimeKey, -1), 0) << "at 0, 0 is written";
    luck()->setOpenBoxTime(2);
    // Drops the controller, so the next luck() call builds a new one from the store, as a restart
    // would. A pointer kept from before must not be used after this.
    GamePowerLuckController::resetForTest();
    EXPECT_EQ(luck()->getOpenBoxTime(), 2) << "read again at creation";
}

TEST_F(LuckAndGiftsTest, LateLevelCountersMoveFromIndexThirtyNine) {
    GameModelController* model = GameModelController::getInstance();
    // Index 38 is the last at which these three setters are ignored: the counters stay at 0 and
    // the flag at false. The same calls take effect at 39. The limit concerns the level current at
    // the time of the call, so the level has to be set first.
    model->setLevel(38);
    luck()->addGameLevelFailedTimes(1);
    luck()->setIsPlayerOpenBox(true);
    luck()->setNotKeepClick(4);
    EXPECT_EQ(luck()->getGameLevelFailedTimes(), 0);
    EXPECT_FALSE(luck()->getIsPlayerOpenBox());
    EXPECT_EQ(luck()->getNotKeepClick(), 0);
    luck()->setIsSpeicalBox(true);
    EXPECT_TRUE(luck()->getIsSpeicalBox()) << "at any level";
    model->setLevel(39);
    luck()->addGameLevelFailedTimes(1);
    luck()->setIsPlayerOpenBox(true);
    luck()->setNotKeepClick(4);
    EXPECT_EQ(luck()->getGameLevelFailedTimes(), 1);
    EXPECT_TRUE(luck()->getIsPlayerOpenBox());
    EXPECT_EQ(luck()->getNotKeepClick(), 4);
}

TEST_F(LuckAndGiftsTest, LuckyLivesFollowTheirWeightsOverManySeededDraws) {
    launchToHomePage();
    constexpr int kDraws = 4000;
    std::map<int, int> counts;
    // A fixed seed makes the draws repeat from run to run with the same C library, so the
    // tolerance below cannot fail at random.
    srand(36);
    for (int i = 0; i < kDraws; ++i) {
        GamePowerLifeLuckLayer* popup = GamePowerLifeLuckLayer::Layer();
        ASSERT_NE(popup, nullptr);
        // The first OK makes the draw; the lives themselves are granted only by a later one, so
        // thousands of popups can be tried without touching the player.
        popup->onOkClick();
        ++counts[popup->getDrawnLives()];
    }
    const int weights[] = {3, 2, 1, 1, 1};
    for (int lives = 1; lives <= 5; ++lives) {
        // The weights add up to 8, so 4000 draws should give about 1500 ones, 1000 twos and 500
        // each of three, four and five. The margin is 15 percent of each, for example 75 either
        // way around 500.
        const double expected = kDraws * weights[lives - 1] / 8.0;
        EXPECT_NEAR(counts[lives], expected, expected * 0.15) << lives << " lives";
    }
    // Reading counts[lives] above creates any key that was absent, so all of 1 to 5 are present by
    // now. A sixth entry could only come from a draw outside that range.
    EXPECT_EQ(counts.size(), 5u) << "nothing outside 1 to 5";
}

TEST_F(LuckAndGiftsTest, LuckyLifePopupShowsTheDrawAndGrantsOnTheSecondOk) {
    launchToHomePage();
    MPlayerData* player = MPlayerData::getInstance();
    player->subLife(5);
    GamePowerLifeLuckLayer* popup = GamePowerLifeLuckLayer::Layer();
    ASSERT_NE(popup, nullptr);
    home()->addChild(popup, 50);
    engine::WeakRef<GamePowerLifeLuckLayer> held(popup);  // only its parent owns it
    popup->onOkClick();
    EXPECT_EQ(popup->getPowerType(), 18);
    auto* cell = popup->getCcbVarByName<GamePowerLuckCell>("ccbLuckCell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getCcbVarByName<engine::Label>("lbNum")->getString(), std::to_string(popup->getDrawnLives()));
    EXPECT_FALSE(popup->getCcbVarByName<engine::Control>("btnOk")->isEnabled());
    // The two steps bracket the end of "in": after 1 s a press must still do nothing, and after
    // 1.3 s the button is live. A change in that timeline's length would need both numbers looked
    // at again.
    step(1.f);
    popup->onOkClick();
    EXPECT_EQ(player->getLife(), 0) << "OK is still disabled while \"in\" plays";
    step(0.3f);
    EXPECT_TRUE(popup->getCcbVarByName<engine::Control>("btnOk")->isEnabled());
    popup->onOkClick();
    EXPECT_EQ(player->getLife(), popup->getDrawnLives());
    step(0.6f);
    EXPECT_EQ(held.get(), nullptr) << "removed (and let go) after its \"out\"";
    EXPECT_STREQ(GamePowerLuckCell::timelineOf(-2), "3");
    EXPECT_STREQ(GamePowerLuckCell::timelineOf(8), "4");
    EXPECT_STREQ(GamePowerLuckCell::timelineOf(18), "");
}

TEST_F(LuckAndGiftsTest, GiftVideoTrackStepsAndThePowerMarked) {
    launchToHomePage();
    luck()->setOpenBoxTime(0);
    // Starts with a new track once the count is 0, so that the rows below begin at the first step.
    MLevelLayerVideo::resetForTest();
    MLevelLayerVideo* track = MLevelLayerVideo::getInstance();
    ASSERT_NE(track, nullptr);
    GamePowerController* powers = GamePowerController::getInstance();
    auto target = [track](int i) { return track->getCcbVarByName<QCoreLayer>("target" + std::to_string(i)); };
    auto gift = [track] { return track->getCcbVarByName<QCoreLayer>("gift"); };
    auto bar = [track] { return track->getCcbVarByName<engine::ProgressTimer>("progress")->getPercentage(); };
    // The bar stands at (count - 1) * 50, so counts 1, 2 and 3 give 0, 50 and 100, and each row
    // starts where the one before ended. The marked power falls from 6 to 4 as the count rises. In
    // the last row the count is already at its limit of 3, so the power is 4 again and the bar
    // stays full.
    const struct {
        int count;  // after the gift video
        int power;
        float barBefore, barAfter;
        const char* giftAtEnd;
    } rows[] = {
        {1, 6, 0.f, 0.f, "in1"},
        {2, 5, 0.f, 50.f, "in2"},
        {3, 4, 50.f, 100.f, "in3"},
        {3, 4, 100.f, 100.f, "in3"},  // the fourth in a row: nothing moves
    };
    for (const auto& row : rows) {
        // The order matters: the track takes the old count as its starting point, and only then is
        // the count raised. For the second row it starts from 1 with the bar at 0 and moves to 2
        // with the bar at 50. Raised first, the bar would have nowhere to move.
        track->resetVar();
        luck()->addOpenBoxTime();
        // Clears the mark of the row before. The last two rows both expect power 4, so a leftover
        // mark would hide a missing one.
        powers->resetPower();
        int continued = 0;
        track->show([&continued] { ++continued; });
        EXPECT_TRUE(powers->isUsePower(row.power)) << row.count;
        EXPECT_FLOAT_EQ(bar(), row.barBefore) << row.count;
        if (row.count == 1) {
            EXPECT_EQ(timelineOf(target(1)), "normal_1now");
            EXPECT_EQ(timelineOf(target(2)), "lock_2");
            EXPECT_EQ(timelineOf(target(3)), "lock_3");
        }
        step(1.5f);
        EXPECT_FLOAT_EQ(bar(), row.barAfter) << row.count;
        EXPECT_EQ(gift()->getCcbVarByName<engine::Label>("lb_add_prop")->getString(),
                  "+" + std::to_string(row.count));
        EXPECT_EQ(MLevelLayerVideo::getOpenTimes(), row.count);
        track->onButtonClick(nullptr, {});
        step(0.5f);
        EXPECT_EQ(continued, 1) << "the Start button hands back once";
        EXPECT_EQ(track->getParent(), nullptr);
    }
    // A row broken by a start without watching starts again at step 1.
    luck()->setOpenBoxTime(0);
    track->resetVar();
    EXPECT_EQ(MLevelLayerVideo::getOpenTimes(), 0);
}

TEST_F(LuckAndGiftsTest, ProgressGiftBoxBarAndBalls) {
    launchToHomePage();
    GameModelController* model = GameModelController::getInstance();
    // The level is looked at when Layer() builds the box, so it must be set first: 14 gives a box
    // without a bar, 15 one with it.
    model->setLevel(14);
    luck()->setOpenBoxTime(2);
    GamePower_GiftLayer* early = GamePower_GiftLayer::Layer();
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->getProgressTimer(), nullptr) << "level 14: no bar";
    EXPECT_FALSE(early->getCcbVarByName<engine::Node>("ccbProgress")->isVisible());
    early->updateProgressBar(true);  // nothing without a bar

    model->setLevel(15);
    GamePower_GiftLayer* box = GamePower_GiftLayer::Layer();
    ASSERT_NE(box, nullptr);
    home()->addChild(box);
    ASSERT_NE(box->getProgressTimer(), nullptr);
    // The bar's stops are uneven here: 0 for a count of 1, 43 for 2 and 100 for 3.
    EXPECT_FLOAT_EQ(box->getProgressTimer()->getPercentage(), 43.f);
    EXPECT_EQ(timelineOf(box->getBall(1)), "2");
    EXPECT_EQ(timelineOf(box->getBall(2)), "2");
    EXPECT_NE(timelineOf(box->getBall(3)), "2");
    EXPECT_EQ(timelineOf(box->getBall(2)->getCcbVarByName<QCoreLayer>("lbNum")), "3") << "ball 2 holds 3";

    box->onGiftClick();
    EXPECT_TRUE(box->getIsGiftClick());
    EXPECT_TRUE(luck()->getIsClickGift());
    step(0.2f);
    EXPECT_FLOAT_EQ(box->getProgressTimer()->getPercentage(), 100.f) << "the click lights ball 3";
    EXPECT_EQ(luck()->getOpenBoxTime(), 2) << "the count is not changed by a click";

    // The click only lit the third ball on screen. The step back works from the stored count of 2
    // and not from the 3 shown, so it ends at 1 with the bar at 0, and not at 43.
    box->updateProgressBar(false);
    EXPECT_EQ(luck()->getOpenBoxTime(), 1);
    step(1.f);
    EXPECT_FLOAT_EQ(box->getProgressTimer()->getPercentage(), 0.f);

    luck()->setOpenBoxTime(0);
    box->openGiftBox();
    ASSERT_EQ(box->getCcbVarByName<engine::Node>("powerBall")->getChildrenCount(), 1u);
}

TEST_F(LuckAndGiftsTest, ProgressGiftBoxSoundsFollowTheEffectsSwitch) {
    launchToHomePage();
    GameModelController::getInstance()->setLevel(15);
    struct Case {
        const char* what;
        int count;
        bool add;
        const char* sound;
    };
    // The sound of a step back depends on the count before the step: from 2 it is the first file,
    // from 3 the second.
    const Case cases[] = {
        {"a click", 1, true, "sg_gift_add.mp3"},
        {"a step back from 2", 2, false, "sg_gift_sub1.mp3"},
        {"a step back from 3", 3, false, "sg_gift_sub2.mp3"},
    };
    // Counts how often a file was played; each comparison adds 1 or 0. The log keeps growing over
    // the loop, so the checks compare the number before and after the action.
    const auto plays = [](const char* file) {
        int n = 0;
        for (const auto& call : engine::AudioEngine::getCallLog()) n += call.op == "play2d" && call.file == file;
        return n;
    };
    // The same cases run with effects on and off, to show that the switch silences the sound but
    // leaves the count's behaviour alone: a click keeps it, a step back lowers it by one.
    for (const bool effects : {true, false}) {
        Sound::shared()->enableSoundEffect(effects);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (effects ? ", effects on" : ", effects off"));
            luck()->setOpenBoxTime(c.count);
            GamePower_GiftLayer* box = GamePower_GiftLayer::Layer();
            ASSERT_NE(box, nullptr);
            home()->addChild(box);
            ASSERT_NE(box->getProgressTimer(), nullptr);
            const int before = plays(c.sound);
            if (c.add)
                box->onGiftClick();
            else
                box->updateProgressBar(false);
            EXPECT_EQ(plays(c.sound), before + (effects ? 1 : 0));
            EXPECT_EQ(luck()->getOpenBoxTime(), c.add ? c.count : c.count - 1) << "the bar still moves";
            // Lets the bar's movement run before the box is removed, so that nothing of one case
            // reaches into the next.
            step(1.f);
            box->removeFromParent();
        }
    }
}

}  // namespace
