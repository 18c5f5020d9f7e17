// Custom events by name with user data, and the back key.
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventGyroscope.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerGyroscope.h"
#include "engine/events/EventListenerKeyboard.h"

using namespace engine;
using engine_input_test::InputTest;

namespace {

// Checks which listeners the event dispatcher reaches, by event name for custom events and by kind
// for key presses and gyroscope readings. A listener is tied either to a scene node, whose pauses,
// removals and returns it follows, or to a fixed priority, where it stays until it is removed.
// Dispatch calls the listeners before it returns, so the counters and lists they capture by
// reference can be read on the next line. A step() is needed only where a node taken off the stage
// has to be let go at the frame's end.
TEST_F(InputTest, CustomEventReachesListenersOfItsNameWithUserData) {
    int shots = 0;
    int* seenData = nullptr;
    int other = 0;
    dispatcher().addCustomEventListener("CustomEvent_Shot", [&](EventCustom* e) {
        ++shots;
        seenData = static_cast<int*>(e->getUserData());
        EXPECT_EQ(e->getEventName(), "CustomEvent_Shot");
    });
    dispatcher().addCustomEventListener("CustomEvent_ItemChanged", [&](EventCustom*) { ++other; });

    int payload = 42;
    // The listener gets the pointer itself, not a copy of the number. A local may be passed
    // because its listeners have finished when the call returns.
    dispatcher().dispatchCustomEvent("CustomEvent_Shot", &payload);
    dispatcher().dispatchCustomEvent("CustomEvent_Unheard");
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(other, 0);
    ASSERT_EQ(seenData, &payload);

    // Removal by name takes all listeners of that name at once, so the next dispatch finds nobody.
    dispatcher().removeCustomEventListeners("CustomEvent_Shot");
    dispatcher().dispatchCustomEvent("CustomEvent_Shot", &payload);
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(dispatcher().hasEventListener("CustomEvent_Shot"));
}

// Each listener of a name comes and goes on its own: dropping one leaves the
// others heard, and a name heard again after its last listener went is heard anew.
// A node kept while off the stage (a scene run again later, a popup shown
// again) hears its listeners again once back, though leaving cleaned it up.
TEST_F(InputTest, AListenerOfANodeTakenOffWithCleanupHearsAgainWhenItIsBack) {
    int heard = 0;
    Node* kept = Node::create();
    // This reference keeps the node alive off the stage; without it the removal below could
    // destroy the node and its listener with it.
    kept->retain();
    scene->addChild(kept);
    dispatcher().addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("CustomEvent_Turn", [&heard](EventCustom*) { ++heard; }), kept);
    kept->removeFromParentAndCleanup(true);
    // The frame's end passes while the node is off the stage, which must not drop the listener of
    // a node still alive.
    step();
    dispatcher().dispatchCustomEvent("CustomEvent_Turn");
    EXPECT_EQ(heard, 0) << "off the stage";
    // Adding the node back is enough for it to hear again; the listener is not registered a second
    // time.
    scene->addChild(kept);
    dispatcher().dispatchCustomEvent("CustomEvent_Turn");
    EXPECT_EQ(heard, 1) << "back on the stage";
    kept->removeFromParent();
    kept->release();
    // Once the test's own reference is gone, the end of this frame lets the node go, and its
    // listener must go too.
    step();
    EXPECT_FALSE(dispatcher().hasEventListener("CustomEvent_Turn")) << "gone with its node";
}

