// Control buttons: the control-event sequence of a touch, the press zoom,
// per-state titles and backgrounds, and touch swallowing.
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/ui/ControlButton.h"

using namespace engine;
using engine_input_test::InputTest;

namespace {

// Turns control events into short words, so that a whole touch can be checked as one string such
// as "down drag-exit up-outside". The fixture puts a single button in a scene and records through
// one handler what the button sends; a test plays touches at screen points and compares the joined
// record. The zoom runs over time and needs step() before it is read, while events, titles and
// backgrounds are checked straight after the call that changes them.
const char* eventName(Control::EventType e) {
    switch (e) {
        case Control::EventType::TOUCH_DOWN:
            return "down";
        case Control::EventType::DRAG_INSIDE:
            return "drag-inside";
        case Control::EventType::DRAG_OUTSIDE:
            return "drag-outside";
        case Control::EventType::DRAG_ENTER:
            return "drag-enter";
        case Control::EventType::DRAG_EXIT:
            return "drag-exit";
        case Control::EventType::TOUCH_UP_INSIDE:
            return "up-inside";
        case Control::EventType::TOUCH_UP_OUTSIDE:
            return "up-outside";
        case Control::EventType::TOUCH_CANCEL:
            return "cancel";
        case Control::EventType::VALUE_CHANGED:
            return "value-changed";
    }
    // Reached by a value that is none of the single events, such as several combined, so the
    // caller still gets a valid string.
    return "?";
}

// A screen-like owner with a member handler, as UI files bind them.
class Owner : public Ref {
public:
    Owner() = default;
    // The parameters match those of Control::Handler, which the cast in the member handler test
    // relies on.
    void onClick(Ref*, Control::EventType e) { clicks.push_back(eventName(e)); }
    std::vector<std::string> clicks;
};

// Holds the button under test and the words for the events it has sent so far. The scene owns the
// button; the pointer here is borrowed.
class ControlButtonTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        button = ControlButton::create("Play", "Arial", 20);
        // A set size keeps the touch area the same whatever the title measures.
        button->setPreferredSize(Size(100, 50));
        button->setPosition(Vec2(200, 200));  // covers (150..250, 175..225)
        scene->addChild(button);
        // The low nine bits are set together, so one registration covers a combination of events
        // and the order between different kinds can be seen.
        const auto all = static_cast<Control::EventType>(0x1ff);
        button->addHandlerForControlEvents(
            [this](Ref* sender, Control::EventType e) {
                EXPECT_EQ(sender, button);
                events.push_back(eventName(e));
            },
            all);
    }

    std::string joined() const {
        std::string out;
        // The space goes before every word but the first, so two events give "down up-inside" and
        // no events give an empty string.
        for (const auto& e : events) out += (out.empty() ? "" : " ") + e;
        return out;
    }

    ControlButton* button = nullptr;
    std::vector<std::string> events;
};

TEST_F(ControlButtonTest, TouchSequencesSendTheirEvents) {
    struct Case {
        const char* what;
        // The first point begins the touch and the last ends it; the points between are moves.
        std::vector<Vec2> path;  // began, moves..., ended
        const char* expected;
    } cases[] = {
        {"tap", {{200, 200}, {200, 200}}, "down up-inside"},
        {"drag inside", {{200, 200}, {210, 205}, {200, 200}}, "down drag-inside up-inside"},
        {"drag out and release outside",
         {{200, 200}, {300, 300}, {320, 320}, {320, 320}},
         "down drag-exit drag-outside up-outside"},
        {"drag out and back in",
         {{200, 200}, {300, 300}, {210, 210}, {210, 210}},
         "down drag-exit drag-enter up-inside"},
        {"began outside", {{10, 10}, {200, 200}, {200, 200}}, ""},
    };
    for (const Case& c : cases) {
        // The rows share one button and one record, so the record is emptied here, and the checks
        // at the end of each row make sure that no pressed state is carried into the next.
        events.clear();
        touches().touchBegan(0, c.path.front());
        // Moves run from index 1 to the last but one: a tap of two points sends none, a path of
        // four sends two.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) touches().touchMoved(0, c.path[i]);
        touches().touchEnded(0, c.path.back());
        // A move that crosses the edge sends the exit or enter event in place of a plain drag.
        // Going to (300, 300) gives drag-exit, going on to (320, 320) gives drag-outside, and a
        // return to (210, 210) gives drag-enter.
        EXPECT_EQ(joined(), c.expected) << c.what;
        EXPECT_FALSE(button->isHighlighted()) << c.what;
        EXPECT_FALSE(button->isPushed()) << c.what;
    }
}

