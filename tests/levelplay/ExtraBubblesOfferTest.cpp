// The extra-bubbles offer over a running level, opened through the prompt-box
// controller: its price fixed when it opens, the coin and video shots, and
// the refusal that fails the level once.
#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "components/Guide/MGuideStyleA.h"
#include "components/HomeUI/MLevelUI.h"
#include "components/PromptBox/PromptBoxController.h"
#include "core/gamedata/ItemModule.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/2d/Label.h"
#include "platform/NativeCallbacks.h"

namespace {

// Opens the offer over a running level and checks what each way out of it costs and gives. SetUp()
// brings level index 5 into play; open() then writes the failure count and asks the prompt-box
// controller for the offer, which takes its price from that count as it opens. Video availability
// has to be scripted before the opening and the video's outcome before its button is clicked.
// Coins, shots left and the level-end rows are then compared with values taken just before the
// action.
class ExtraBubblesOfferTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        useLevels(
            std::vector<DrawnLevel>(6, DrawnLevel{1, 20, {" B B R R", "R R D B"}, R"({"D": {"id": 10}})"}));
        launch();
        // A video's reward and close come in through the native callbacks, so these are bound
        // before any test shows a video.
        platform::NativeCallbacks::bindToEngineThread();
        flow()->levelStartup(5);
        // Waits for the level's opening steps to reach 21, so that the offer opens over a level in
        // play; the 20 s limit turns a stuck start into a failure here.
        ASSERT_TRUE(stepUntil([] { return game() && flow()->getTipsStep() >= 21; }, 20.f));
    }
    static PromptBoxController* prompts() { return PromptBoxController::getController(); }
    // The offer opened with the level out of shots failedTimes times.
    static Add5BubbleLayer* open(int failedTimes) {
        // Has to come before the opening, which fixes the price at 25 coins a failure: 3 failures
        // make 75.
        model()->setFailedTimes(failedTimes);
        prompts()->openAdd5BubbleLayer(true);
        step(0.5f);
        return prompts()->getAdd5BubbleLayer();
    }
    static std::string priceLabel(Add5BubbleLayer* offer) {
        return offer->getCoinButton()->getCcbVarByName<engine::Label>("lbl_cnt")->getString();
    }
    static void click(QCoreBtnScale* button) {
        button->getQCoreButton()->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    static void setCoins(int coins) {
        ItemModule* items = ItemModule::getInstance();
        // Items change by an amount, not to a value, so the difference is passed: going from 125
        // coins to 74 exchanges -51.
        items->exchangeItems(0, ItemProp_Gold, coins - items->getGoldCoins());
    }
};

TEST_F(ExtraBubblesOfferTest, CoinsBuyEightShotsAtThePriceItOpenedWith) {
    struct Case {
        const char* what;
        int failedTimes;
        int coins;
        bool bought;
    };
    // 100 coins cover the price of 75 and leave 25, no failures cost nothing even with an empty
    // purse, and 74 coins fall one short.
    const Case cases[] = {
        {"failed 3 times: 75 coins", 3, 100, true},
        {"failed 0 times: free", 0, 0, true},
        {"too few coins: the offer stays", 3, 74, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setCoins(c.coins);
        // Set before open(), as the opening animation depends on it: "in_1" without a video, "in"
        // with one.
        scriptVideoReady(false);
        Add5BubbleLayer* offer = open(c.failedTimes);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->getParent(), game());
        EXPECT_EQ(offer->getOpenAnimName(), "in_1") << "no video ready";
        EXPECT_EQ(priceLabel(offer), std::to_string(c.failedTimes * 25));
        EXPECT_EQ(prompts()->getAdd5BubbleLayer(), offer);
        prompts()->openAdd5BubbleLayer(true);
        EXPECT_EQ(prompts()->getAdd5BubbleLayer(), offer) << "one offer at a time";
        // Taken after the offer is up, so the difference is what the click alone added.
        const int shots = model()->getStepNum();
        click(offer->getCoinButton());
        if (c.bought) {
            EXPECT_FALSE(prompts()->isAdd5BubbleLayer());
            EXPECT_EQ(model()->getStepNum(), shots + 8);
            EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), c.coins - c.failedTimes * 25);
        } else {
            EXPECT_EQ(prompts()->getAdd5BubbleLayer(), offer);
            EXPECT_EQ(model()->getStepNum(), shots);
            EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), c.coins);
            // A purchase that is turned down leaves the offer up, and a second one cannot open
            // beside it, so it is closed by hand for whatever comes next.
            prompts()->closeAdd5BubbleLayerFinish();
        }
        step(1.f);  // the add-shots effect
    }
}

