// The gift-box character carousel: the order of its roles, the cards' steps
// and limits, the start card, and where releases and drags snap.
#include <gtest/gtest.h>

#include "components/GamePower/GamePowerController.h"
#include "components/Gift/GiftBoxModule.h"
#include "components/HomeUI/RotaryTableLayer.h"
#include "engine/2d/Scene.h"
#include "engine/base/UserDefault.h"
#include "engine/events/TouchInjector.h"
#include "scenes/ScenesFixture.h"

namespace {

// id, grade, pieces needed (-1: no role), level, rate. Unlocked: 0 (grade 3),
// 1 (grade 1), 6 (never a role), 8 (grade 2); collecting: 3 (5 of 10), 4 (8 of
// 10); 5 has nothing collected.
constexpr char kGiftTable[] =
    "id-int32,grade-int32,num-int32,level-int32,rate-int32\n"
    "0,3,10,0,1\n1,1,10,0,1\n2,1,-1,0,1\n3,2,10,0,1\n4,2,10,0,1\n5,2,10,0,1\n6,1,10,0,1\n7,1,10,0,1\n8,2,10,0,1\n";

// A module with nothing stored but the table; gifts 3 and 4, which every start
// unlocks, locked again.
GiftBoxModule* freshGifts() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The stored unlocks and pieces go before the module is reset, since the new instance would
    // read them back.
    store->deleteValueForKey(GiftBoxModule::kUnlockKey);
    store->deleteValueForKey(GiftBoxModule::kCollectKey);
    GiftBoxModule::resetForTest();
    GiftBoxModule* gifts = GiftBoxModule::getInstance();
    EXPECT_TRUE(gifts->loadConfigData(kGiftTable));
    for (int id : {3, 4}) gifts->setIsUnlock(id, false);
    return gifts;
}

// Puts the wheel into an empty running scene over a known gift table, so that steps, angles and
// timelines can be worked out by hand. SetUp prepares the gifts first, because wheel() builds its
// cards from the module's state at that moment; a test that wants other roles changes the gifts
// before calling it. One step of the wheel is 36 degrees, and settle() gives a snap time to
// finish.
class CarouselTest : public ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        director()->runWithScene(engine::Scene::create());
        frame();
        GiftBoxModule* gifts = freshGifts();
        // Gift 6 is unlocked on purpose: it must still get no card.
        for (int id : {0, 1, 6, 8}) gifts->setUnlock(id);
        gifts->addCollectNum(3, 5);
        gifts->addCollectNum(4, 8);
    }
    RotaryTableLayer* wheel() {
        auto* w = dynamic_cast<RotaryTableLayer*>(QCoreLayer::Layer("task_lunpan"));
        if (w) director()->getRunningScene()->addChild(w);
        frame();
        return w;
    }
    static int idxOf(RotaryTableLayer* w, int role) { return w->getCards().at(role).get()->getIdx(); }
    // The role whose card stands at the selected step.
    static int selectedRole(RotaryTableLayer* w) {
        // A cell may have gone, so each reference is checked before use; -1 means that no card
        // stands at the selected step.
        for (const auto& [role, cell] : w->getCards())
            if (cell.get() && cell.get()->getIdx() == w->getSelectedStep()) return role;
        return -1;
    }
    static void settle() { step(2.f); }
};

TEST_F(CarouselTest, RolesInOrderWithTheirStepsAndLimits) {
    // Unlocked roles come first by rising grade: 1, 8, 0 with grades 1, 2, 3. Those being
    // collected follow, more pieces first: 4 with 8, then 3 with 5.
    EXPECT_EQ(RotaryTableLayer::sort(), (std::vector<int>{1, 8, 0, 4, 3}));
    RotaryTableLayer* w = wheel();
    ASSERT_NE(w, nullptr);
    // The first role takes the highest step and each next one a step less, so five roles run from
    // 2 to -2.
    const int expected[][2] = {{1, 2}, {8, 1}, {0, 0}, {4, -1}, {3, -2}};
    for (const auto& e : expected) EXPECT_EQ(idxOf(w, e[0]), e[1]) << "role " << e[0];
    EXPECT_EQ(w->getLowestStep(), -2);
    EXPECT_EQ(w->getHighestStep(), 2);
    // Two steps of 36 degrees to either side.
    EXPECT_FLOAT_EQ(w->getLowestRotation(), -72.f);
    EXPECT_FLOAT_EQ(w->getHighestRotation(), 72.f);
    EXPECT_EQ(w->getCardScreen(0)->getRunningSequenceName(), "0_1") << "step 0 selected at the start";
    EXPECT_EQ(w->getCardScreen(4)->getRunningSequenceName(), "4_0") << "a locked role's normal timeline";
    const engine::Vec2 p1 = RotaryTableLayer::getPos(1);
    EXPECT_NEAR(p1.x, -137.f * std::cos(36.f * M_PI / 180.f), 1e-3);
    EXPECT_NEAR(p1.y, -137.f * std::sin(36.f * M_PI / 180.f), 1e-3);
    // Five steps back would be half a turn, at x = 137, yet the place given is that of step 0.
    EXPECT_EQ(RotaryTableLayer::getPos(-5), engine::Vec2(-137.f, 0.f));
}

