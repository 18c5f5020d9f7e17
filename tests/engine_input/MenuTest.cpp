// Menus: an item is activated by a touch that begins and ends on it.
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"

using namespace engine;
using engine_input_test::InputTest;

namespace {

// Sends injected touches to a menu of two items and checks which callbacks run. Each item's
// callback adds its name to one shared list, so a test sees both which items were activated and in
// what order. The fixture places the items apart on a menu at the origin, which makes their
// positions equal to scene coordinates. The tests at the end call alignment, sprite and toggle
// items directly and need no touch.
class MenuTest : public InputTest {
protected:
    // A 100 × 40 item whose activations are counted under its name.
    MenuItem* item(const std::string& name) {
        MenuItem* it = MenuItem::create([this, name](Ref*) { activated.push_back(name); });
        it->setContentSize(Size(100, 40));
        return it;
    }

    void SetUp() override {
        InputTest::SetUp();
        first = item("first");
        second = item("second");
        menu = Menu::create(first, second);
        menu->setPosition(Vec2::ZERO);
        first->setPosition(Vec2(100, 100));   // covers (50..150, 80..120)
        second->setPosition(Vec2(100, 200));  // covers (50..150, 180..220)
        scene->addChild(menu);
    }

    Menu* menu = nullptr;
    MenuItem* first = nullptr;
    MenuItem* second = nullptr;
    std::vector<std::string> activated;
};

TEST_F(MenuTest, TapOnAnItemActivatesIt) {
    touches().tap(Vec2(60, 90));
    EXPECT_EQ(activated, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(first->isSelected());
}

TEST_F(MenuTest, OnlyTheItemUnderTheReleaseIsActivated) {
    // steps is the number of moves sent between press and release. With 0 the menu learns of the
    // new place only from the release itself, so it must test that point too. The last row shows
    // that the item under the release wins, not the one first pressed, while the third shows that
    // a touch must begin on some item to count at all.
    struct Case {
        const char* what;
        Vec2 from, to;
        int steps;
        std::vector<std::string> expected;
    } cases[] = {
        {"dragged off into empty space", {100, 100}, {400, 400}, 3, {}},
        {"released outside with no move in between", {100, 100}, {400, 400}, 0, {}},
        {"began outside every item", {400, 400}, {100, 100}, 2, {}},
        {"dragged onto another item", {100, 100}, {100, 200}, 4, {"second"}},
    };
    for (const Case& c : cases) {
        activated.clear();
        touches().drag(c.from, c.to, c.steps);
        EXPECT_EQ(activated, c.expected) << c.what;
        // However the touch ended, the menu must not keep an item selected into the next row.
        EXPECT_EQ(menu->getSelectedItem(), nullptr) << c.what;
    }
}

TEST_F(MenuTest, SelectionFollowsTheFinger) {
    touches().touchBegan(0, Vec2(100, 100));
    EXPECT_TRUE(first->isSelected());
    touches().touchMoved(0, Vec2(100, 200));
    EXPECT_FALSE(first->isSelected());
    EXPECT_TRUE(second->isSelected());
    // Going back to the first item selects it again, so the release activates it and leaves no
    // trace of the visit to the second.
    touches().touchMoved(0, Vec2(100, 100));
    touches().touchEnded(0, Vec2(100, 100));
    EXPECT_EQ(activated, (std::vector<std::string>{"first"}));
}

TEST_F(MenuTest, DisabledItemsMenusAndHiddenParentsTakeNoTouch) {
    // Each obstacle is lifted before the next is tried, so every tap is blocked by one cause
    // alone. The list is checked once after all three, as it must still be empty.
    first->setEnabled(false);
    touches().tap(Vec2(100, 100));
    first->setEnabled(true);

    menu->setEnabled(false);
    touches().tap(Vec2(100, 100));
    menu->setEnabled(true);

    Node* holder = Node::create();
    scene->addChild(holder);
    // The extra reference keeps the menu alive between its two parents.
    menu->retain();
    menu->removeFromParent();
    holder->addChild(menu);
    menu->release();
    // Only the parent is hidden; the menu's own visible flag is untouched, so the menu has to look
    // at its ancestors.
    holder->setVisible(false);
    touches().tap(Vec2(100, 100));
    EXPECT_TRUE(activated.empty());

    holder->setVisible(true);
    touches().tap(Vec2(100, 100));
    EXPECT_EQ(activated, (std::vector<std::string>{"first"}));
}

TEST_F(MenuTest, MenuSwallowsTheTouchesItTakes) {
    // A reference to the running count, so it shows each tap without being fetched again. A tap on
    // an item leaves it at 0, and one on empty space raises it to 1.
    const int& below = countTouchesBelow();
    touches().tap(Vec2(100, 100));
    EXPECT_EQ(below, 0);
    touches().tap(Vec2(400, 400));
    EXPECT_EQ(below, 1);
}

TEST_F(MenuTest, AlignItemsStacksAroundTheOrigin) {
    // Two heights of 40 and a gap of 10 make 90, so the stack runs from 45 down to -45 and the
    // first centre lies at 45 - 20 = 25. Sideways, 100 + 20 + 100 = 220 starts at -110, which puts
    // the first centre at -60.
    menu->alignItemsVertically(10);
    EXPECT_EQ(first->getPosition(), Vec2(0, 25));
    EXPECT_EQ(second->getPosition(), Vec2(0, -25));
    menu->alignItemsHorizontally(20);
    EXPECT_EQ(first->getPosition(), Vec2(-60, 0));
    EXPECT_EQ(second->getPosition(), Vec2(60, 0));
}

TEST_F(MenuTest, SpriteItemShowsTheImageOfItsState) {
    Node* normal = Node::create();
    normal->setContentSize(Size(30, 30));
    Node* pressed = Node::create();
    Node* disabled = Node::create();
    MenuItemSprite* sprite = MenuItemSprite::create(normal, pressed, disabled);
    EXPECT_EQ(sprite->getContentSize(), Size(30, 30));
    EXPECT_EQ(sprite->getShownImage(), normal);
    // The state is set by hand, since the item is in no menu. Just one image is shown at a time,
    // so the normal one has to be hidden here.
    sprite->selected();
    EXPECT_EQ(sprite->getShownImage(), pressed);
    EXPECT_FALSE(normal->isVisible());
    sprite->unselected();
    sprite->setEnabled(false);
    EXPECT_EQ(sprite->getShownImage(), disabled);
    EXPECT_TRUE(disabled->isVisible());
}

TEST_F(MenuTest, ToggleAdvancesBeforeItsCallback) {
    std::vector<unsigned> seen;
    // Declared before the item is created because the callback captures the variable by reference
    // and reads it when activated, by which time it is set.
    MenuItemToggle* toggle = nullptr;
    toggle = MenuItemToggle::createWithCallback([&](Ref*) { seen.push_back(toggle->getSelectedIndex()); },
                                                {MenuItem::create(), MenuItem::create(), MenuItem::create()});
    // Starting from index 0, the callback already sees the new index: 1, then 2, then 0 again
    // after the third of three items.
    toggle->activate();
    toggle->activate();
    toggle->activate();
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 2, 0}));
}

}  // namespace
