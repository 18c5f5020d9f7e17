// Holders of nodes a screen's tree owns (the timeline manager's per-node
// tracks, the screen's bound members, the screen buttons) after the node was
// removed and deleted: frames step and the holder is used again, reading no
// freed memory (the sanitizer build checks that).
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "ccb/QCoreBtn.h"
#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreLayer.h"
#include "engine/events/TouchInjector.h"
#include "uifile/ZUVAnimationManager.h"

namespace {

using uiscreens_test::ScreensFixture;
using zuvream::AnimationCompleteType;

class NodeLifetimeTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        scene = runningScene();
        loadScreen();
    }
    // A fresh "TimelineDemo" screen in the running scene.
    void loadScreen() {
        screen = QCoreLayer::Layer("TimelineDemo");
        ASSERT_NE(screen, nullptr);
        scene->addChild(screen);
        manager = screen->getCCBAnimationManager();
        ASSERT_NE(manager, nullptr);
        box = screen->getCcbVarByName<engine::Node>("box");
        flag = screen->getCcbVarByName<engine::Node>("flag");
        ASSERT_NE(box, nullptr);
        ASSERT_NE(flag, nullptr);
    }
    // Takes the node out of the screen; the frame's pool drain deletes it.
    void removeAndDelete(engine::Node* node) {
        const size_t live = engine::Ref::liveObjectCount();
        node->removeFromParentAndCleanup(true);
        stepFrames(1);
        ASSERT_LT(engine::Ref::liveObjectCount(), live) << "the removed node is still alive";
    }

    engine::Scene* scene = nullptr;
    QCoreLayer* screen = nullptr;
    zuvream::ZUVAnimationManager* manager = nullptr;
    engine::Node* box = nullptr;
    engine::Node* flag = nullptr;
};

TEST_F(NodeLifetimeTest, TimelineUseAfterAnAnimatedChildWasRemoved) {
    // Each way the manager walks its animated nodes, after "box" went mid-run.
    struct Case {
        const char* what;
        void (*use)(zuvream::ZUVAnimationManager&);
    };
    const Case cases[] = {
        {"play a sequence", [](zuvream::ZUVAnimationManager& m) { m.runAnimationsForSequenceNamed("in"); }},
        {"reset every child",
         [](zuvream::ZUVAnimationManager& m) { m.resetAllChildrenAnimtion(0, 0.f, true); }},
        {"refresh the first frame",
         [](zuvream::ZUVAnimationManager& m) { m.refreshStatusOnFirstFream(1, 0.f); }},
        {"back to base values",
         [](zuvream::ZUVAnimationManager& m) { m.refreshStatusOnFirstFream(-1, 0.f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadScreen();
        manager->runAnimationsForSequenceNamed("in");
        stepFrames(10);
        removeAndDelete(box);
        c.use(*manager);
        stepFrames(3);
        // The surviving child is still driven.
        manager->runAnimationsForSequenceNamed("in");
        EXPECT_TRUE(flag->isVisible());
        EXPECT_EQ(manager->getNodeSequences(box), nullptr);
        screen->removeFromParentAndCleanup(true);
    }
}

TEST_F(NodeLifetimeTest, SequenceStillCompletesWithItsAnimatedChildrenGone) {
    std::vector<AnimationCompleteType> reports;
    manager->runAnimationsForSequenceNamedTweenDuration(
        "in", 0.f, [&reports](engine::Node*, AnimationCompleteType type) { reports.push_back(type); });
    removeAndDelete(box);
    removeAndDelete(flag);
    stepSeconds(2.f);
    EXPECT_EQ(reports, std::vector<AnimationCompleteType>{AnimationCompleteType::Completed});
    // A replay finds nothing left to animate and still runs its timer.
    manager->runAnimationsForSequenceNamed("out");
    EXPECT_EQ(manager->getRunningSequenceName(), "out");
}

TEST_F(NodeLifetimeTest, ManagerKeptPastItsRootSeesTheRootGone) {
    manager->retain();
    manager->runAnimationsForSequenceNamed("in");
    removeAndDelete(screen);
    EXPECT_EQ(manager->getRootNode(), nullptr);
    std::vector<AnimationCompleteType> reports;
    manager->runAnimationsForSequenceNamedTweenDuration(
        "in", 0.f, [&reports](engine::Node*, AnimationCompleteType type) { reports.push_back(type); });
    EXPECT_EQ(reports, std::vector<AnimationCompleteType>{AnimationCompleteType::Stopped});
    manager->updateSpeed(2.f);
    stepFrames(2);
    manager->release();
}

TEST_F(NodeLifetimeTest, BoundMemberRemovedAnswersNone) {
    engine::LogCapture log;
    removeAndDelete(box);
    EXPECT_EQ(screen->getCcbVarByName<engine::Node>("box"), nullptr);
    EXPECT_TRUE(log.contains("member box has been removed"));
    EXPECT_EQ(screen->getCcbVarByName<engine::Node>("flag"), flag);
    EXPECT_EQ(screen->getCcbVariableNameByNode(flag), "flag");
    // Binding the name again takes the new node.
    engine::Node* replacement = engine::Node::create();
    screen->addChild(replacement);
    EXPECT_TRUE(screen->onAssignZUVMemberVariable(screen, "box", replacement));
    EXPECT_EQ(screen->getCcbVarByName<engine::Node>("box"), replacement);
    EXPECT_EQ(screen->getCcbVariableNameByNode(replacement), "box");
    // Handing the managers on walks the members, the gone one included.
    removeAndDelete(replacement);
    screen->setAnimManager(nullptr);
    EXPECT_EQ(screen->getCCBAnimationManager(), nullptr);
}

TEST_F(NodeLifetimeTest, ScaleButtonWithItsControlRemovedIgnoresCalls) {
    auto* button = dynamic_cast<QCoreBtnScale*>(QCoreLayer::Layer("ShortcutDemo"));
    ASSERT_NE(button, nullptr);
    scene->addChild(button);
    QCoreButton* control = button->getQCoreButton();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->getScaleTarget(), button);
    removeAndDelete(control);
    EXPECT_EQ(button->getQCoreButton(), nullptr);
    button->setClickCallBack([](engine::Ref*, engine::Control::EventType) {});
    button->resetButton();
    button->setEnabled(false);
}

TEST_F(NodeLifetimeTest, ControlKeptPastItsScaleTargetZoomsNothing) {
    auto* button = dynamic_cast<QCoreBtnScale*>(QCoreLayer::Layer("ShortcutDemo"));
    ASSERT_NE(button, nullptr);
    QCoreButton* control = button->getQCoreButton();
    control->retain();
    scene->addChild(button);
    removeAndDelete(button);
    EXPECT_EQ(control->getScaleTarget(), nullptr);
    control->setHighlighted(true);
    control->setHighlighted(false);
    control->release();
}

}  // namespace
