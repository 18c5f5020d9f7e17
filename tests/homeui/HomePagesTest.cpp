// The home pager: page layout, turning and the slide.
#include <gtest/gtest.h>

#include "components/HomeUI/HomePageItemUI.h"
#include "components/HomeUI/HomePages.h"
#include "engine/base/Ref.h"
#include "support/GameTestFixture.h"

namespace {

// Checks the pager by itself, with no home screen launched: five pages side by side on a strip
// that moves sideways. The tests set the size first, since a page's width gives the strip its
// targets, and call update by hand so that the length of each frame is known. The counting page
// records the hook that the pager calls on a page's content when a turn to it starts.
class CountingPage : public HomePageItemUI {
public:
    static CountingPage* create() {
        auto* page = new CountingPage();
        return engine::finishCreate(page, page->init());
    }
    void onBeforeSwitchToThisPage() override { ++switches; }
    int switches = 0;
};

class HomePagesTest : public GameTestFixture {
protected:
    HomePagesTest() : GameTestFixture("homeui") {}
    void SetUp() override {
        GameTestFixture::SetUp();
        _pager = HomePages::create(5, 40.f, 0.f);
        // The pager has no parent here, so the fixture holds its own reference until TearDown.
        _pager->retain();
    }
    void TearDown() override {
        // Released before the pool is cleared, so that nothing of the pager outlives the base
        // fixture's TearDown.
        _pager->release();
        engine::AutoreleasePool::getInstance()->clear();
        GameTestFixture::TearDown();
    }
    float stripX() const { return _pager->getStrip()->getPosition().x; }
    HomePages* _pager = nullptr;
};

TEST_F(HomePagesTest, LayoutAndFitSize) {
    // The size of a page before the first setContentSize.
    EXPECT_EQ(_pager->getPageSize(0), engine::Size(256.f, 256.f));
    _pager->setContentSize(engine::Size(640.f, 1136.f));
    // Five pages of 640 make 3200. The 40 given to create comes off the height, 1136 - 40 = 1096,
    // and page 2 is centred at 2 * 640 + 320 = 1600 and 1096 / 2 = 548.
    EXPECT_EQ(_pager->getStrip()->getContentSize(), engine::Size(3200.f, 1136.f));
    EXPECT_EQ(_pager->getPageSize(3), engine::Size(640.f, 1096.f));
    EXPECT_EQ(_pager->getPage(2)->getPosition(), engine::Vec2(1600.f, 548.f));
    EXPECT_EQ(_pager->getPage(HomePage_Home)->getLocalZOrder(), 0);
    EXPECT_EQ(_pager->getPage(HomePage_Shop)->getLocalZOrder(), 1);
    EXPECT_EQ(_pager->getPageSizeForFit(0), engine::Size(640.f, 1096.f));

    // Exactly 930/640 is not short: no fit, no scale.
    _pager->setContentSize(engine::Size(640.f, 970.f));
    EXPECT_EQ(_pager->getPageSizeForFit(0), engine::Size(640.f, 930.f));
    engine::Node* exact = engine::Node::create();
    _pager->add2page(1, exact, true);
    EXPECT_FLOAT_EQ(exact->getScale(), 1.f);
    _pager->setContentSize(engine::Size(640.f, 784.f));  // pages 744 high
    // The fit size stays at 930 high when the page is shorter, and the content is scaled down to
    // the page instead: 744 / 930 = 0.8.
    EXPECT_EQ(_pager->getPageSizeForFit(0), engine::Size(640.f, 930.f));
    engine::Node* fitted = engine::Node::create();
    _pager->add2page(1, fitted, true);
    EXPECT_FLOAT_EQ(fitted->getScale(), 744.f / 930.f);
}

TEST_F(HomePagesTest, TurnsJumpOrSlideWithAFixedFrame) {
    _pager->setContentSize(engine::Size(640.f, 1136.f));
    CountingPage* home = CountingPage::create();
    _pager->add2page(HomePage_Home, home, false);

    _pager->turn2page(HomePage_Home, true);
    // The home page has index 2: -2 * 640 = -1280, and 1280 of 3200 is 0.4.
    EXPECT_FLOAT_EQ(stripX(), -1280.f);
    EXPECT_FLOAT_EQ(_pager->getNormalPosX(), 0.4f);
    EXPECT_EQ(home->switches, 1);

    // Frames of 1/50 s: k = 0.2, so x keeps 0.8 of its distance to the target each frame.
    _pager->turn2page(HomePage_Shop, false);
    EXPECT_EQ(_pager->getTargetPageIndex(), HomePage_Shop);
    EXPECT_FLOAT_EQ(stripX(), -1280.f);
    // The target is 0, so each value is 0.8 of the one before: -1280 * 0.8 = -1024.
    const float expected[] = {-1024.f, -819.2f, -655.36f, -524.288f};
    for (float x : expected) {
        _pager->update(0.02f);
        EXPECT_NEAR(stripX(), x, 0.01f);
    }
    EXPECT_NEAR(_pager->getNormalPosX(), 524.288f / 3200.f, 1e-5f);
    EXPECT_EQ(home->switches, 1) << "an empty page calls no hook";

    // A frame of exactly 0.1 s lands on the target; a long one no longer overshoots.
    _pager->turn2page(HomePage_RankList, false);
    _pager->update(0.1f);
    EXPECT_FLOAT_EQ(stripX(), -2560.f);
    _pager->turn2page(HomePage_Lives, false);
    // With k at ten times the frame's length this would be 5; it is held at 1, so the strip stops
    // on -640.
    _pager->update(0.5f);
    EXPECT_FLOAT_EQ(stripX(), -640.f);
    _pager->update(0.25f);
    EXPECT_FLOAT_EQ(stripX(), -640.f);

    _pager->turn2page(HomePage_Home, false);
    EXPECT_EQ(home->switches, 2) << "the hook runs when the turn starts";
}

}  // namespace