TEST_F(InputTest, ListenersOfANameComeAndGoOneByOne) {
    std::vector<std::string> calls;
    auto listen = [&](const char* name) {
        // The lambda keeps its own copy of the name, so it does not depend on the caller's pointer
        // by the time an event comes.
        const std::string heard = name;
        return dispatcher().addCustomEventListener("CustomEvent_Turn",
                                                   [&calls, heard](EventCustom*) { calls.push_back(heard); });
    };
    // Empties the record before each dispatch, so the returned string holds the listeners of that
    // one event in the order they were called.
    auto turn = [&] {
        calls.clear();
        dispatcher().dispatchCustomEvent("CustomEvent_Turn");
        std::string out;
        for (const std::string& c : calls) out += (out.empty() ? "" : " ") + c;
        return out;
    };
    Node* paused = Node::create();
    scene->addChild(paused);
    dispatcher().addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("CustomEvent_Turn", [&calls](EventCustom*) { calls.push_back("node"); }),
        paused);
    EventListenerCustom* first = listen("first");
    EventListenerCustom* second = listen("second");
    // The node's listener comes first, then the two others in the order they were added.
    EXPECT_EQ(turn(), "node first second");

    // A pause silences the node's listener without unregistering it; after the resume it is back
    // in its old place.
    paused->pause();
    EXPECT_EQ(turn(), "first second");
    paused->resume();
    EXPECT_EQ(turn(), "node first second");

    // The pointer returned on adding serves as the handle for removal, which leaves the other
    // listeners of the name alone.
    dispatcher().removeEventListener(first);
    EXPECT_EQ(turn(), "node second");
    paused->removeFromParent();
    dispatcher().removeEventListener(second);
    EXPECT_EQ(turn(), "") << "a node off the stage hears nothing";
    step();  // the frame's end lets go of the node, and its listener with it
    EXPECT_FALSE(dispatcher().hasEventListener("CustomEvent_Turn"));

    // The name had lost its last listener, so this checks that it can be taken up again from
    // nothing.
    listen("again");
    EXPECT_TRUE(dispatcher().hasEventListener("CustomEvent_Turn"));
    EXPECT_EQ(turn(), "again");
}

TEST_F(InputTest, CustomListenerOfANodeFollowsTheNodeAndMayRemoveItself) {
    std::vector<std::string> calls;
    Node* node = Node::create();
    scene->addChild(node);
    // Declared before the lambda, which captures the variable by reference and reads it when
    // called; by then it holds the listener.
    EventListenerCustom* self = nullptr;
    self = EventListenerCustom::create("CustomEvent_Once", [&](EventCustom*) {
        calls.push_back("once");
        // The listener leaves the list while that list is being gone through; the ones after it
        // must still get the event.
        dispatcher().removeEventListener(self);
    });
    dispatcher().addEventListenerWithSceneGraphPriority(self, node);
    dispatcher().addCustomEventListener("CustomEvent_Once", [&](EventCustom* e) {
        calls.push_back("fixed");
        // Stopping here keeps the event from the listener at priority 2, which comes later in the
        // order.
        e->stopPropagation();
    });
    dispatcher().addEventListenerWithFixedPriority(
        EventListenerCustom::create("CustomEvent_Once", [&](EventCustom*) { calls.push_back("after-stop"); }),
        2);

    dispatcher().dispatchCustomEvent("CustomEvent_Once");
    dispatcher().dispatchCustomEvent("CustomEvent_Once");
    // The first dispatch calls "once", which removes itself, and then "fixed", which stops the
    // event. The second finds only "fixed", and "after-stop" is never reached.
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "fixed", "fixed"}));

    // A node listener is dropped with its node.
    int heard = 0;
    Node* holder = Node::create();
    scene->addChild(holder);
    dispatcher().addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("CustomEvent_Node", [&](EventCustom*) { ++heard; }), holder);
    // Nothing removes the listener by hand: it goes when the node is let go at the end of the step
    // below.
    holder->removeFromParent();
    step();
    dispatcher().dispatchCustomEvent("CustomEvent_Node");
    EXPECT_EQ(heard, 0);
}

