// The one-time guides of the home page's full star and crown boxes: offered at
// most once per installation and only while the box is full; the guide lifts
// the box, a touch opens it, and the box goes home.
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "components/Gift/CrownBoxUI.h"
#include "components/Gift/RewardUI.h"
#include "components/Gift/StarBoxUI.h"
#include "components/Guide/GuideLevelController.h"
#include "engine/base/UserDefault.h"

namespace {

// Launches the app on stored box counts, then asks the guide controller whether a guide is due or
// lets it run one. The stored counts and guide keys are shared with the widgets, so counts are
// written before the launch that reads them. A yes from the controller also stores its key, which
// makes the order of the questions matter.
class BoxGuideTest : public HomeFixture {
protected:
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static GuideLevelController* guides() { return GuideLevelController::getInstence(); }
};

TEST_F(BoxGuideTest, EachBoxGuideIsOfferedOnceAndOnlyWhileItsBoxIsFull) {
    store()->setIntegerForKey(StarBoxUI::kCountKey, 3);
    store()->setIntegerForKey(CrownBoxUI::kCountKey, 50);
    launchToHomePage();
    auto* star = page()->getCcbVarByName<StarBoxUI>("box");
    auto* crown = page()->getCcbVarByName<CrownBoxUI>("crownBox");
    ASSERT_EQ(star->getBoxState(), 0);
    ASSERT_EQ(crown->getBoxState(), 1);

    EXPECT_FALSE(guides()->isStarboxGuide()) << "the star box is not full";
    EXPECT_FALSE(store()->hasKey(GuideLevelController::kStarBoxGuideKey)) << "and nothing is stored";
    // Asking has an effect: the yes stores the key, so the same question two lines on is refused
    // although the crown box is still full.
    EXPECT_TRUE(guides()->isCrownboxGuide());
    EXPECT_TRUE(store()->getBoolForKey(GuideLevelController::kCrownBoxGuideKey, false));
    EXPECT_FALSE(guides()->isCrownboxGuide()) << "once per installation";

    star->setNum(40);
    star->refreshUI();
    ASSERT_EQ(star->getBoxState(), 1);
    EXPECT_TRUE(guides()->isStarboxGuide());
    // Dropping the controller drops whatever it remembers, and the box is still full at 40, so the
    // next refusal can come only from the store.
    GuideLevelController::resetForTest();
    EXPECT_FALSE(guides()->isStarboxGuide()) << "the stored key outlives the controller";
}

TEST_F(BoxGuideTest, TheGuideLiftsTheBoxAndATouchOpensItThenTheBoxGoesHome) {
    store()->setIntegerForKey(StarBoxUI::kCountKey, 25);
    launchToHomePage();
    auto* star = page()->getCcbVarByName<StarBoxUI>("box");
    // Parent and world position are noted before the guide moves the box, to compare with
    // afterwards.
    engine::Node* home = star->getParent();
    const engine::Vec2 where = worldOf(star);
    int done = 0;
    guides()->starboxGuide([&done] { ++done; });
    QCoreLayer* panel = nullptr;
    // The guide screen is not handed back by the call, so it is found by its file name among the
    // UI scene's children.
    for (engine::Node* child : scenes()->getUIScene()->getChildren())
        if (auto* screen = dynamic_cast<QCoreLayer*>(child); screen && screen->getFileName() == "guide_starbox")
            panel = screen;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), 10002);
    EXPECT_EQ(star->getParent(), panel->getCcbVarByName<engine::Node>("box"));
    EXPECT_LT(worldOf(star).distance(where), 0.5f) << "it stays where it was on screen";
    engine::WeakRef<QCoreLayer> ref(panel);

    // The same tap is sent twice: during the in timeline it is ignored, and after 0.4 seconds it
    // counts.
    engine::TouchInjector::getInstance()->tap(where);
    EXPECT_EQ(done, 0) << "touches wait for in";
    step(0.4f);
    engine::TouchInjector::getInstance()->tap(where);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(star->getParent(), home);
    EXPECT_NE(RewardUI::getInstance()->getParent(), nullptr) << "the touch opened the full box";
    ASSERT_TRUE(stepUntil([&ref] { return !ref.get(); }, 1.f)) << "the guide leaves after out";
    // The removal of the guide must not run the callback a second time.
    EXPECT_EQ(done, 1);
}

}  // namespace
