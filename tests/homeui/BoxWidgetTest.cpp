// The home page's star and crown box widgets: their stored counts against the
// thresholds, the label, bar and timelines at and past the threshold, the tap
// that opens the popup or the tip, and the payout that spends one box.
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "components/Gift/CrownBoxUI.h"
#include "components/Gift/RewardUI.h"
#include "components/Gift/StarBoxUI.h"
#include "components/PromptBox/MAlertBox.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/base/UserDefault.h"

namespace {

// Stores a count, launches to the home page, then drives the star or crown widget found there
// through its progress, tap and payout. A count goes from the store into the widget at launch and
// back into the store with each change, so the tests write it first and compare both sides later.
// The popup is a shared instance that the full box attaches on a tap.
class BoxWidgetTest : public HomeFixture {
protected:
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static StarBoxUI* star() { return page()->getCcbVarByName<StarBoxUI>("box"); }
    static CrownBoxUI* crown() { return page()->getCcbVarByName<CrownBoxUI>("crownBox"); }
    static std::string text(TreasureBoxButton* box) { return box->getCcbVarByName<engine::Label>("lb")->getString(); }
    static float percent(TreasureBoxButton* box) {
        return box->getCcbVarByName<engine::ProgressTimer>("progress")->getPercentage();
    }
};

TEST_F(BoxWidgetTest, StoredCountsShowAndFillTowardTheirBoxes) {
    store()->setIntegerForKey(StarBoxUI::kCountKey, 18);
    launchToHomePage();
    ASSERT_NE(star(), nullptr);
    ASSERT_NE(crown(), nullptr);
    EXPECT_TRUE(star()->isShow());
    EXPECT_EQ(star()->getNum(), 18);
    EXPECT_EQ(star()->getBoxState(), 0);

    // The start is 18 and each round adds one, so the rows cover just below, at and past the
    // threshold of 20. The empty timeline in the last row means that no name is checked there.
    const struct {
        const char* label;
        int state;
        const char* timeline;
    } steps[] = {{"19/20", 0, "shouji"}, {"20/20", 1, "change"}, {"21/20", 1, ""}};
    for (const auto& s : steps) {
        const std::string before = star()->getRunningSequenceName();
        star()->updateProgress(1, false);
        EXPECT_EQ(text(star()), s.label);
        EXPECT_EQ(star()->getBoxState(), s.state);
        if (*s.timeline) EXPECT_EQ(star()->getRunningSequenceName(), s.timeline) << s.label;
        EXPECT_EQ(store()->getIntegerForKey(StarBoxUI::kCountKey, -1), star()->getNum());
        step(1.f);
    }
    // rfind with position 0 matches only at the start of the name, so this is a prefix test.
    EXPECT_EQ(star()->getRunningSequenceName().rfind("change_x", 0), 0u) << "the full box loops its range";
    EXPECT_FLOAT_EQ(percent(star()), 100.f) << "the bar asked for 105 percent stops full";
    // Emptying takes one box's worth off rather than clearing: 21 - 20 leaves 1.
    star()->empty();
    EXPECT_EQ(text(star()), "1/20");
    EXPECT_EQ(star()->getBoxState(), 0);
    EXPECT_EQ(star()->getRunningSequenceName(), "normal");
    // A negative count is stored as 0.
    star()->setNum(-3);
    EXPECT_EQ(store()->getIntegerForKey(StarBoxUI::kCountKey, -1), 0);
}

TEST_F(BoxWidgetTest, AFullStoredCountStartsFullAndAPayoutSpendsOneBox) {
    store()->setIntegerForKey(StarBoxUI::kCountKey, 25);
    launchToHomePage();
    EXPECT_EQ(star()->getBoxState(), 1);
    EXPECT_EQ(star()->getRunningSequenceName().rfind("change_x", 0), 0u);
    // At launch the state and timeline follow the stored 25, while the label is written only when
    // the count changes.
    EXPECT_EQ(text(star()), "0/20") << "the UI file's text until a change";
    star()->open();
    RewardUI* popup = RewardUI::getInstance();
    ASSERT_NE(popup->getParent(), nullptr) << "a full box opens its popup";
    EXPECT_EQ(popup->getKind(), TreasureBox_Star);
    step(0.5f);
    popup->onStartClick();
    ASSERT_TRUE(stepUntil([popup] { return popup->getRevealed() >= 3; }, 10.f));
    popup->onClaimClick();
    // The claim in the popup reaches the widget, which takes 25 down to 5 and leaves the full
    // state.
    EXPECT_EQ(star()->getNum(), 5);
    EXPECT_EQ(store()->getIntegerForKey(StarBoxUI::kCountKey, -1), 5);
    EXPECT_EQ(text(star()), "5/20");
    EXPECT_EQ(star()->getRunningSequenceName(), "normal");
}

TEST_F(BoxWidgetTest, ATapBelowTheThresholdShowsTheTip) {
    store()->setIntegerForKey(CrownBoxUI::kCountKey, 9);
    launchToHomePage();
    crown()->open();
    MAlertBox* tip = shown<MAlertBox>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getCcbVarByName<engine::Label>("content")->getString(), "Collect 10 Crown from levels to open!");
    EXPECT_EQ(RewardUI::getInstance()->getParent(), nullptr);
    // One more crown makes 10, the exact threshold, and the same tap now opens the popup instead
    // of the tip.
    crown()->updateProgress(1, true);
    crown()->open();
    EXPECT_NE(RewardUI::getInstance()->getParent(), nullptr);
    EXPECT_EQ(RewardUI::getInstance()->getKind(), TreasureBox_Crown);
}

}  // namespace