TEST_F(CarouselTest, AGiftTableWithoutItsColumnsOrWithHugeIdsIsRefusedOrTrimmed) {
    GiftBoxModule* gifts = GiftBoxModule::getInstance();
    EXPECT_FALSE(gifts->loadConfigData("id-int32,num-int32\n0,1\n"));
    EXPECT_EQ(gifts->getGiftCount(), 9) << "the table read before stays";
    EXPECT_TRUE(gifts->loadConfigData("id-int32,grade-int32,num-int32,level-int32,rate-int32\n"
                                      "2147483647,3,10,0,1\n-5,1,10,0,1\n3,2,10,0,1\n"));
    // The ids 2147483647 and -5 are dropped. The highest one left is 3, and the count covers 0 to
    // 3, which makes 4.
    EXPECT_EQ(gifts->getGiftCount(), 4) << "ids outside 0 to 31 are left out";
    EXPECT_TRUE(gifts->isRole(3));
}

TEST_F(CarouselTest, FourRolesAndTheStartCardOfTheLastUnlock) {
    GiftBoxModule::getInstance()->setUnlock(0);
    GiftBoxModule* gifts = freshGifts();
    // Gift 0 stays locked this time, leaving roles 1, 8, 4 and 3 at steps 1, 0, -1 and -2. An even
    // number of cards makes the limits uneven.
    for (int id : {1, 8}) gifts->setUnlock(id);
    gifts->addCollectNum(3, 5);
    gifts->addCollectNum(4, 8);
    // Written before the controller is reset, so that the new one finds role 1 as the last unlock.
    engine::UserDefault::getInstance()->setIntegerForKey("UserData_PropID", 1);
    GamePowerController::resetForTest();
    RotaryTableLayer* w = wheel();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getCards().size(), 4u);
    EXPECT_FLOAT_EQ(w->getLowestRotation(), -72.f);
    EXPECT_FLOAT_EQ(w->getHighestRotation(), 36.f);
    EXPECT_FLOAT_EQ(w->getRotation(), 36.f) << "role 1 was unlocked last: its card, step 1";
    EXPECT_EQ(idxOf(w, 8), 0);
    EXPECT_EQ(w->getCardScreen(1)->getRunningSequenceName(), "1_1");
    w->scrollToPage(5);
    EXPECT_FLOAT_EQ(w->getCurrentStep(), 2.f) << "stored at most the highest step";
}

TEST_F(CarouselTest, ReleaseAnglesSnapToTheirCard) {
    RotaryTableLayer* w = wheel();
    ASSERT_NE(w, nullptr);
    const struct {
        float released;
        float snapped;
        int role;
    } cases[] = {
        {50.f, 36.f, 8}, {60.f, 72.f, 1}, {17.f, 0.f, 0}, {19.f, 36.f, 8},
        {-20.f, -36.f, 4}, {-50.f, -36.f, 4}, {80.f, 72.f, 1}, {-100.f, -72.f, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.released);
        // The target is the nearest multiple of 36 within the limits: 17 is under the halfway mark
        // of 18 and goes to 0, 19 goes to 36, and -100 stops at -72.
        EXPECT_FLOAT_EQ(RotaryTableLayer::snapTarget(c.released, -72.f, 72.f), c.snapped);
        // Places the wheel at the released angle without a drag; the next call starts the snap.
        w->rotateLogic(c.released, 0.f, false);
        w->moveToRightPage();
        settle();
        EXPECT_NEAR(w->getRotation(), c.snapped, 1e-3);
        EXPECT_EQ(selectedRole(w), c.role);
        const bool unlocked = GiftBoxModule::getInstance()->isUnlock(c.role);
        EXPECT_EQ(w->getCardScreen(c.role)->getRunningSequenceName(), std::to_string(c.role) + (unlocked ? "_1" : "_0"))
            << "a locked role keeps its timeline when selected";
    }
}

TEST_F(CarouselTest, DragsTurnFivePointsADegreeAndSnap) {
    RotaryTableLayer* w = wheel();
    ASSERT_NE(w, nullptr);
    engine::TouchInjector* touches = engine::TouchInjector::getInstance();
    // Drags in the wheel's blank corner (no card under the finger).
    const engine::Vec2 from = w->convertToWorldSpace(engine::Vec2(20.f, 20.f));
    const struct {
        float up;  // points moved up (negative: down)
        float snapped;
    } cases[] = {{50.f, 0.f}, {100.f, 36.f}, {-100.f, -36.f}, {1000.f, 72.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.up);
        // The round before left the wheel on a card, so it is turned back to 0 for the angles
        // below to hold.
        w->rotateLogic(0.f, 0.f, false);
        touches->touchBegan(5, from);
        frame();
        touches->touchMoved(5, from + engine::Vec2(0.f, c.up));
        frame();
        // 100 points turn the wheel 20 degrees. 1000 would be 200 but stop at 108, one step beyond
        // the last card, until the release brings the wheel back to 72.
        EXPECT_NEAR(w->getRotation(), std::clamp(c.up / 5.f, -108.f, 108.f), 1e-3) << "the drag turns the wheel";
        touches->touchEnded(5, from + engine::Vec2(0.f, c.up));
        settle();
        // 50 points make 10 degrees, short of the halfway 18, so the wheel falls back to 0; 20
        // degrees is past it and goes on to 36.
        EXPECT_NEAR(w->getRotation(), c.snapped, 1e-3);
    }
}

}  // namespace
