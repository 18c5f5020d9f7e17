// The home page: its shortcut columns, the keys that keep its animated parts
// out, and the after-level chain.
#include "HomeFixture.h"
#include "ccb/QCoreBtnScale.h"
#include "components/Activity/FirstChargeShortcotUI.h"
#include "components/Activity/FreeGoldUI.h"
#include "components/Activity/MaxLifeShortcutUI.h"
#include "components/Activity/WeekTaskShortcutUI.h"
#include "components/HomeUI/ChampionShortcutUI.h"
#include "components/HomeUI/ChampionsGuide.h"
#include "components/HomeUI/ChampionsMapEnterBtn.h"
#include "components/HomeUI/HomeBtnProtocol.h"
#include "components/HomeUI/MainLayer.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/Shop/ShopBundleTips.h"
#include "components/Shop/ShopBundleTipsModule.h"
#include "components/Social/LeaderboardShortcutUI.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/GLView.h"
#include "engine/base/UserDefault.h"
#include "AppDelegate.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/ui/EditBox.h"

namespace {

// A shortcut of a feature that answers as told; its "control" is 100 wide.
class TestShortcut : public QCoreBtnScale, public HomeBtnProtocol {
public:
    // Returns an autoreleased button, so the caller has to add it to a parent to keep it. The
    // child named "control" gives the button its size of 100 by 100.
    static TestShortcut* create(bool show) {
        auto* button = new TestShortcut();
        button->_show = show;
        button->init();
        button->autorelease();
        engine::Node* control = engine::Node::create();
        control->setName("control");
        control->setContentSize(engine::Size(100.f, 100.f));
        button->addChild(control);
        return button;
    }
    bool isShow() override { return _show; }

private:
    bool _show = true;
};

// Adds nothing to the fixture. Each test launches the page itself instead of in SetUp, so that a
// test can set a switch before the page is built.
class HomePageTest : public HomeFixture {};

TEST_F(HomePageTest, ShortcutsArePackedFromTheTopAtTwoWindowShapes) {
    launchToHomePage();
    engine::Node* left = page()->getCcbVarByName<engine::Node>("left");
    engine::Node* right = page()->getCcbVarByName<engine::Node>("right");
    // The page's own shortcuts would take slots in the columns and shift the expected positions.
    left->removeAllChildren();
    right->removeAllChildren();
    TestShortcut* first = TestShortcut::create(true);
    TestShortcut* hidden = TestShortcut::create(false);
    engine::Node* plain = engine::Node::create();
    TestShortcut* second = TestShortcut::create(true);
    TestShortcut* third = TestShortcut::create(true);
    // The hidden and the plain child stand between the first and second shortcut on purpose: they
    // must take no slot, so the second lands one step below the first.
    for (engine::Node* n : std::initializer_list<engine::Node*>{first, hidden, plain, second, third})
        left->addChild(n);
    TestShortcut* onRight = TestShortcut::create(true);
    right->addChild(onRight);

    struct Case {
        float height;
        float ys[3];
    };
    // The step is 130 in the first case (-60, -190, -320) and 100 in the second (-45, -145, -245).
    // The top offset follows k, 60 * 0.75 = 45, but the step does not: 130 * 0.75 would be 97.5.
    const Case cases[] = {
        {960.f, {-60.f, -190.f, -320.f}},  // ratio 1.5: k = 1
        {852.f, {-45.f, -145.f, -245.f}},  // k = 0.75: spacing 100, top offset 45
    };
    // The design size is set through the director's view, so one has to be installed first.
    director()->setOpenGLView(engine::GLView::create("home page"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        director()->getOpenGLView()->setDesignResolutionSize(640.f, c.height,
                                                             engine::ResolutionPolicy::EXACT_FIT);
        // The columns are packed here, so it has to follow the change of the window's shape.
        page()->relocate();
        EXPECT_FALSE(hidden->isVisible());
        EXPECT_FALSE(plain->isVisible()) << "a child without the protocol is always hidden";
        const TestShortcut* shown[] = {first, second, third};
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(shown[i]->isVisible());
            EXPECT_NEAR(shown[i]->getPosition().x, 60.f, 1e-3f);
            EXPECT_NEAR(shown[i]->getPosition().y, c.ys[i], 1e-3f);
        }
        // The right column mirrors x and counts its own slots, so its single shortcut starts at
        // the top again.
        EXPECT_NEAR(onRight->getPosition().x, -60.f, 1e-3f);
        EXPECT_NEAR(onRight->getPosition().y, c.ys[0], 1e-3f);
    }
}

TEST_F(HomePageTest, KeysHoldTheAnimatedPartsOutOnce) {
    launchToHomePage();
    EXPECT_TRUE(page()->getShown());
    // The page stays out while at least one key is held. Two pushes and one release must leave
    // none, so the keys work as a set and not as a counter.
    MHomeLayer::animateOut("level_layer");
    MHomeLayer::animateOut("level_layer");
    EXPECT_FALSE(page()->getShown());
    EXPECT_EQ(page()->getRunningSequenceName(), "out");
    MHomeLayer::animateIn("level_layer");
    EXPECT_TRUE(page()->getShown()) << "a key is held once however often it is pushed";
    // The two steps stand on either side of the 1/6 s delay: 0.1 s is before it and 0.2 s after.
    // getShown has already changed by then, so it tells the wanted state and not what the timeline
    // is playing.
    step(0.1f);
    EXPECT_NE(page()->getRunningSequenceName(), "in") << "the way back waits 1/6 s";
    step(0.1f);
    EXPECT_EQ(page()->getRunningSequenceName(), "in");

    MHomeLayer::animateOut("Lt_BestOffer");
    MHomeLayer::animateIn("first_charge");
    EXPECT_FALSE(page()->getShown()) << "a key never pushed releases nothing";
    MHomeLayer::animateIn("Lt_BestOffer");
    EXPECT_TRUE(page()->getShown());
}

TEST_F(HomePageTest, TheShortcutGettersAnswerTheMembersOfTheirNames) {
    launchToHomePage();
    // This local hides the fixture's home() for the rest of the test.
    MHomeLayer* home = page();
    // The strings are lookup keys and have to match the page's bound names letter by letter,
    // whatever the getter is called.
    EXPECT_EQ(home->getFirstChargeShortcut(), home->getCcbVarByName<engine::Node>("first_char_shortcut"));
    EXPECT_EQ(home->getMaxLifeShortcutUI(), home->getCcbVarByName<engine::Node>("max_life_shortcut"));
    EXPECT_EQ(home->getLeaderboardShortcut(), home->getCcbVarByName<engine::Node>("leaderboart"));
    EXPECT_EQ(home->getWeekTaskShortcutUI(), home->getCcbVarByName<engine::Node>("week_task"));
    EXPECT_EQ(home->getChampionsMapEnterBtn(), home->getCcbVarByName<engine::Node>("champion_btn"));
    EXPECT_EQ(home->getChampionShortcutUI(), home->getCcbVarByName<engine::Node>("champ_shortcut"));
    // Two nulls would pass the comparisons above, so each member is also checked to exist. The
    // casts let pointers of different types share one list.
    for (const void* member : {static_cast<const void*>(home->getFirstChargeShortcut()),
                               static_cast<const void*>(home->getMaxLifeShortcutUI()),
                               static_cast<const void*>(home->getLeaderboardShortcut()),
                               static_cast<const void*>(home->getWeekTaskShortcutUI()),
                               static_cast<const void*>(home->getChampionsMapEnterBtn()),
                               static_cast<const void*>(home->getChampionShortcutUI())})
        EXPECT_NE(member, nullptr) << "the sample page binds every shortcut under its member name";
}

TEST_F(HomePageTest, ClosingTheChampionsIntroductionShowsTheLevelButtonAgain) {
    launchToHomePage();
    ChampionsMapEnterBtn* button = page()->getChampionsMapEnterBtn();
    ASSERT_NE(button, nullptr);
    // Hidden by hand, so that its return at the end can come only from the guide.
    button->setVisible(false);
    ChampionsGuide* guide = ChampionsGuide::popup();
    ASSERT_NE(guide, nullptr);
    int done = 0;
    guide->show([&done] { ++done; });
    // The guide counts as seen once it is shown, without waiting for its closing.
    EXPECT_TRUE(ChampionsGuide::isChampionsGuided());
    // Closing works within the call: the callback has run and the button is back before any frame
    // is stepped.
    guide->close();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(button->isVisible());
}

TEST_F(HomePageTest, TheAfterLevelChainRunsToItsEndAndShowsEachPopupOnce) {
    launchToHomePage();
    // A later call starts the chain over after it has ended, which the three runs in this test
    // rely on.
    page()->passLevellogic();
    EXPECT_TRUE(page()->isPasslevelLogicEnded()) << "nothing due: step 0 to the end in one call";
    EXPECT_TRUE(map()->getTableView()->isTouchEnabled());

    // The value 1 makes the free-coins popup due. Opening it writes 2, which keeps it out of the
    // last run.
    engine::UserDefault::getInstance()->setIntegerForKey(MHomeLayer::kFreeGoldPopKey, 1);
    MPlayerData::getInstance()->unLockLevel(ShopBundleTipsModule::kFirstBundleLevel, 0);  // the starter bundle is due
    // Level 19 plays a sample level drawn at random; its hard-level offer counts as shown.
    ShopBundleTipsModule::getInstance()->setDiffcultLevelTipsPoped(ShopBundleTipsModule::kFirstBundleLevel, true);
    page()->passLevellogic();
    EXPECT_EQ(page()->getChainStep(), 3) << "it waits at the free-coins popup";
    EXPECT_FALSE(map()->getTableView()->isTouchEnabled());
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(MHomeLayer::kFreeGoldPopKey, 0), 2);
    FreeGoldUI* freeCoins = shown<FreeGoldUI>();
    ASSERT_NE(freeCoins, nullptr);
    // Closing a popup resumes the chain in the same call, so the bundle is on the scene without a
    // step in between.
    freeCoins->close();
    ShopBundleTips* bundle = shown<ShopBundleTips>();
    ASSERT_NE(bundle, nullptr) << "then the first bundle, at step 10";
    EXPECT_EQ(bundle->getBundleType(), BundleType_Starter);
    // The counter has already moved past the step that opened the bundle, so closing it goes on
    // from 11 and does not open it again.
    EXPECT_EQ(page()->getChainStep(), 11);
    bundle->close();
    EXPECT_TRUE(page()->isPasslevelLogicEnded());
    EXPECT_TRUE(map()->getTableView()->isTouchEnabled());