TEST_F(InputTest, CustomEventNamedLikeAnotherKindReachesOnlyCustomListeners) {
    int keys = 0, custom = 0;
    Node* node = Node::create();
    scene->addChild(node);
    auto* keyboard = EventListenerKeyboard::create();
    keyboard->onKeyPressed = [&](EventKeyboard::KeyCode, Event*) { ++keys; };
    dispatcher().addEventListenerWithSceneGraphPriority(keyboard, node);
    // The keyboard listeners' own identifier serves as a custom event name here, to show that the
    // same text does not mix the two kinds.
    dispatcher().addCustomEventListener(EventListenerKeyboard::LISTENER_ID, [&](EventCustom*) { ++custom; });
    dispatcher().dispatchCustomEvent(EventListenerKeyboard::LISTENER_ID);
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(custom, 1);
    // The other way round, a real key press reaches the keyboard listener and leaves the custom
    // count at 1.
    touches().keyPress(EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(custom, 1);
}

TEST_F(InputTest, GyroscopeReadingsReachOnlyGyroscopeListeners) {
    int readings = 0, keys = 0, custom = 0;
    double lastZ = 0;
    Node* node = Node::create();
    scene->addChild(node);
    dispatcher().addEventListenerWithSceneGraphPriority(
        EventListenerGyroscope::create([&](const GyroscopeReading& r, Event*) {
            ++readings;
            lastZ = r.z;
        }),
        node);
    auto* keyboard = EventListenerKeyboard::create();
    keyboard->onKeyPressed = [&](EventKeyboard::KeyCode, Event*) { ++keys; };
    dispatcher().addEventListenerWithSceneGraphPriority(keyboard, node);
    dispatcher().addCustomEventListener(EventListenerGyroscope::LISTENER_ID, [&](EventCustom*) { ++custom; });
    // Were the two identifiers equal, the checks below could not tell one kind of listener from
    // the other.
    EXPECT_NE(EventListenerGyroscope::LISTENER_ID, EventListenerKeyboard::LISTENER_ID);

    // The event lives on the stack, which is enough because dispatchEvent is done with its
    // listeners when it returns. The third value is the one read back as z.
    EventGyroscope turn(GyroscopeReading{0.1, 0.2, 0.3, 5.0});
    dispatcher().dispatchEvent(&turn);
    dispatcher().dispatchCustomEvent(EventListenerGyroscope::LISTENER_ID);
    touches().keyPress(EventKeyboard::KeyCode::KEY_BACK);
    // The custom event and the key press came after the reading, and neither may raise this count.
    EXPECT_EQ(readings, 1);
    EXPECT_DOUBLE_EQ(lastZ, 0.3);
    EXPECT_EQ(custom, 1) << "a custom event of the same name is not a reading";
    EXPECT_EQ(keys, 1);
}

TEST_F(InputTest, BackKeyReachesKeyboardListeners) {
    std::vector<std::string> calls;
    Node* node = Node::create();
    scene->addChild(node);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](EventKeyboard::KeyCode key, Event*) {
        if (key == EventKeyboard::KeyCode::KEY_BACK) calls.push_back("back-released");
        if (key == EventKeyboard::KeyCode::KEY_ESCAPE) calls.push_back("escape-released");
    };
    // Presses of other keys are left out of the record, so the escape key shows up by its release
    // alone.
    keys->onKeyPressed = [&](EventKeyboard::KeyCode key, Event*) {
        if (key == EventKeyboard::KeyCode::KEY_BACK) calls.push_back("back-pressed");
    };
    dispatcher().addEventListenerWithSceneGraphPriority(keys, node);

    // One keyPress call stands for a press and a release, so the back key gives two entries in
    // that order.
    touches().keyPress(EventKeyboard::KeyCode::KEY_BACK);
    touches().keyPress(EventKeyboard::KeyCode::KEY_ESCAPE);
    EXPECT_EQ(calls, (std::vector<std::string>{"back-pressed", "back-released", "escape-released"}));

    // A listener without callbacks is refused.
    auto* empty = EventListenerKeyboard::create();
    // It is handed to the dispatcher without onKeyPressed or onKeyReleased set, so it must come
    // back unregistered.
    dispatcher().addEventListenerWithFixedPriority(empty, 1);
    EXPECT_FALSE(empty->isRegistered());
}

}  // namespace
