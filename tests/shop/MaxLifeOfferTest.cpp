// The switched-off maximum-lives offer, driven directly: the shortcut's once-
// only opening, the popups' single close, and the heart's path with its guard
// for a guide that does not move on an axis.
#include <gtest/gtest.h>

#include <cmath>

#include "components/Activity/MaxLifeHeartFlyAnimUI.h"
#include "components/Activity/MaxLifeIncreaseTipsUI.h"
#include "components/Activity/MaxLifePurchaseTipsUI.h"
#include "components/Activity/MaxLifeShortcutUI.h"
#include "engine/base/UserDefault.h"
#include "shop/ShopFixture.h"

namespace {

// The offer is switched off, so the tests reach its shortcut on the home layer and open its popups
// themselves.
class MaxLifeOfferTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        ASSERT_TRUE(stepUntil([] { return home()->getMHomeLayer() != nullptr; }, 10.f));
    }
    template <class Popup>
    static Popup* shown() {
        // Looks only at direct children of the running scene and keeps the last match; null means
        // that no such popup is open.
        Popup* found = nullptr;
        for (engine::Node* child : director()->getRunningScene()->getChildren())
            if (auto* p = dynamic_cast<Popup*>(child)) found = p;
        return found;
    }
};

TEST_F(MaxLifeOfferTest, ShortcutStaysHiddenAndNeverOpensOnItsOwn) {
    auto* shortcut = home()->getMHomeLayer()->getCcbVarByName<MaxLifeShortcutUI>("max_life_shortcut");
    ASSERT_NE(shortcut, nullptr);
    EXPECT_FALSE(shortcut->isShow());
    EXPECT_FALSE(shortcut->isVisible());
    int ran = 0;
    // The result false says that nothing was opened. The caller's callback still has to run, or
    // whatever waits for it would never go on.
    EXPECT_FALSE(shortcut->isOpenInHomePage([&] { ++ran; }));
    EXPECT_EQ(ran, 1) << "the callback runs at once";
    EXPECT_EQ(shown<MaxLifePurchaseTipsUI>(), nullptr);
    // Marks the offer as already opened once. The answer must be the same with and without the
    // mark, and the callback runs again, for a total of 2.
    engine::UserDefault::getInstance()->setBoolForKey(MaxLifeShortcutUI::kKeyOpened, true);
    EXPECT_FALSE(shortcut->isOpenInHomePage([&] { ++ran; }));
    EXPECT_EQ(ran, 2);
}

TEST_F(MaxLifeOfferTest, PopupsRunTheirCallbackOnce) {
    int closed = 0;
    MaxLifePurchaseTipsUI* purchase = MaxLifePurchaseTipsUI::popup([&] { ++closed; });
    ASSERT_NE(purchase, nullptr);
    // The popup may be destroyed while it closes, so the raw pointer must not be used after the
    // step.
    engine::WeakRef<MaxLifePurchaseTipsUI> held(purchase);
    purchase->close();
    // The second close comes before any frame, while the first may still be under way, and must
    // not run the callback again.
    purchase->close();
    EXPECT_EQ(closed, 1);
    step(0.5f);
    // Either end is accepted: destroyed, or still referenced somewhere but off the scene.
    EXPECT_TRUE(held.get() == nullptr || held.get()->getParent() == nullptr);
    MaxLifeIncreaseTipsUI* increase = MaxLifeIncreaseTipsUI::popup([&] { ++closed; });
    ASSERT_NE(increase, nullptr);
    EXPECT_NE(increase->getParent(), nullptr);
    increase->close();
    increase->close();
    EXPECT_EQ(closed, 2);
}

TEST_F(MaxLifeOfferTest, HeartFollowsTheGuideStretchedOntoTheRealPath) {
    using Fly = MaxLifeHeartFlyAnimUI;
    const engine::Vec2 guideStart(100.f, 100.f);
    // The guide's progress on each axis is (guide - guideStart) / guideSpan, and the heart is at
    // start + progress * realSpan. Halfway, x is (200 - 100) / 200 = 0.5, giving 500 + 0.5 * 400 =
    // 700. Where the y span is 0, y takes x's 0.5: 0 + 0.5 * 80 = 40. With both spans 0 the
    // progress is 0.
    const struct {
        const char* what;
        engine::Vec2 guide, guideSpan, start, realSpan, expected;
    } cases[] = {
        {"halfway on both axes", {200.f, 250.f}, {200.f, 300.f}, {500.f, 300.f}, {400.f, 600.f}, {700.f, 600.f}},
        {"the guide moves right and up: the heart goes right of a start right of the counter",
         {300.f, 400.f}, {200.f, 300.f}, {600.f, 300.f}, {400.f, 600.f}, {1000.f, 900.f}},
        {"no guide span on y: y follows x's progress", {200.f, 100.f}, {200.f, 0.f}, {0.f, 0.f}, {100.f, 80.f},
         {50.f, 40.f}},
        {"no guide span at all: the heart stays at the start", {100.f, 100.f}, {0.f, 0.f}, {10.f, 20.f},
         {100.f, 80.f}, {10.f, 20.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Vec2 w = Fly::mapGuide(c.guide, guideStart, c.guideSpan, c.start, c.realSpan);
        // Dividing by a zero span would give NaN or infinity here; the check names the NaN case
        // plainly.
        EXPECT_FALSE(std::isnan(w.x) || std::isnan(w.y));
        EXPECT_NEAR(w.x, c.expected.x, 1e-3);
        EXPECT_NEAR(w.y, c.expected.y, 1e-3);
    }

    int closed = 0;
    Fly* fly = Fly::popup(engine::Vec2(320.f, 200.f), [&] { ++closed; });
    ASSERT_NE(fly, nullptr);
    engine::WeakRef<Fly> flying(fly);
    step(0.5f);
    engine::Node* heart = fly->getCcbVarByName<engine::Node>("heart_icon");
    ASSERT_NE(heart, nullptr);
    // The heart's position is relative to its parent, so it is converted to the scene's
    // coordinates. Only its being a number is checked, as the exact point depends on the
    // animation.
    const engine::Vec2 midway = heart->getParent()->convertToWorldSpace(heart->getPosition());
    EXPECT_FALSE(std::isnan(midway.x) || std::isnan(midway.y));
    ASSERT_TRUE(stepUntil([&] { return closed == 1; }, 3.f)) << "\"heart_fly\" ends the fly-in";
    EXPECT_TRUE(flying.get() == nullptr || flying.get()->getParent() == nullptr);
}

}  // namespace