TEST_F(ControlButtonTest, CancelledTouchSendsCancel) {
    touches().touchBegan(0, Vec2(200, 200));
    EXPECT_TRUE(button->isHighlighted());
    // The touch is cancelled while still over the button, yet neither of the up events is sent.
    touches().touchCancelled(0, Vec2(200, 200));
    EXPECT_EQ(joined(), "down cancel");
}

TEST_F(ControlButtonTest, PressZoomsToTheRatioAndBack) {
    touches().touchBegan(0, Vec2(200, 200));
    step(4);  // 0.05 s and a little more
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.1f);
    // Leaving the button undoes the zoom while the finger is still down; the touch need not end
    // first.
    touches().touchMoved(0, Vec2(400, 400));
    step(4);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
    touches().touchEnded(0, Vec2(400, 400));

    // Without the zoom the press still highlights the button: the two are separate.
    button->setZoomOnTouchDown(false);
    touches().touchBegan(0, Vec2(200, 200));
    step(4);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
    EXPECT_TRUE(button->isHighlighted());
    touches().touchEnded(0, Vec2(200, 200));
}

TEST_F(ControlButtonTest, SelectedButtonTakesTouchesButNeitherZoomsNorDrags) {
    button->setSelected(true);
    touches().drag(Vec2(200, 200), Vec2(400, 400), 2);
    step(4);
    // The drag leaves the button, but a selected one reports no drag events, just the press and
    // where it was released.
    EXPECT_EQ(joined(), "down up-outside");
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
}

TEST_F(ControlButtonTest, DisabledOrHiddenButtonsTakeNoTouch) {
    // The three reasons to refuse a touch are tried one at a time, each undone before the next, so
    // no refusal can hide behind another.
    button->setEnabled(false);
    touches().tap(Vec2(200, 200));
    button->setEnabled(true);
    button->setVisible(false);
    touches().tap(Vec2(200, 200));
    button->setVisible(true);
    // The button itself is visible here; a hidden parent is enough to keep touches from it.
    scene->setVisible(false);
    touches().tap(Vec2(200, 200));
    scene->setVisible(true);
    // The record is never emptied in this test, so this one check covers all three taps.
    EXPECT_EQ(joined(), "");
}

TEST_F(ControlButtonTest, MemberHandlersAreAddedAndRemovedByTargetAndAction) {
    auto* owner = new Owner();
    // The member pointer is cast to the handler type of the base class, so the target passed with
    // it must really be an Owner.
    const auto handler = static_cast<Control::Handler>(&Owner::onClick);
    button->addTargetWithActionForControlEvents(owner, handler, Control::EventType::TOUCH_UP_INSIDE);
    touches().tap(Vec2(200, 200));
    EXPECT_EQ(owner->clicks, (std::vector<std::string>{"up-inside"}));
    // Removal names the same target, action and event as the registration did.
    button->removeTargetWithActionForControlEvents(owner, handler, Control::EventType::TOUCH_UP_INSIDE);
    touches().tap(Vec2(200, 200));
    EXPECT_EQ(owner->clicks.size(), 1u);
    // The test holds the reference that came with new and gives it up once the button no longer
    // has the handler.
    owner->release();
}

TEST_F(ControlButtonTest, SwallowingCanBeSwitchedOff) {
    // The counter is bound by reference, so it shows later taps without being fetched again.
    const int& below = countTouchesBelow();
    touches().tap(Vec2(200, 200));
    EXPECT_EQ(below, 0);
    button->setControlSwallowTouches(false);
    touches().tap(Vec2(200, 200));
    EXPECT_EQ(below, 1);
    // Letting touches through takes nothing from the button: it sends its events for both taps.
    EXPECT_EQ(joined(), "down up-inside down up-inside");
}

