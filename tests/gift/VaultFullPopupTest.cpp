// The full-vault popup: its open and close timelines by the way it starts, a
// paid opening with its coin flight closing it with "out2", one close however
// often it is asked, and the popup's purchase listener the only one it takes
// away when it leaves.
#include <gtest/gtest.h>

#include "VaultPopupFixture.h"
#include "components/Gift/VaultGoldCoinsCollectionFullUI.h"
#include "components/Gift/VaultGoldCoinsCollectionUI.h"
#include "components/Shop/AddGoldUI.h"
#include "engine/2d/Label.h"
#include "engine/events/EventListenerCustom.h"

namespace {

using Full = VaultGoldCoinsCollectionFullUI;

// Opens the full-vault popup in each of its start states and follows it by its running timeline
// and the close timeline it has chosen. The start status picks both, and a paid opening later
// replaces them with "open" and "out2". Purchases arrive either as a bare event, which exercises
// the listeners alone, or as a paid order through the store's callback, which also grants the
// coins and empties the vault. Each popup has to be gone from the scene before its callback count
// is final.
class VaultFullPopupTest : public VaultPopupFixture {};

TEST_F(VaultFullPopupTest, HowItStartsDecidesItsTimelines) {
    const struct {
        const char* what;
        Full::StartupStatus status;
        const char* opens;
        const char* closes;
    } cases[] = {
        {"the console's full vault", Full::StartupStatus_JustFull, "in", "out"},
        {"an opening on the collection popup", Full::StartupStatus_Opening, "open", "out2"},
        {"the home shortcut", Full::StartupStatus_FromShortcut, "in_1", "out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int closed = 0;
        Full* popup = Full::popup(c.status, [&closed] { ++closed; });
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getRunningSequenceName(), c.opens);
        EXPECT_EQ(popup->getCloseTimeline(), c.closes);
        EXPECT_EQ(popup->getCcbVarByName<engine::Label>("lbl_wiiadd")->getString(), "50");
        // The opening start is left out because it plays through and closes without a click. The
        // other two wait for the player, so they are asked twice, by onCloseClick() and again by
        // close() while the close timeline runs. The callback must still run once.
        if (c.status != Full::StartupStatus_Opening) {
            step(1.f);
            popup->onCloseClick();
            EXPECT_EQ(popup->getRunningSequenceName(), c.closes);
            popup->close();
        }
        ASSERT_TRUE(stepUntil([] { return shown<Full>() == nullptr; }, 5.f));
        step(0.5f);
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(VaultFullPopupTest, AnUnknownStartPlaysNothingAndLeavesOnClose) {
    int closed = 0;
    // The value 7 matches none of the start states used above, so no timeline is chosen. With no
    // close timeline to wait for, the click has to remove the popup and run the callback at once,
    // which is why no frame is stepped before the checks.
    Full* popup = Full::popup(static_cast<Full::StartupStatus>(7), [&closed] { ++closed; });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getRunningSequenceName(), "");
    EXPECT_EQ(popup->getCloseTimeline(), "");
    popup->onCloseClick();
    EXPECT_EQ(shown<Full>(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(VaultFullPopupTest, APaidOpeningFromTheShortcutFliesTheCoinsAndClosesWithOut2) {
    vault()->setUnlockStatus(true);
    vault()->setCollectionGoldCoins(500);
    const int coinsBefore = coins();
    int closed = 0;
    Full* popup = Full::popup(Full::StartupStatus_FromShortcut, [&closed] { ++closed; });
    ASSERT_NE(popup, nullptr);
    step(1.f);
    sendPurchaseSuccess(3);
    EXPECT_EQ(popup->getCloseTimeline(), "out") << "another row leaves it alone";

    // The popup was opened to close with "out", so this shows that a payment changes a popup
    // already on the screen and not just one started as an opening.
    storePays(openVaultOrder());
    EXPECT_EQ(popup->getRunningSequenceName(), "open");
    EXPECT_EQ(popup->getCloseTimeline(), "out2");
    EXPECT_EQ(vault()->getCollectionGoldCoins(), 0);
    EXPECT_EQ(coins(), coinsBefore + 500);
    ASSERT_TRUE(stepUntil([] { return shown<AddGoldUI>() != nullptr; }, 2.f)) << "the coins fly";
    EXPECT_EQ(shown<AddGoldUI>()->getTotal(), 500);
    ASSERT_TRUE(stepUntil([popup] { return popup->getRunningSequenceName() == "out2"; }, 3.f));
    ASSERT_TRUE(stepUntil([] { return shown<Full>() == nullptr; }, 3.f));
    // These seconds let the coin flight run on after the popup has gone, so coins added by the
    // flight itself would show as more than 500 in the check below.
    step(3.f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(coins(), coinsBefore + 500) << "the flight only shows the grant";
    EXPECT_EQ(vault()->getOpenVaultTimes(), 1);
}

// A popup that leaves takes only its own purchase listener with it: the
// vault's own settling of paid openings and any other screen's listener of
// the event keep hearing purchases.
TEST_F(VaultFullPopupTest, LeavingRemovesOnlyThePopupsOwnPurchaseListener) {
    engine::EventDispatcher* events = director()->getEventDispatcher();
    int heard = 0;
    // This stands for a listener of some other screen on the same event. Removing listeners by
    // event name instead of by the popup's own listener would silence it, and heard would stay at
    // 0.
    engine::EventListenerCustom* other = events->addCustomEventListener(
        ShopModule::kPurchaseSuccessEvent, [&heard](engine::EventCustom*) { ++heard; });

    Full* full = Full::popup(Full::StartupStatus_JustFull, nullptr);
    VaultGoldCoinsCollectionUI* collection = VaultGoldCoinsCollectionUI::popup(0, 10, nullptr);
    ASSERT_NE(full, nullptr);
    ASSERT_NE(collection, nullptr);
    EXPECT_TRUE(full->isListeningForPurchases());
    EXPECT_TRUE(collection->isListeningForPurchases());
    // Both popups are asked about their listeners after they have left the scene, so they must be
    // kept alive until then.
    full->retain();
    collection->retain();
    full->close();
    collection->onCloseClick();
    ASSERT_TRUE(
        stepUntil([full, collection] { return !full->getParent() && !collection->getParent(); }, 3.f));
    EXPECT_FALSE(full->isListeningForPurchases());
    EXPECT_FALSE(collection->isListeningForPurchases());

    sendPurchaseSuccess(VaultModule::kOpenVaultRow);
    EXPECT_EQ(heard, 1) << "another screen's listener still hears the event";
    EXPECT_EQ(shown<Full>(), nullptr) << "the collection popup that left opens no full-vault popup";
    full->release();
    collection->release();

    vault()->setUnlockStatus(true);
    vault()->setCollectionGoldCoins(500);
    // A real paid order follows the bare event, to show that the vault's settling also survived
    // the two popups leaving.
    storePays(openVaultOrder());
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(vault()->getCollectionGoldCoins(), 0) << "the vault still settles a paid opening";
    EXPECT_EQ(vault()->getOpenVaultTimes(), 1);
    // The listener writes to a local variable of this test, so it must be gone before the test
    // returns.
    events->removeEventListener(other);
}

}  // namespace
