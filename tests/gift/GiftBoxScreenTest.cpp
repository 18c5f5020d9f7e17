// The gift box screen on the home scene: the first box's two cards and its
// coins paid when the box opens, not again by the confirm button; a screen
// left in the middle of its show loses nothing; taps before the smoke do
// nothing, one after it speeds the rest up; a completed gift plays its unlock
// show; the close runs its callback and sends the closing event once.
#include <gtest/gtest.h>

#include <string>

#include "components/Gift/GiftBoxLayer.h"
#include "components/Gift/GiftBoxModule.h"
#include "engine/base/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/TouchInjector.h"
#include "engine/ui/Control.h"
#include "shop/ShopFixture.h"

namespace {

// Counts the closing events and keeps the pointer sent with the last one. The listener captures
// this, so TearDown removes it before the base class takes the rest down; otherwise a later event
// could write into a fixture that is gone.
class GiftBoxScreenTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        _listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            "CustomEvent_DailyLoginOut", [this](engine::EventCustom* e) {
                ++_closings;
                _closingData = e ? e->getUserData() : nullptr;
            });
    }
    void TearDown() override {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
        ShopFixture::TearDown();
    }
    static GiftBoxLayer* open(GiftBoxGrade grade) {
        std::string title = "a box";
        return GiftBoxLayer::showGiftBox(grade, title);
    }
    // Sends the button's release event directly, so no touch position comes into it. When the
    // button is missing, the assertion leaves just this helper, not the calling test.
    static void confirm(GiftBoxLayer* box) {
        auto* button = box->getCcbVarByName<engine::Control>("btn_ok");
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    static void tap() {
        engine::TouchInjector::getInstance()->touchBegan(3, engine::Vec2(320.f, 300.f));
        frame();
        engine::TouchInjector::getInstance()->touchEnded(3, engine::Vec2(320.f, 300.f));
        frame();
    }

    engine::EventListenerCustom* _listener = nullptr;
    int _closings = 0;
    void* _closingData = nullptr;
};

// Payment comes first and the show after it: 50 + 3 = 53 coins are there before the test steps a
// frame. getCoins() is a separate count that the coin card has reached by the end of the show, and
// the balance stays at 53 throughout.
TEST_F(GiftBoxScreenTest, TheFirstBoxShowsTwoCardsAndItsCoinsArePaidOnceWhenItOpens) {
    holdCoins(50);
    engine::WeakRef<GiftBoxLayer> box(open(GiftBoxGrade_0));
    ASSERT_NE(box.get(), nullptr);
    EXPECT_EQ(box.get()->getRunningSequenceName(), "in2");
    EXPECT_EQ(coins(), 53) << "paid as the box opens";
    EXPECT_EQ(GiftBoxModule::getInstance()->getCollectNum(2), 4);
    ASSERT_TRUE(stepUntil([&] { return box.get() && box.get()->isHandedOut(); }, 20.f));
    EXPECT_EQ(box.get()->getCoins(), 3) << "the coin card counted its pieces";
    ASSERT_NE(box.get()->getCard(1), nullptr);
    ASSERT_NE(box.get()->getCard(2), nullptr);
    EXPECT_EQ(box.get()->getSlotIndex(), 2);
    bool closed = false;
    // The closing event must carry this very address, so the variable has to live until the screen
    // has gone; its value is not looked at.
    int data = 7;
    box.get()->setUserData(&data);
    box.get()->setClosedCallback([&closed] { closed = true; });
    confirm(box.get());
    confirm(box.get());
    ASSERT_TRUE(stepUntil([&] { return box.get() == nullptr; }, 3.f)) << "the screen leaves after \"out\"";
    EXPECT_TRUE(closed);
    EXPECT_EQ(_closings, 1);
    EXPECT_EQ(_closingData, &data);
    EXPECT_EQ(coins(), 53) << "the confirm button pays nothing more";
}

TEST_F(GiftBoxScreenTest, AScreenLeftInTheMiddleOfItsShowLosesNothing) {
    holdCoins(0);
    engine::WeakRef<GiftBoxLayer> box(open(GiftBoxGrade_0));
    ASSERT_NE(box.get(), nullptr);
    step(1.f);
    box.get()->removeFromParent();
    frame();
    EXPECT_EQ(box.get(), nullptr);
    // Fresh singletons have to read the saved state, so what they report below was stored, not
    // just held in memory by the objects that paid.
    resetAppSingletons();
    EXPECT_EQ(coins(), 3);
    EXPECT_EQ(GiftBoxModule::getInstance()->getCollectNum(1), 3);
    EXPECT_EQ(GiftBoxModule::getInstance()->getCollectNum(2), 4);
    EXPECT_EQ(GiftBoxModule::getInstance()->getGiftColNum(), 1);
}

// The tap lock is on at first, off once the smoke has come, and on again after the tap that speeds
// the show up. The early tap must therefore leave isFast() false.
TEST_F(GiftBoxScreenTest, ATapBeforeTheSmokeDoesNothingAndOneAfterItSpeedsTheShowUp) {
    engine::WeakRef<GiftBoxLayer> box(open(GiftBoxGrade_0));
    ASSERT_NE(box.get(), nullptr);
    tap();
    EXPECT_FALSE(box.get()->isFast());
    ASSERT_TRUE(stepUntil([&] { return !box.get()->isTapLocked(); }, 5.f)) << "the smoke unlocks taps";
    tap();
    EXPECT_TRUE(box.get()->isFast());
    EXPECT_TRUE(box.get()->isTapLocked());
    ASSERT_TRUE(stepUntil([&] { return box.get()->isHandedOut(); }, 20.f));
    EXPECT_EQ(box.get()->getCoins(), 3) << "counted at once";
}

TEST_F(GiftBoxScreenTest, ACompletedGiftPlaysItsUnlockShowAndTheCoinsNeverUnlock) {
    GiftBoxModule* gifts = GiftBoxModule::getInstance();
    gifts->setGiftColNum(5);
    // Only gift 0 (30 pieces, 28 collected) and the coins can come.
    for (int id = 2; id < gifts->getGiftCount(); ++id) gifts->setIsUnlock(id, true);
    // 28 of 30 pieces leave two to go, so the box has to bring at least two of gift 0 for the
    // unlock.
    gifts->setCollectNum(0, 28);
    engine::WeakRef<GiftBoxLayer> box(open(GiftBoxGrade_0));
    ASSERT_NE(box.get(), nullptr);
    const auto& contents = box.get()->getContents();
    // This assertion guards at(0) below, which throws for a missing key.
    ASSERT_TRUE(contents.count(0));
    EXPECT_TRUE(contents.at(0).unlocks);
    EXPECT_TRUE(gifts->isUnlock(0)) << "unlocked as the box opens";
    // Gift 1 is the coins, which collect pieces but stay out of the unlocking.
    EXPECT_FALSE(gifts->isUnlock(1));
    ASSERT_TRUE(stepUntil([&] { return box.get()->isHandedOut(); }, 30.f));
    QCoreLayer* shown = box.get()->getCard(0);
    ASSERT_NE(shown, nullptr);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // name begins with that text.
    EXPECT_EQ(shown->getFileName().rfind("task_hz_show", 0), 0u) << shown->getFileName();
}

}  // namespace