TEST_F(ExtraBubblesOfferTest, AVideoClosedWithoutItsRewardKeepsThePriceTheLabelShows) {
    setCoins(200);
    scriptVideoReady(true);
    Add5BubbleLayer* offer = open(3);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getOpenAnimName(), "in");
    EXPECT_EQ(priceLabel(offer), "75");
    // The video will play and close without a reward, which must neither add shots nor change the
    // price.
    scriptVideoShow(false);
    click(offer->getVideoButton());
    step(0.2f);
    EXPECT_EQ(model()->getFailedTimes(), 0) << "the next offer's price starts again";
    ASSERT_EQ(prompts()->getAdd5BubbleLayer(), offer) << "another video is ready: the offer stays";
    EXPECT_EQ(priceLabel(offer), "75");
    const int shots = model()->getStepNum();
    click(offer->getCoinButton());
    // 200 - 75 = 125. The failure count is already 0 here, so a price worked out again at the
    // click would be free and leave 200.
    EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), 125) << "the price the label shows";
    EXPECT_EQ(model()->getStepNum(), shots + 8);
}

TEST_F(ExtraBubblesOfferTest, ARewardedVideoAddsTenShotsAndARefusalFailsTheLevelOnce) {
    scriptVideoReady(true);
    scriptVideoShow(true);
    Add5BubbleLayer* offer = open(1);
    ASSERT_NE(offer, nullptr);
    // The baseline for both later checks: unchanged right after the reward, ten more once the
    // delay has passed.
    const int shots = model()->getStepNum();
    click(offer->getVideoButton());
    frame();  // the Java side's reward and close land in the frame
    EXPECT_FALSE(prompts()->isAdd5BubbleLayer()) << "removed at the reward";
    EXPECT_EQ(model()->getStepNum(), shots) << "the shots come 0.1 s later";
    step(0.3f);
    EXPECT_EQ(model()->getStepNum(), shots + 10);

    offer = open(1);
    ASSERT_NE(offer, nullptr);
    // A failure runs each row once: the count of the first row is the count of failures.
    std::vector<std::string> rows;
    int failures = 0;
    // The watcher holds references to rows and failures, so it has to be cleared before they go
    // out of scope; an ASSERT placed before that would return with it still set.
    LevelEndTable::setWatcher([&](const LevelEnd& end, const char* name) {
        if (end.event != LevelEndEvent::Failed) return;
        // If a failure runs rows A and B, the first pass counts 1 at A and skips B; a second
        // failure would meet A again and count 2.
        if (rows.empty() || rows.front() == name) ++failures;
        rows.push_back(name);
    });
    // Closes the offer twice in a row, by its close button and by the animation call, yet the
    // level may fail only once.
    offer->onCloseClick(nullptr, {});
    offer->playCloseAnim(true);
    EXPECT_EQ(failures, 0) << "at the end of \"out\"";
    step(2.f);
    LevelEndTable::setWatcher(nullptr);
    EXPECT_FALSE(prompts()->isAdd5BubbleLayer());
    EXPECT_EQ(failures, 1) << "the level failed once";
}

}  // namespace
