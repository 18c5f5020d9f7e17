// The vault's collection popup: the counting of a gain as a table of cases
// (a small gain still counts and ends), the end by the vault's stored count,
// the do-not-show-full switch, and a paid opening turning it into the
// full-vault popup that inherits its callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VaultPopupFixture.h"
#include "components/Gift/VaultGoldCoinsCollectionFullUI.h"
#include "components/Gift/VaultGoldCoinsCollectionUI.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"

namespace {

// Opens the popup with a start count, a gain and a close callback, then steps frames and reads the
// labels, progress bar and timelines back as the player would see them. The numbers handed to the
// popup drive only what it shows. The count stored in VaultModule decides whether it leaves by
// itself or waits in "full". A purchase event for the vault's row ends it early, and its callback
// passes to the full-vault popup. The closed counters check that however the popup goes, its
// callback runs once.
class VaultCollectionPopupTest : public VaultPopupFixture {
protected:
    static std::string text(QCoreLayer* screen, const char* member) {
        auto* label = screen->getCcbVarByName<engine::Label>(member);
        // A missing label gives text that is no number, so the std::stoi calls below throw and
        // fail the test instead of reading a count of 0.
        return label ? label->getString() : "<none>";
    }
    static std::vector<int> numbers(std::initializer_list<int> values) { return values; }
};

// The start is clamped to 0..500 and the gain to what still fits, then the step is a quarter of
// that gain rounded down, but at least 1 while there is a gain. Start 100 with gain 350 gives a
// target of 450 and a step of 350 / 4 = 87. Four ticks take 348 and leave 2, so the last tick is
// cut to 2 and the labels end on exactly 0 and 450. A gain of 3 would round to a step of 0 and
// never end, hence the minimum.
TEST_F(VaultCollectionPopupTest, TheGainCountsDownAsTheCountRisesToItsTarget) {
    const struct {
        const char* what;
        int start, gain;
        int target, shownGain, step;
        std::vector<int> gains;   // the gain label, from its first value
        std::vector<int> counts;  // the coin label, from its first value
    } cases[] = {
        {"a quarter a tick",
         100,
         350,
         450,
         350,
         87,
         {350, 263, 176, 89, 2, 0},
         {100, 187, 274, 361, 448, 450}},
        {"the gain fills the vault exactly",
         150,
         350,
         500,
         350,
         87,
         {350, 263, 176, 89, 2, 0},
         {150, 237, 324, 411, 498, 500}},
        {"the room left caps the gain",
         300,
         350,
         500,
         200,
         50,
         {200, 150, 100, 50, 0},
         {300, 350, 400, 450, 500}},
        {"one coin counts in one tick", 20, 1, 21, 1, 1, {1, 0}, {20, 21}},
        {"three coins count one by one", 20, 3, 23, 3, 1, {3, 2, 1, 0}, {20, 21, 22, 23}},
        {"seven coins, a step of one", 0, 7, 7, 7, 1, {7, 6, 5, 4, 3, 2, 1, 0}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"no gain stops at once", 40, 0, 40, 0, 0, {0}, {40}},
        {"a full vault takes nothing", 500, 100, 500, 0, 0, {0}, {500}},
        {"a start below 0 starts at 0", -20, 8, 8, 8, 2, {8, 6, 4, 2, 0}, {0, 2, 4, 6, 8}},
        {"a start above the capacity is the capacity", 900, 5, 500, 0, 0, {0}, {500}},
        {"a negative gain adds nothing", 60, -30, 60, 0, 0, {0}, {60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int closed = 0;
        VaultGoldCoinsCollectionUI* popup =
            VaultGoldCoinsCollectionUI::popup(c.start, c.gain, [&closed] { ++closed; });
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getTarget(), c.target);
        EXPECT_EQ(popup->getGain(), c.shownGain);
        EXPECT_EQ(popup->getStep(), c.step);
        EXPECT_EQ(text(popup, "lbl_count_popup"), "+" + std::to_string(c.shownGain));

        // Both first values are read before any frame runs. Later values are added only when a
        // label changes, so the frames between two ticks leave no duplicates in the lists.
        std::vector<int> gains{std::stoi(text(popup, "lbl_got"))};
        std::vector<int> counts{std::stoi(text(popup, "lbl_goldcoins"))};
        // The popup leaves its parent during the loop, and this reference keeps it alive for the
        // checks that follow. The loop stops at 240 frames, so a popup that never leaves fails the
        // parent check instead of hanging the test.
        popup->retain();
        // The "in" timeline starts both counters and ends in "out": the vault is not full.
        for (int i = 0; i < 240 && popup->getParent(); ++i) {
            frame();
            const int gain = std::stoi(text(popup, "lbl_got"));
            const int count = std::stoi(text(popup, "lbl_goldcoins"));
            if (gain != gains.back()) gains.push_back(gain);
            if (count != counts.back()) counts.push_back(count);
        }
        EXPECT_EQ(gains, c.gains);
        EXPECT_EQ(counts, c.counts);
        EXPECT_FALSE(popup->isReceiving()) << "receiving ends at the target";
        // The bar is a percentage of the 500 coin capacity, so a target of 450 shows 450 / 5 = 90.
        EXPECT_FLOAT_EQ(popup->getCcbVarByName<engine::ProgressTimer>("gold_progress")->getPercentage(),
                        c.target / 5.f);
        EXPECT_EQ(popup->getParent(), nullptr) << "left after \"out\"";
        EXPECT_EQ(closed, 1);
        popup->release();
    }
}

// The popup is given 10 + 10 in both cases, far from full, so only the stored count can explain
// the difference: 499 lets it leave without a click, 500 holds it in "full".
TEST_F(VaultCollectionPopupTest, TheStoredCountDecidesBetweenOutAndFull) {
    const struct {
        int stored;
        bool staysOnFull;
    } cases[] = {{499, false}, {500, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        vault()->setCollectionGoldCoins(c.stored);
        int closed = 0;
        // The popup shows little, whatever the vault holds.
        VaultGoldCoinsCollectionUI* popup =
            VaultGoldCoinsCollectionUI::popup(10, 10, [&closed] { ++closed; });
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(stepUntil([popup] { return popup->getRunningSequenceName() != "in"; }, 3.f));
        if (c.staysOnFull) {
            EXPECT_EQ(popup->getRunningSequenceName(), "full");
            step(2.f);
            EXPECT_EQ(shown<VaultGoldCoinsCollectionUI>(), popup) << "the full vault waits for the player";
            EXPECT_EQ(closed, 0);
            // The second click comes while the popup is already closing and must not run the
            // callback again.
            popup->onCloseClick();
            popup->onCloseClick();
        }
        ASSERT_TRUE(stepUntil([] { return shown<VaultGoldCoinsCollectionUI>() == nullptr; }, 3.f));
        // The extra half second gives a late second callback time to show up before the count is
        // checked.
        step(0.5f);
        EXPECT_EQ(closed, 1);
    }
}

// The panel has one pair of timelines for each state of the vault, "1" and "1_1" before the first
// opening, "2" and "2_1" after it. A tap moves within the pair in both states, but the stored flag
// follows only in the second.
TEST_F(VaultCollectionPopupTest, TheSwitchActsOnlyAfterTheFirstOpening) {
    auto tapSwitch = [](VaultGoldCoinsCollectionUI* popup) {
        auto* panel = popup->getCcbVarByName<QCoreLayer>("donot_pop");
        panel->getCcbVarByName<engine::Control>("btn_action")
            ->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
        return panel->getRunningSequenceName();
    };
    VaultGoldCoinsCollectionUI* before = VaultGoldCoinsCollectionUI::popup(0, 10, nullptr);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->getCcbVarByName<QCoreLayer>("donot_pop")->getRunningSequenceName(), "1");
    EXPECT_EQ(tapSwitch(before), "1_1");
    EXPECT_FALSE(vault()->donotFullTips()) << "the flag stays before the first opening";
    before->removeFromParent();

    vault()->onVaultOpen();
    VaultGoldCoinsCollectionUI* after = VaultGoldCoinsCollectionUI::popup(0, 10, nullptr);
    EXPECT_EQ(after->getCcbVarByName<QCoreLayer>("donot_pop")->getRunningSequenceName(), "2");
    EXPECT_EQ(tapSwitch(after), "2_1");
    EXPECT_TRUE(vault()->donotFullTips());
    // Dropping the module makes the next vault() call load the file, so the flag seen there was
    // really saved. The popup stays open across this, and its next tap has to reach the new
    // module.
    VaultModule::resetForTest();
    EXPECT_TRUE(vault()->donotFullTips()) << "saved";
    EXPECT_EQ(tapSwitch(after), "2");
    EXPECT_FALSE(vault()->donotFullTips());
}

// The popup is still running when the order is paid, so the change to the full-vault popup has to
// work in the middle of its timeline. The callback must move along with it: run by both popups it
// would count 2, dropped on the way 0.
TEST_F(VaultCollectionPopupTest, APaidOpeningTurnsItIntoTheOpeningFullVaultWithItsCallback) {
    vault()->setUnlockStatus(true);
    vault()->setCollectionGoldCoins(500);
    const int coinsBefore = coins();
    int closed = 0;
    VaultGoldCoinsCollectionUI* popup = VaultGoldCoinsCollectionUI::popup(450, 50, [&closed] { ++closed; });
    ASSERT_NE(popup, nullptr);
    step(0.2f);

    // Only the event is sent here, with no order behind it, which tests the popup's check of the
    // row by itself.
    sendPurchaseSuccess(VaultModule::kOpenVaultRow + 1);
    EXPECT_EQ(shown<VaultGoldCoinsCollectionUI>(), popup) << "another row leaves it alone";

    storePays(openVaultOrder());
    EXPECT_EQ(shown<VaultGoldCoinsCollectionUI>(), nullptr);
    VaultGoldCoinsCollectionFullUI* full = shown<VaultGoldCoinsCollectionFullUI>();
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->getRunningSequenceName(), "open");
    EXPECT_EQ(full->getCloseTimeline(), "out2");
    EXPECT_EQ(vault()->getCollectionGoldCoins(), 0);
    EXPECT_EQ(vault()->getOpenVaultTimes(), 1);
    EXPECT_EQ(coins(), coinsBefore + 500) << "the shop granted the row's coins";

    // Nobody clicks here, as a popup started by an opening closes by itself.
    ASSERT_TRUE(stepUntil([] { return shown<VaultGoldCoinsCollectionFullUI>() == nullptr; }, 5.f));
    step(0.5f);
    EXPECT_EQ(closed, 1) << "the collection popup's callback, once, from the full-vault popup";
    EXPECT_EQ(coins(), coinsBefore + 500);
    EXPECT_EQ(vault()->getOpenVaultTimes(), 1);
}

}  // namespace
