// The frame-action sprite's frame choice and the node button's touches,
// events and press zoom, under stepped frames and injected touches.
#include <gtest/gtest.h>

#include <vector>

#include "UIFileTestSupport.h"
#include "engine/events/TouchInjector.h"
#include "uifile/JQFrameActionSprite.h"
#include "uifile/ZUVNodeButton.h"

namespace {

using engine::Control;
using engine::Vec2;

class FrameActionSpriteTest : public uifile_test::UIFileTest {};

TEST_F(FrameActionSpriteTest, IndexPicksPrefixedFrameAndMissingFramesKeepThePicture) {
    JQFrameActionSprite* sprite = keep(JQFrameActionSprite::create());
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The frame is looked up by name at each call, so a frame added to the cache later in the test
    // is found too.
    auto shows = [&](const char* name) {
        return sprite->isFrameDisplayed(frames->getSpriteFrameByName(name));
    };

    sprite->setFrameNamePrefix("uifix_coin_");
    EXPECT_EQ(sprite->getFrameIndex(), -1);
    EXPECT_FALSE(shows("uifix_coin_1.png"));  // the prefix alone changes nothing

    struct Step {
        const char* shows;
        int index;
        const char* expected;
    };
    // The steps run in order on one sprite and build on each other: index 7 can be seen to keep
    // frame 3 only because the step before it showed frame 3. The index is stored even when its
    // frame is missing.
    const Step steps[] = {
        {"index 3 shows <prefix>3.png", 3, "uifix_coin_3.png"},
        {"an index with no frame keeps the last picture", 7, "uifix_coin_3.png"},
        {"-1 looks up <prefix>-1.png, which is missing", -1, "uifix_coin_3.png"},
        {"index 1", 1, "uifix_coin_1.png"},
    };
    for (const Step& s : steps) {
        sprite->setFrameIndex(s.index);
        EXPECT_EQ(sprite->getFrameIndex(), s.index) << s.shows;
        EXPECT_TRUE(shows(s.expected)) << s.shows;
    }
    // Once a frame of that name exists, the same index -1 shows it, so -1 is looked up like other
    // numbers and does not mean "no frame".
    addFrame("uifix_coin_-1.png");
    sprite->setFrameIndex(-1);
    EXPECT_TRUE(shows("uifix_coin_-1.png"));
}

class NodeButtonTest : public uifile_test::UIFileTest {
protected:
    void SetUp() override {
        UIFileTest::SetUp();
        engine::TouchInjector::resetForTest();
        // The button gets a parent of its own, so that a test can hide the parent and leave the
        // button's own visibility alone.
        holder = engine::Node::create();
        scene->addChild(holder);
        button = zuvream::ZUVNodeButton::create();
        button->setPreferredSize(engine::Size(80, 30));
        button->setPosition(Vec2(100, 100));  // covers (60..140, 85..115)
        holder->addChild(button);
        // The mask 0x1ff sets the nine lowest bits, so events valued 1 to 256 are recorded. The
        // tests compare these plain numbers in the order they arrive.
        button->addHandlerForControlEvents(
            [this](engine::Ref*, Control::EventType e) { events.push_back(static_cast<int>(e)); },
            static_cast<Control::EventType>(0x1ff));
        step();
    }
    void TearDown() override {
        engine::TouchInjector::resetForTest();
        UIFileTest::TearDown();
    }
    static engine::TouchInjector& touches() { return *engine::TouchInjector::getInstance(); }
    // Long enough for the 0.05 s zoom.
    void settle() { step(5); }

    engine::Node* holder = nullptr;
    zuvream::ZUVNodeButton* button = nullptr;
    std::vector<int> events;
};

// The first point is the button's centre; the second lies beyond its right edge at 140 and its top
// edge at 115.
const Vec2 kInside(100, 100);
const Vec2 kOutside(300, 300);

TEST_F(NodeButtonTest, StartsNormalWithTheDefaultsOfItsSetUp) {
    EXPECT_TRUE(button->getZoomOnTouchDown());
    EXPECT_FLOAT_EQ(button->getScaleRatio(), 1.1f);
    EXPECT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(button->getContentSize(), engine::Size(80, 30));
    EXPECT_EQ(button->getState(), Control::State::NORMAL);
}

TEST_F(NodeButtonTest, PressZoomsAndDraggingOutAndBackSendsExitAndEnter) {
    touches().touchBegan(0, kInside);
    settle();
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.1f);
    EXPECT_EQ(button->getState(), Control::State::HIGHLIGHTED);
    touches().touchMoved(0, kOutside);
    settle();
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.f);
    // The first move outside sent drag exit (16). Only a second one, starting from outside, sends
    // drag outside (4). The way back works alike: the first move in sends 8, the next one 2.
    touches().touchMoved(0, kOutside);
    touches().touchMoved(0, kInside);
    settle();
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.1f);
    touches().touchMoved(0, kInside);
    touches().touchEnded(0, kInside);
    settle();
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.f);
    EXPECT_FALSE(button->isPushed());
    // down, drag exit, drag outside, drag enter, drag inside, up inside
    EXPECT_EQ(events, (std::vector<int>{1, 16, 4, 8, 2, 32}));
}

TEST_F(NodeButtonTest, StatesThatChangeWhatATouchDoes) {
    // pressedScale is the scale while the finger is down. After the touch ends each case expects 1
    // again.
    struct Case {
        const char* shows;
        bool zoom;
        bool selected;
        bool hiddenParent;
        Vec2 endAt;
        std::vector<int> expected;
        float pressedScale;
    };
    const Case cases[] = {
        {"zoom off: events without scaling", false, false, false, kInside, {1, 2, 32}, 1.f},
        {"selected: takes the touch, no zoom, no drag events", true, true, false, kInside, {1, 32}, 1.f},
        {"hidden parent: the touch goes elsewhere", true, false, true, kInside, {}, 1.f},
        {"ending outside sends up outside only", true, false, false, kOutside, {1, 2, 64}, 1.1f},
    };
    // The cases share one button, so each round clears the events and sets zoom, selection and the
    // parent's visibility anew before the touch begins. A setting left out here would carry over
    // into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        events.clear();
        button->setZoomOnTouchDown(c.zoom);
        button->setSelected(c.selected);
        holder->setVisible(!c.hiddenParent);
        touches().touchBegan(0, kInside);
        settle();
        EXPECT_FLOAT_EQ(button->getScaleX(), c.pressedScale);
        // This move is where the 2 in the expected lists comes from; the selected button sends
        // none for it.
        touches().touchMoved(0, kInside);
        // The touch that ends outside gets there without a move, so 64 follows the 2 directly,
        // with no drag exit (16) between them.
        touches().touchEnded(0, c.endAt);
        settle();
        EXPECT_FLOAT_EQ(button->getScaleX(), 1.f);
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(NodeButtonTest, CancelSendsTouchCancelAndUnzooms) {
    touches().touchBegan(0, kInside);
    settle();
    // The cancel comes at a point inside the button and still sends 128 in place of up inside
    // (32).
    touches().touchCancelled(0, kInside);
    settle();
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.f);
    EXPECT_EQ(events, (std::vector<int>{1, 128}));
}

}  // namespace
