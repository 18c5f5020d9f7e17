// The popup queue runs its steps in order and lets go of itself and its
// target after the last; the tips dialog's options call back as set.
#include <string>
#include <vector>

#include "ExtensionsFixture.h"
#include "engine/base/WeakRef.h"
#include "engine/events/EventDispatcher.h"
#include "extesions/MTipsUI.h"
#include "extesions/UIPopCommand.h"

namespace {

using extesions_test::ExtensionsTest;

// The test owns neither object once the pool is cleared: the pending steps keep the queue alive,
// and the queue keeps the target. The pop that runs the last step ends both, so command must not
// be touched after it.
TEST_F(ExtensionsTest, QueueRunsStepsInOrderOneAtEachPopAndReleasesItselfAndTheTarget) {
    engine::Node* screen = engine::Node::create();
    engine::WeakRef<engine::Node> target(screen);
    screen->retain();  // the caller's hold, dropped below
    UIPopCommand* command = UIPopCommand::createWithTarget(screen);
    engine::WeakRef<UIPopCommand> alive(command);
    std::vector<std::string> ran;
    // Each popup step reports its close later; the final step goes on into the level.
    command->push([&] { ran.push_back("video offer"); });
    command->push([&] {
        ran.push_back("rating");
        EXPECT_EQ(command->size(), 2u) << "the running step stays queued until it returns";
    });
    command->push([&] { ran.push_back("enter level"); });
    screen->release();
    // Clearing the pool drops the references that creation left there, so whatever is still alive
    // below is held by the queue itself.
    engine::AutoreleasePool::getInstance()->clear();
    ASSERT_NE(alive.get(), nullptr);
    ASSERT_NE(target.get(), nullptr) << "the queue holds its target";

    command->pop();
    EXPECT_EQ(ran, std::vector<std::string>{"video offer"});
    command->pop();
    command->pop();
    EXPECT_EQ(ran, (std::vector<std::string>{"video offer", "rating", "enter level"}));
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_EQ(target.get(), nullptr);
}

// The count follows the ways to advance: a direct pop gives 1, the event gives 2, and after
// removal from the scene the same event leaves it at 2.
TEST_F(ExtensionsTest, QueueInTheSceneAdvancesOnItsCustomEventAndStopsListeningWhenItLeaves) {
    UIPopCommand* command = UIPopCommand::createWithTarget(scene);
    int steps = 0;
    for (int i = 0; i < 3; ++i) command->push([&] { ++steps; });
    scene->addChild(command);
    command->pop();
    auto* dispatcher = director()->getEventDispatcher();
    dispatcher->dispatchCustomEvent(UIPopCommand::kPopEvent);
    EXPECT_EQ(steps, 2);
    command->removeFromParent();
    dispatcher->dispatchCustomEvent(UIPopCommand::kPopEvent);
    EXPECT_EQ(steps, 2);
    // One step is still pending, so the queue has outlived its removal from the scene and can be
    // popped by hand. This runs the last step, so the pointer is not used again.
    command->pop();
    EXPECT_EQ(steps, 3);
}

TEST_F(ExtensionsTest, EmptyQueuePopAndEmptyStepAreRefused) {
    UIPopCommand* command = UIPopCommand::createWithTarget(nullptr);
    engine::WeakRef<UIPopCommand> alive(command);
    engine::LogCapture log;
    command->push(UIPopCommand::Step());
    EXPECT_EQ(command->size(), 0u);
    // This is the one step that counts. If the empty one had been queued too, a single pop would
    // leave the queue alive and the check on the weak reference would fail.
    command->push([] {});
    engine::AutoreleasePool::getInstance()->clear();
    command->pop();
    EXPECT_EQ(alive.get(), nullptr);
    UIPopCommand* other = UIPopCommand::createWithTarget(nullptr);
    // The extra reference keeps the object valid after its last step has run, so that a second pop
    // can reach an empty queue.
    other->retain();
    other->push([] {});
    other->pop();
    other->pop();  // the queue is empty now: logged, nothing runs
    EXPECT_TRUE(log.contains("pop on an empty queue"));
    other->release();
}

TEST_F(ExtensionsTest, TipsDialogPopsUpAboveTheSceneAndItsOptionsCallBack) {
    engine::Node* below = engine::Node::create();
    scene->addChild(below, 10001);
    MTipsUI* tips = MTipsUI::popUp("TipsDemo");
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->getParent(), scene);
    EXPECT_EQ(tips->getLocalZOrder(), MTipsUI::kPopUpZOrder);
    EXPECT_NE(tips->getCCBAnimationManager(), nullptr);

    std::vector<int> pressed;
    tips->setOption1CallBack([&](engine::Ref*, engine::Control::EventType) { pressed.push_back(1); });
    tips->setOption3CallBack([&](engine::Ref*, engine::Control::EventType e) {
        EXPECT_EQ(e, engine::Control::EventType::TOUCH_UP_INSIDE);
        pressed.push_back(3);
    });
    // Option 2 has no callback; the fourth button's selector resolves to nothing.
    for (const engine::Vec2& at : {engine::Vec2(100, 100), engine::Vec2(300, 100), engine::Vec2(500, 100),
                                   engine::Vec2(300, 400)})
        touches()->tap(at);
    // Four taps give two entries: the buttons without a handler add nothing and don't disturb the
    // others.
    EXPECT_EQ(pressed, (std::vector<int>{1, 3}));
    tips->setOption1CallBack([&](engine::Ref*, engine::Control::EventType) { pressed.push_back(10); });
    touches()->tap(engine::Vec2(100, 100));
    EXPECT_EQ(pressed.back(), 10);
}

// Two ways to fail, both ending in null: a file whose root is not a MTipsUI, which is logged as
// such, and a name without a file.
TEST_F(ExtensionsTest, TipsDialogFromAFileOfAnotherRootIsRefused) {
    engine::LogCapture log;
    EXPECT_EQ(MTipsUI::popUp("MHomeLayer"), nullptr);
    EXPECT_TRUE(log.contains("no MTipsUI"));
    EXPECT_EQ(MTipsUI::popUp("NoSuchTips"), nullptr);
}

}  // namespace