    page()->passLevellogic();
    EXPECT_TRUE(page()->isPasslevelLogicEnded()) << "each popup came once";
    // shown() finds a popup by its type alone, so the closed ones need time to leave the scene
    // before the checks.
    step(0.5f);
    EXPECT_EQ(shown<FreeGoldUI>(), nullptr);
    EXPECT_EQ(shown<ShopBundleTips>(), nullptr);
}

TEST_F(HomePageTest, NoLevelJumpBoxWhileTheAllLevelsSwitchIsOff) {
    launchToHomePage();
    // The holder is part of the page even with the switch off; it is just hidden, and no box is
    // built in it.
    engine::Node* holder = page()->getCcbVarByName<engine::Node>("editLayer");
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->isVisible());
    EXPECT_EQ(page()->getLevelJumpBox(), nullptr);
}

TEST_F(HomePageTest, TheLevelJumpBoxScrollsToTheTypedLevelOnReturn) {
    // Has to come before the launch, as the box is expected to stand on the page as soon as it is
    // built.
    AppDelegate::setIsLevelAllOpen(true);
    launchToHomePage();
    engine::Node* holder = page()->getCcbVarByName<engine::Node>("editLayer");
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->isVisible());
    engine::EditBox* box = page()->getLevelJumpBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize().width, holder->getContentSize().width);
    EXPECT_EQ(box->getContentSize().height, holder->getContentSize().height);
    // The position is in the holder's own space, so half its size centres the box.
    EXPECT_EQ(box->getPosition().x, holder->getContentSize().width * 0.5f);
    EXPECT_EQ(box->getPosition().y, holder->getContentSize().height * 0.5f);
    EXPECT_EQ(box->getPlaceHolder(), "关卡:");
    EXPECT_EQ(box->getMaxLength(), 8);
    EXPECT_EQ(box->getBackgroundName(), "share_ui_0000.png");
    EXPECT_EQ(box->getInputMode(), engine::EditBox::InputMode::SINGLE_LINE);
    EXPECT_EQ(box->getInputFlag(), engine::EditBox::InputFlag::INITIAL_CAPS_WORD);
    EXPECT_EQ(box->getReturnType(), engine::EditBox::KeyboardReturnType::DONE);
    // Jumps without animation and returns where the table lands, which spares the test fixed
    // offsets. It really moves the map, so the wanted offset has to be taken before the start
    // offset.
    auto offsetAt = [](int level) {
        map()->toLevelLocation(level, false, 0.f);
        return map()->getTableView()->getContentOffset();
    };
    // Typed levels count from 1 and the map's from 0, so "12" goes to 11. A number below 1 and a
    // text without a number both end at level 0.
    const struct {
        const char* typed;
        int level;  // the map's level index scrolled to
    } cases[] = {{"5", 4}, {"12", 11}, {"1", 0}, {"0", 0}, {"abc", 0}, {"-7", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const engine::Vec2 wanted = offsetAt(c.level);
        // The map has to start away from the target, or there would be no scroll to see: level 15
        // when the target is 0, otherwise level 0.
        const int away = c.level == 0 ? 15 : 0;
        const engine::Vec2 start = offsetAt(away);
        ASSERT_NE(start.y, wanted.y) << "the map starts elsewhere";
        // One box serves all rows, so the text of the last row has to go before the next is
        // inserted.
        box->setText("");
        box->attachWithIME();
        box->insertText(c.typed);
        engine::EventKeyboard enter(engine::EventKeyboard::KeyCode::KEY_ENTER, true);
        director()->getEventDispatcher()->dispatchEvent(&enter);
        EXPECT_FALSE(box->isFocused());
        // Counted from Enter, the steps reach 0.05 s, before the 0.1 s wait ends; 0.15 s, with the
        // scroll under way; and 1.25 s, past the 1.1 s at which wait and scroll are both over.
        step(0.05f);
        EXPECT_EQ(map()->getTableView()->getContentOffset().y, start.y) << "it waits 0.1 s";
        step(0.1f);
        const float moving = map()->getTableView()->getContentOffset().y;
        EXPECT_NE(moving, wanted.y) << "a scroll of one second";
        step(1.1f);
        EXPECT_NEAR(map()->getTableView()->getContentOffset().y, wanted.y, 0.5f);
    }
}

}  // namespace
