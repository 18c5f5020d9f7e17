// Screens read by name: their class, bound members and selectors, the play
// operations and the random rotation.
#include <functional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "ScreensFixture.h"
#include "ccb/QCoreLayer.h"
#include "components/HomeUI/MTopbar.h"
#include "engine/2d/Sprite.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchInjector.h"
#include "engine/ui/ControlButton.h"

namespace {

using uiscreens_test::ScreensFixture;

// Loads screens by name, mostly into the running scene, and checks what they offer: their class,
// members found by name and type, tap handlers and touch claims. The later tests drive timelines
// in stepped time, so a check reads the running sequence, visibility or callback count at a chosen
// moment. The scene's reference is what keeps a shown screen alive, so tests that remove a screen
// and still use it retain it first. Failed loads and lookups are also checked through captured log
// lines.
class ScreenBaseTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // The injector is one shared instance, so touch state from an earlier test has to be
        // dropped before this one taps.
        engine::TouchInjector::resetForTest();
        scene = runningScene();
    }
    // Returns the screen already added to the scene, or null with nothing added when the load
    // failed. Callers assert on the result before using it.
    QCoreLayer* show(const std::string& name) {
        QCoreLayer* screen = QCoreLayer::Layer(name);
        if (screen) scene->addChild(screen);
        return screen;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(ScreenBaseTest, ScreenLoadsAsItsRegisteredClassAndBindsItsMembers) {
    // Capture starts before the load, so the check for an empty log further down covers reading
    // the file as well as the lookups.
    engine::LogCapture log;
    QCoreLayer* screen = show("MTopbar");
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(dynamic_cast<MTopbar*>(screen), nullptr);
    EXPECT_EQ(screen->getFileName(), "MTopbar");

    // Two nodes under one name: the first keeps it.
    auto* lives = screen->getCcbVarByName<engine::Node>("lbl_lives");
    ASSERT_NE(lives, nullptr);
    // The tag tells the two nodes of the same name apart.
    EXPECT_EQ(lives->getTag(), 1);
    auto* coin = screen->getCcbVarByName<engine::Sprite>("spr_coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(screen->getCcbVariableNameByNode(coin), "spr_coin");
    EXPECT_EQ(screen->getCcbVariableNameByNode(screen), "");
    // The second node named lbl_lives was passed over without a log line, and successful lookups
    // write none either.
    EXPECT_TRUE(log.lines().empty());

    struct Miss {
        const char* name;
        const char* logged;
    };
    for (const Miss& m :
         {Miss{"nosuch", "ccb无这个变量nosuch"}, Miss{"ownerOnly", "ccb无这个变量ownerOnly"}}) {
        SCOPED_TRACE(m.name);
        // Cleared for each name, so the text found below comes from this lookup and not from the
        // one before.
        log.clear();
        EXPECT_EQ(screen->getCcbVarByName<engine::Node>(m.name), nullptr);
        EXPECT_TRUE(log.contains(m.logged));
    }
    // The wrong type answers none, never a cast of the wrong kind.
    log.clear();
    // The same name answered a node above. Asked for as a sprite it gives null, and the miss is
    // logged under its name.
    EXPECT_EQ(screen->getCcbVarByName<engine::Sprite>("lbl_lives"), nullptr);
    EXPECT_TRUE(log.contains("lbl_lives"));
}

TEST_F(ScreenBaseTest, FileNamedAfterAnUnregisteredRootClassGivesAPlainScreen) {
    QCoreLayer* panel = show("PlainPanel");
    ASSERT_NE(panel, nullptr);
    // typeid compares the exact class; a dynamic_cast would also pass for a class derived from
    // QCoreLayer.
    EXPECT_EQ(typeid(*panel), typeid(QCoreLayer));
    EXPECT_NE(panel->getCcbVarByName<engine::Sprite>("spr_bg"), nullptr);
    EXPECT_FLOAT_EQ(panel->getAnimTime("show"), 0.5f);
    // An unknown sequence has a length of zero, so a caller cannot tell it from an empty one by
    // time alone; the lookup by name below gives null.
    EXPECT_FLOAT_EQ(panel->getAnimTime("nosuch"), 0.f);
    EXPECT_NE(panel->getCCBSequenceByName("show"), nullptr);
    EXPECT_EQ(panel->getCCBSequenceByName("nosuch"), nullptr);
}

TEST_F(ScreenBaseTest, UnreadableFilesGiveNoScreen) {
    struct Case {
        const char* file;
        const char* logged;
    };
    const Case cases[] = {
        {"NoSuchScreen", "NoSuchScreen"}, {"Spinner", "no screen"},  // its root is a plain node
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new capture for each row keeps the message of one file from satisfying the check of
        // the next.
        engine::LogCapture log;
        EXPECT_EQ(QCoreLayer::Layer(c.file), nullptr);
        EXPECT_TRUE(log.contains(c.logged));
    }
}

TEST_F(ScreenBaseTest, AMissingFileGivesNoScreenByEveryEntryAndLeavesNothingBehind) {
    struct Case {
        const char* logged;
        std::function<QCoreLayer*()> read;
    };
    // The overloads log the name in different forms: the plain one as given, the one with a size
    // with .zuvream added, the one with a loader map with .ccbi added.
    const Case cases[] = {
        {"NoSuchScreen", [] { return QCoreLayer::Layer("NoSuchScreen"); }},
        {"NoSuchScreen.zuvream", [] { return QCoreLayer::Layer("NoSuchScreen", engine::Size(10, 10)); }},
        {"NoSuchScreen.ccbi", [] { return QCoreLayer::Layer("NoSuchScreen", QCoreLayer::LoaderMap{}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // The second round expects the line again under its new capture. The limit of one line per
        // name, tested below, holds within one capture.
        for (int round = 0; round < 2; ++round) {
            engine::LogCapture log;
            // Objects made by a failed load would wait in this pool until the frame ends, so an
            // unchanged size shows that none were autoreleased.
            const size_t pending = engine::AutoreleasePool::getInstance()->size();
            EXPECT_EQ(c.read(), nullptr);
            EXPECT_EQ(engine::AutoreleasePool::getInstance()->size(), pending) << "no reader or library is made";
            // Stops the test here on a wrong count, because the next check indexes the first line.
            ASSERT_EQ(log.lines().size(), 1u) << round;
            EXPECT_NE(log.lines()[0].find(std::string("QCoreLayer: UI file ") + c.logged + " gave no screen"),
                      std::string::npos)
                << log.lines()[0];
        }
    }
}

TEST_F(ScreenBaseTest, AFileThatGivesNoScreenIsLoggedOncePerName) {
    engine::LogCapture log;
    // Asked for once per bubble, say: a missing file, and one whose root is no screen.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(QCoreLayer::Layer("NoSuchGlow"), nullptr);
        EXPECT_EQ(QCoreLayer::Layer("NoSuchScreen"), nullptr);
    }
    size_t glow = 0, screen = 0;
    for (const std::string& line : log.lines()) {
        // The comparison adds 0 or 1. Ten calls over two names must leave two lines, and the total
        // checked below rules out lines with other wording.
        glow += line == "QCoreLayer: UI file NoSuchGlow gave no screen";
        screen += line == "QCoreLayer: UI file NoSuchScreen gave no screen";
    }
    EXPECT_EQ(glow, 1u);
    EXPECT_EQ(screen, 1u);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(ScreenBaseTest, MemberBindingKeepsFirstNamesAndRefusesOtherTargets) {
    QCoreLayer* screen = QCoreLayer::create();
    engine::Node* node = engine::Node::create();
    engine::Node* other = engine::Node::create();
    // One node may be bound under two names. Both names find it, while the reverse lookup answers
    // the first, here a.
    EXPECT_TRUE(screen->onAssignZUVMemberVariable(screen, "a", node));
    EXPECT_TRUE(screen->onAssignZUVMemberVariable(screen, "b", node));
    // True does not mean rebound: a still finds the first node. The name passes to a new node only
    // once the old one is gone, as the node lifetime tests show.
    EXPECT_TRUE(screen->onAssignZUVMemberVariable(screen, "a", other));
    EXPECT_EQ(screen->getCcbVariableNameByNode(node), "a");
    EXPECT_EQ(screen->getCcbVarByName<engine::Node>("a"), node);
    EXPECT_EQ(screen->getCcbVarByName<engine::Node>("b"), node);
    // Refused because the target is not the screen itself; the next call is refused because a
    // screen cannot be its own member.
    EXPECT_FALSE(screen->onAssignZUVMemberVariable(other, "c", node));
    EXPECT_FALSE(screen->onAssignZUVMemberVariable(screen, "c", screen));
    EXPECT_FALSE(screen->onAssignZUVMemberVariable(screen, "", node));
}

TEST_F(ScreenBaseTest, ButtonSelectorAndBoundHandlersFireOnTap) {
    QCoreLayer* screen = show("MTopbar");
    ASSERT_NE(screen, nullptr);
    auto* button = screen->getCcbVarByName<engine::ControlButton>("btn_settings");
    ASSERT_NE(button, nullptr);
    std::vector<engine::Ref*> clicks;
    // Assigned after the file was loaded, so the screen has to read this field when the tap
    // arrives, not while binding the control.
    screen->buttonClickCallBack = [&clicks](engine::Ref* sender) { clicks.push_back(sender); };
    engine::TouchInjector::getInstance()->tap(engine::Vec2(580, 60));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], button);

    // A tap outside the control fires nothing.
    engine::TouchInjector::getInstance()->tap(engine::Vec2(100, 60));
    EXPECT_EQ(clicks.size(), 1u);

    engine::LogCapture log;
    // With no such member there is no control to bind, so the call only logs the name.
    screen->bindControlSelector(screen, "nosuch", nullptr);
    EXPECT_TRUE(log.contains("ccb无这个变量nosuch"));
}

TEST_F(ScreenBaseTest, TouchesInsideTheScreenAreClaimed) {
    QCoreLayer* panel = show("PlainPanel");
    ASSERT_NE(panel, nullptr);
    panel->setPosition(engine::Vec2(100, 100));
    int began = 0;
    panel->touchBeganCallBack = [&began] { ++began; };
    struct Case {
        engine::Vec2 point;
        bool claimed;
    };
    // With the panel at (100, 100), x = 99 falls just short of the area and y = 301 just past it,
    // while (399, 299) is still inside, as for a panel of 300 by 200.
    for (const Case& c :
         {Case{{150, 150}, true}, Case{{399, 299}, true}, Case{{99, 150}, false}, Case{{150, 301}, false}}) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        engine::Touch touch;
        touch.setTouchInfo(0, c.point);
        EXPECT_EQ(panel->onTouchBegan(&touch, nullptr), c.claimed);
    }
    // The callback runs for the two claimed touches and not for the two refused ones.
    EXPECT_EQ(began, 2);
}

TEST_F(ScreenBaseTest, PlayWithRemovalTakesTheScreenAwayBeforeItsCallback) {
    QCoreLayer* screen = show("TimelineDemo");
    ASSERT_NE(screen, nullptr);
    // Playing with removal drops the scene's reference. This one keeps the pointer usable in the
    // callback and in the checks until the release at the end.
    screen->retain();
    // The parent is recorded inside the callback, because afterwards it is gone whichever of the
    // two came first.
    std::vector<bool> parentWhenCalled;
    screen->playAnim(
        "out", [&] { parentWhenCalled.push_back(screen->getParent() != nullptr); }, true);
    EXPECT_TRUE(screen->isVisible());
    stepSeconds(1.f);
    EXPECT_EQ(parentWhenCalled, std::vector<bool>{false});
    EXPECT_EQ(screen->getParent(), nullptr);
    screen->release();
}

TEST_F(ScreenBaseTest, DelayedPlayWaitsHiddenThenShows) {
    QCoreLayer* screen = show("TimelineDemo");
    ASSERT_NE(screen, nullptr);
    int ended = 0;
    // Counts a call only if the node handed over is the screen itself.
    screen->playAnimN(
        "out", [&](engine::Node* node) { ended += node == screen; }, 0.5f, false);
    // Hidden by the call itself, before any frame has stepped.
    EXPECT_FALSE(screen->isVisible());
    stepSeconds(0.25f);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(screen->getRunningSequenceName(), "");
    // Brings the total to 0.5 s, the whole delay, at which point the screen is shown and the
    // sequence starts together.
    stepSeconds(0.25f);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->getRunningSequenceName(), "out");
    stepSeconds(1.f);
    EXPECT_EQ(ended, 1);
}

TEST_F(ScreenBaseTest, ANewPlayCancelsTheStartDelayOfTheOneItReplaces) {
    struct Case {
        const char* what;
        float secondDelay;
    };
    for (const Case& c : {Case{"delayed after delayed", 1.f}, Case{"at once after delayed", 0.f}}) {
        SCOPED_TRACE(c.what);
        QCoreLayer* screen = show("TimelineDemo");
        ASSERT_NE(screen, nullptr);
        screen->playAnim("out", nullptr, false, 0.25f, false);
        // Replaces the pending play before its 0.25 s are up, once with a longer delay and once
        // with none.
        screen->playAnim("idle1", nullptr, false, c.secondDelay, false);
        stepSeconds(0.2f);
        // At 0.25 s the first delay would have shown the screen and (re)started idle1.
        stepSeconds(0.1f);
        if (c.secondDelay > 0.f) {
            EXPECT_FALSE(screen->isVisible());
            EXPECT_EQ(screen->getRunningSequenceName(), "");
            // 0.2 + 0.1 + 0.75 = 1.05 s, just past the second delay of 1 s and well within the 0.5
            // s that idle1 then runs.
            stepSeconds(0.75f);
            EXPECT_TRUE(screen->isVisible());
            EXPECT_EQ(screen->getRunningSequenceName(), "idle1");
        } else {
            // idle1 lasts 0.5 s from the start; a restart at 0.25 s would still run it.
            stepSeconds(0.25f);
            // Read at 0.2 + 0.1 + 0.25 = 0.55 s: past the end of a run begun at 0, but before 0.75
            // s, where a run restarted at 0.25 s would end.
            EXPECT_EQ(screen->getRunningSequenceName(), "");
        }
        screen->removeFromParent();
    }
}

TEST_F(ScreenBaseTest, TimelineCallbackMayDropTheLastHolderOfTheScreen) {
    QCoreLayer* screen = show("TimelineDemo");
    ASSERT_NE(screen, nullptr);
    std::vector<int> counts;
    screen->callFuncCallBack = [&counts](engine::Node* sender, int remaining) {
        counts.push_back(remaining);
        // Removes the screen from inside its own timeline callback. The test holds no reference,
        // so the code that made the call must cope with losing the screen.
        sender->removeFromParent();
    };
    screen->playAnim("in");
    stepSeconds(2.f);
    // One entry means the callback ran once and not again after the removal. From here on the
    // screen pointer must not be used, so the checks read only the list and the scene.
    EXPECT_EQ(counts, std::vector<int>{3});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ScreenBaseTest, CompletionOfAnotherSequenceCallsNothing) {
    QCoreLayer* screen = show("TimelineDemo");
    ASSERT_NE(screen, nullptr);
    int ended = 0;
    screen->playAnim("out", [&] { ++ended; });
    // Started on the manager directly, which leaves the callback given for out in place. The end
    // of idle1 must not be taken for the end of out.
    screen->getCCBAnimationManager()->runAnimationsForSequenceNamed("idle1");
    stepSeconds(1.f);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(screen->getCCBAnimationManager()->getLastCompletedSequenceName(), "idle1");
}

TEST_F(ScreenBaseTest, MissingSequenceNameIsLoggedAndNothingPlays) {
    QCoreLayer* screen = show("TimelineDemo");
    ASSERT_NE(screen, nullptr);
    engine::LogCapture log;
    int ended = 0;
    screen->playAnim("nosuch", [&] { ++ended; });
    stepSeconds(1.f);
    EXPECT_TRUE(log.contains("nosuch"));
    EXPECT_EQ(ended, 0);
    // A play that finds no sequence leaves the screen shown, unlike a delayed play, which hides it
    // first.
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(ScreenBaseTest, RandomRotationRunsOverTheNumberedFamilyForEver) {
    QCoreLayer* screen = show("TimelineDemo");
    ASSERT_NE(screen, nullptr);
    int picks = 0;
    screen->playAnimInRange("idle", [&] { ++picks; });
    // The callback reports a pick, not an ending, so the first call comes before any time has
    // passed.
    EXPECT_EQ(picks, 1);
    std::set<std::string> played{screen->getRunningSequenceName()};
    for (int turn = 0; turn < 12; ++turn) {
        // Each idle sequence lasts 0.5 s, so each step ends one and picks the next: 1 + 12 = 13
        // picks in all.
        stepSeconds(0.5f);
        played.insert(screen->getRunningSequenceName());
    }
    EXPECT_EQ(picks, 13);
    // Comparing whole sets also fails if a sequence outside the numbered family was played.
    EXPECT_EQ(played, (std::set<std::string>{"idle1", "idle2", "idle3"}));

    // A new play ends the rotation.
    screen->playAnim("out");
    stepSeconds(1.f);
    EXPECT_EQ(picks, 13);
    EXPECT_EQ(screen->getRunningSequenceName(), "");
}

TEST_F(ScreenBaseTest, WeightedRotationPicksByWeightAndSurvivesAMissingNumber) {
    QCoreLayer* screen = show("TimelineDemo");
    ASSERT_NE(screen, nullptr);
    // All the weight lies on the first number, which makes the random pick predictable.
    std::vector<int> onlyFirst{1, 0, 0};
    screen->playAnimInRangeWithArray("idle", onlyFirst);
    for (int turn = 0; turn < 6; ++turn) {
        EXPECT_EQ(screen->getRunningSequenceName(), "idle1");
        stepSeconds(0.5f);
    }

    // Two weights for three sequences ask for number 0, which the file lacks.
    engine::LogCapture log;
    std::vector<int> tooFew{1, 1};
    screen->playAnimInRangeWithArray("idle", tooFew);
    // The missing number is logged within the play call itself, before any frame steps.
    EXPECT_TRUE(log.contains("idle0"));
    EXPECT_EQ(screen->getRunningSequenceName(), "");
    stepSeconds(1.f);
    EXPECT_EQ(screen->getRunningSequenceName(), "");
}

TEST_F(ScreenBaseTest, RotationOverNamesAndOverNothing) {
    QCoreLayer* screen = show("TimelineDemo");
    ASSERT_NE(screen, nullptr);
    // With a single name each pick repeats it, so the rotation can be checked without depending on
    // chance.
    std::vector<std::string> names{"idle2"};
    screen->playAnimInRangeWithArray(names);
    for (int turn = 0; turn < 3; ++turn) {
        EXPECT_EQ(screen->getRunningSequenceName(), "idle2");
        stepSeconds(0.5f);
    }
    std::vector<std::string> none;
    screen->playAnimInRangeWithArray(none);
    // Half a second is one turn of idle2, so a turn left over from before has ended by the check,
    // and a rotation still alive would have picked again.
    stepSeconds(0.5f);
    EXPECT_EQ(screen->getRunningSequenceName(), "");

    engine::LogCapture log;
    screen->playAnimInRange("nomatch");
    EXPECT_TRUE(log.contains("nomatch"));
    EXPECT_EQ(screen->getRunningSequenceName(), "");
}

TEST_F(ScreenBaseTest, ResetAutoReplaysTheAutoPlaySequenceOnEveryEntry) {
    for (bool resetAuto : {true, false}) {
        SCOPED_TRACE(resetAuto ? "reset auto" : "plain");
        QCoreLayer* bar = QCoreLayer::Layer("MTopbar");
        ASSERT_NE(bar, nullptr);
        // The bar is taken out and added again; without this reference the first removal could
        // delete it.
        bar->retain();
        bar->setResetAuto(resetAuto);
        scene->addChild(bar);
        stepSeconds(0.5f);
        // Nothing here asked for in, so its completion shows that the file's own auto play ran on
        // the first entry, with either setting.
        EXPECT_EQ(bar->getCCBAnimationManager()->getLastCompletedSequenceName(), "in");
        EXPECT_EQ(bar->getRunningSequenceName(), "");
        bar->removeFromParentAndCleanup(true);
        scene->addChild(bar);
        // Read without stepping a frame, so the replay has to start while the bar is being added.
        EXPECT_EQ(bar->getRunningSequenceName(), resetAuto ? "in" : "");
        bar->removeFromParentAndCleanup(true);
        bar->release();
    }
}

TEST_F(ScreenBaseTest, CompletionReachesTheScreenOnlyInTheRunningScene) {
    QCoreLayer* screen = QCoreLayer::Layer("TimelineDemo");
    ASSERT_NE(screen, nullptr);
    scene->addChild(screen);
    EXPECT_EQ(screen->getCCBAnimationManager()->getDelegate(), screen);
    screen->retain();
    screen->removeFromParentAndCleanup(true);
    // Leaving the scene clears the delegate, so a timeline that ends afterwards has no screen to
    // report to.
    EXPECT_EQ(screen->getCCBAnimationManager()->getDelegate(), nullptr);
    screen->release();
}

}  // namespace
