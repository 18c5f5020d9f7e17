// The gift star and crown progress layers: a full bar opens the gift box of
// the layer's grade, and when that screen closes the count is spent (the first
// star collection needs 10, later ones 20; the crowns start over at 0) while
// other screens' listeners of the closing event keep hearing it.
#include <gtest/gtest.h>

#include <string>

#include "components/Gift/GiftBoxLayer.h"
#include "components/Gift/GiftCrownLayer.h"
#include "components/Gift/GiftStarLayer.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/ui/Control.h"
#include "shop/ShopFixture.h"

namespace {

class GiftProgressLayerTest : public ShopFixture {
protected:
    template <class Layer>
    Layer* place(const char* file) {
        auto* layer = dynamic_cast<Layer*>(QCoreLayer::Layer(file));
        if (layer) home()->addChild(layer);
        return layer;
    }
    static GiftBoxLayer* shownBox() {
        for (engine::Node* child : home()->getChildren())
            if (auto* box = dynamic_cast<GiftBoxLayer*>(child); box && !box->isClosing()) return box;
        return nullptr;
    }
    // Waits for the gift box to hand its gifts out and presses its confirm button.
    static void takeTheBox() {
        ASSERT_TRUE(stepUntil([] { return shownBox() != nullptr; }, 5.f)) << "a gift box opened";
        GiftBoxLayer* box = shownBox();
        ASSERT_TRUE(stepUntil([box] { return box->isHandedOut(); }, 30.f));
        box->getCcbVarByName<engine::Control>("btn_ok")->sendActionsForControlEvents(
            engine::Control::EventType::TOUCH_UP_INSIDE);
        step(1.f);
    }
    static std::string label(QCoreLayer* layer, const char* name) {
        auto* l = layer->getCcbVarByName<engine::Label>(name);
        return l ? l->getString() : "";
    }
};

TEST_F(GiftProgressLayerTest, TheFirstStarCollectionNeedsTenAndLaterOnesTwenty) {
    MPlayerData* profile = MPlayerData::getInstance();
    int heardElsewhere = 0;
    auto* other = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "CustomEvent_DailyLoginOut", [&heardElsewhere](engine::EventCustom*) { ++heardElsewhere; });
    profile->setGiftStarNum(13);
    GiftStarLayer* layer = place<GiftStarLayer>("gift_star_progress");
    ASSERT_NE(layer, nullptr);
    layer->setContent();
    EXPECT_EQ(label(layer, "lbNum"), "10");
    EXPECT_EQ(label(layer, "lbTotal"), "10");
    EXPECT_TRUE(layer->isPercent100());
    EXPECT_FLOAT_EQ(layer->updateProgress(true, false), 0.2f);
    takeTheBox();
    EXPECT_EQ(profile->getGiftStarNum(), 3) << "the ten used are spent";
    EXPECT_FALSE(layer->isFirstCollection());
    EXPECT_FALSE(layer->isWaitingForBox());
    EXPECT_EQ(label(layer, "lbNum"), "3");
    EXPECT_EQ(heardElsewhere, 1) << "another screen's listener heard the close";

    profile->setGiftStarNum(19);
    EXPECT_FALSE(layer->isPercent100()) << "twenty from now on";
    profile->setGiftStarNum(25);
    layer->updateProgress(true, false);
    takeTheBox();
    EXPECT_EQ(profile->getGiftStarNum(), 5);
    EXPECT_EQ(heardElsewhere, 2) << "and still hears the next one";
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(other);
}

TEST_F(GiftProgressLayerTest, ACrownCollectionOpensAGradeThreeBoxAndStartsOverAtZero) {
    MPlayerData* profile = MPlayerData::getInstance();
    profile->setGiftCrownNum(27);
    GiftCrownLayer* layer = place<GiftCrownLayer>("gift_crown_progress");
    ASSERT_NE(layer, nullptr);
    layer->setContent();
    EXPECT_EQ(label(layer, "lbNum"), "20");
    layer->updateProgress(true, false);
    ASSERT_TRUE(stepUntil([] { return shownBox() != nullptr; }, 5.f));
    EXPECT_EQ(shownBox()->getGrade(), GiftBoxGrade_3);
    takeTheBox();
    EXPECT_EQ(profile->getGiftCrownNum(), 0);
    EXPECT_EQ(label(layer, "lbNum"), "0");
    EXPECT_FLOAT_EQ(layer->updateProgress(true, false), 0.f) << "an empty bar that shows 0 stays";
}

}  // namespace