TEST_F(ControlButtonTest, TitleAndBackgroundFollowTheState) {
    Scale9Sprite* normalBg = Scale9Sprite::create();
    Scale9Sprite* pressedBg = Scale9Sprite::create();
    button->setBackgroundSpriteForState(normalBg, Control::State::NORMAL);
    button->setBackgroundSpriteForState(pressedBg, Control::State::HIGHLIGHTED);
    button->setTitleForState("Pressed", Control::State::HIGHLIGHTED);
    button->setTitleColorForState(Color3B(255, 0, 0), Control::State::HIGHLIGHTED);
    button->setTitleColorForState(Color3B(90, 90, 90), Control::State::DISABLED);
    button->setTitleTTFSizeForState(30, Control::State::DISABLED);

    EXPECT_EQ(button->getTitleLabel()->getString(), "Play");
    EXPECT_EQ(button->getBackgroundSprite(), normalBg);
    EXPECT_EQ(button->getContentSize(), Size(100, 50));
    // The preferred size set by the fixture is passed on to the background sprite as well.
    EXPECT_EQ(normalBg->getContentSize(), Size(100, 50));

    touches().touchBegan(0, Vec2(200, 200));
    EXPECT_EQ(button->getTitleLabel()->getString(), "Pressed");
    EXPECT_EQ(button->getTitleLabel()->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(button->getBackgroundSprite(), pressedBg);
    EXPECT_TRUE(pressedBg->isVisible());
    // Both backgrounds remain set, but only the one for the current state is shown.
    EXPECT_FALSE(normalBg->isVisible());
    touches().touchEnded(0, Vec2(200, 200));

    // The disabled state has no title or background of its own: the normal ones show.
    button->setEnabled(false);
    EXPECT_EQ(button->getState(), Control::State::DISABLED);
    EXPECT_EQ(button->getTitleLabel()->getString(), "Play");
    // The fallback works for each property by itself: the colour and font size set for the
    // disabled state apply, while the title and background come from the normal one.
    EXPECT_EQ(button->getTitleLabel()->getColor(), Color3B(90, 90, 90));
    EXPECT_FLOAT_EQ(button->getTitleLabel()->getSystemFontSize(), 30.f);
    EXPECT_EQ(button->getBackgroundSprite(), normalBg);
}

TEST_F(ControlButtonTest, SettingAStateItsOwnBackgroundAgainKeepsIt) {
    Scale9Sprite* bg = Scale9Sprite::create();
    button->setBackgroundSpriteForState(bg, Control::State::NORMAL);
    step();  // the pool lets go: the button is the sprite's only owner
    // If the button let go of the old sprite before taking hold of the new one, the last reference
    // would be lost here and bg would point to a destroyed object.
    button->setBackgroundSpriteForState(bg, Control::State::NORMAL);
    EXPECT_EQ(button->getBackgroundSpriteForState(Control::State::NORMAL), bg);
    EXPECT_EQ(bg->getParent(), button);
    EXPECT_TRUE(bg->isVisible());
}

TEST_F(ControlButtonTest, WithoutPreferredSizeTheBackgroundWrapsTheTitleWithMargins) {
    ControlButton* b = ControlButton::create("AB", "Arial", 20);
    Scale9Sprite* bg = Scale9Sprite::create();
    b->setBackgroundSpriteForState(bg, Control::State::NORMAL);
    const Size title = b->getTitleLabel()->getContentSize();
    // The margins count on both sides, as the 5 and 2 below show with 10 and 4, so the default
    // ones are 24 across and 12 up and down.
    EXPECT_EQ(bg->getContentSize(), Size(title.width + 48, title.height + 24));
    // New margins lay the button out again at once; no frame step is needed before the size is
    // read.
    b->setMargins(5, 2);
    EXPECT_EQ(bg->getContentSize(), Size(title.width + 10, title.height + 4));
    EXPECT_EQ(b->getContentSize(), bg->getContentSize());
}

}  // namespace
