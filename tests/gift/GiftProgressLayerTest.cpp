// The gift star and crown progress layers: a full bar opens the gift box of
// the layer's grade, and when that screen closes the count is spent (the first
// star collection needs 10, later ones 20; the crowns start over at 0) while
// other screens' listeners of the closing event keep hearing it. The count is
// spent in the box's opening write: a game ended while the box shows finds the
// box opened once and the count spent, or neither.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "components/Gift/GiftBoxLayer.h"
#include "components/Gift/GiftCrownLayer.h"
#include "components/Gift/GiftStarLayer.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/ui/Control.h"
#include "shop/ShopFixture.h"
#include "support/WriteKill.h"

namespace {

class GiftProgressLayerTest : public ShopFixture {
protected:
    // Gives null when the named file does not build a layer of the wanted type, so callers have to
    // check before use. On success the home screen holds the layer.
    template <class Layer>
    Layer* place(const char* file) {
        auto* layer = dynamic_cast<Layer*>(QCoreLayer::Layer(file));
        if (layer) home()->addChild(layer);
        return layer;
    }
    // A box that is closing can still be a child of the home screen. Skipping it keeps a wait for
    // the next box from ending on the old one.
    static GiftBoxLayer* shownBox() {
        for (engine::Node* child : home()->getChildren())
            if (auto* box = dynamic_cast<GiftBoxLayer*>(child); box && !box->isClosing()) return box;
        return nullptr;
    }
    // Waits for the gift box to hand its gifts out and presses its confirm button.
    static void takeTheBox() {
        ASSERT_TRUE(stepUntil([] { return shownBox() != nullptr; }, 5.f)) << "a gift box opened";
        GiftBoxLayer* box = shownBox();
        // The confirm button is pressed only after the gifts are handed out; the second stepped
        // afterwards gives the screen time to close and the progress layer time to hear of it.
        ASSERT_TRUE(stepUntil([box] { return box->isHandedOut(); }, 30.f));
        box->getCcbVarByName<engine::Control>("btn_ok")->sendActionsForControlEvents(
            engine::Control::EventType::TOUCH_UP_INSIDE);
        step(1.f);
    }
    // Fills the layer's bar and steps until its box shows.
    template <class Layer>
    Layer* openFullBox(const char* file) {
        // Returns the layer even if no box showed in time, so the caller has to look for the box
        // itself. There are no ASSERTs here because this runs in a forked child, whose test
        // failures the parent would not see.
        Layer* layer = place<Layer>(file);
        if (!layer) return nullptr;
        layer->setContent();
        layer->updateProgress(true, false);
        stepUntil([] { return shownBox() != nullptr; }, 5.f);
        return layer;
    }
    static void relaunch() {
        resetAppSingletons();
        engine::UserDefault::resetForTest();
        engine::FileUtils::getInstance()->removeStaleTemporaryFiles();
    }
    static std::string label(QCoreLayer* layer, const char* name) {
        auto* l = layer->getCcbVarByName<engine::Label>(name);
        return l ? l->getString() : "";
    }
};

// Follows one layer through two collections: 13 stars against a need of 10 leave 3, then 25
// against 20 leave 5.
TEST_F(GiftProgressLayerTest, TheFirstStarCollectionNeedsTenAndLaterOnesTwenty) {
    MPlayerData* profile = MPlayerData::getInstance();
    int heardElsewhere = 0;
    // Stands for another screen that listens to the same event. If the layer dropped every
    // listener of it after its own box, the count would stop at 1.
    auto* other = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "CustomEvent_DailyLoginOut", [&heardElsewhere](engine::EventCustom*) { ++heardElsewhere; });
    profile->setGiftStarNum(13);
    GiftStarLayer* layer = place<GiftStarLayer>("gift_star_progress");
    ASSERT_NE(layer, nullptr);
    layer->setContent();
    // The label stops at the total: 13 stars show as 10 of 10, and the surplus only appears once
    // the ten are spent.
    EXPECT_EQ(label(layer, "lbNum"), "10");
    EXPECT_EQ(label(layer, "lbTotal"), "10");
    EXPECT_TRUE(layer->isPercent100());
    EXPECT_FLOAT_EQ(layer->updateProgress(true, false), 0.2f);
    takeTheBox();
    EXPECT_EQ(profile->getGiftStarNum(), 3) << "the ten used are spent";
    EXPECT_FALSE(layer->isFirstCollection());
    EXPECT_FALSE(layer->isWaitingForBox());
    EXPECT_EQ(label(layer, "lbNum"), "3");
    EXPECT_EQ(heardElsewhere, 1) << "another screen's listener heard the close";

    // 19 would fill the first bar but not the later ones, so this tells the two needs apart.
    profile->setGiftStarNum(19);
    EXPECT_FALSE(layer->isPercent100()) << "twenty from now on";
    profile->setGiftStarNum(25);
    layer->updateProgress(true, false);
    takeTheBox();
    EXPECT_EQ(profile->getGiftStarNum(), 5);
    EXPECT_EQ(heardElsewhere, 2) << "and still hears the next one";
    // The listener holds a reference to a local variable, so it has to be gone before the test
    // returns and a later close calls it.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(other);
}

TEST_F(GiftProgressLayerTest, ACrownCollectionOpensAGradeThreeBoxAndStartsOverAtZero) {
    MPlayerData* profile = MPlayerData::getInstance();
    // 27 is above the 20 needed, so starting over at 0 can be told from spending 20, which would
    // leave 7.
    profile->setGiftCrownNum(27);
    GiftCrownLayer* layer = place<GiftCrownLayer>("gift_crown_progress");
    ASSERT_NE(layer, nullptr);
    layer->setContent();
    EXPECT_EQ(label(layer, "lbNum"), "20");
    layer->updateProgress(true, false);
    ASSERT_TRUE(stepUntil([] { return shownBox() != nullptr; }, 5.f));
    EXPECT_EQ(shownBox()->getGrade(), GiftBoxGrade_3);
    takeTheBox();
    EXPECT_EQ(profile->getGiftCrownNum(), 0);
    EXPECT_EQ(label(layer, "lbNum"), "0");
    EXPECT_FLOAT_EQ(layer->updateProgress(true, false), 0.f) << "an empty bar that shows 0 stays";
}

// The stored settings' write of the box's opening (the box counted in memory).
struct OpeningWrite {
    // A static, since the hook is a plain function pointer and can carry no state of its own.
    static write_kill::Stage& stage() {
        static write_kill::Stage s = write_kill::Stage::Renamed;
        return s;
    }
    static void hook(write_kill::Stage at, const std::string& target) {
        const std::string file = "UserDefault.xml";
        if (at != stage() || target.size() < file.size() ||
            target.compare(target.size() - file.size(), file.size(), file) != 0)
            return;
        // The count is 0 in the stored state each case starts from, so settings writes made before
        // the opening pass through. Unlike a countdown, this does not depend on how many of them
        // there are.
        if (GiftBoxModule::getInstance()->getGiftColNum() > 0) raise(SIGKILL);
    }
};

// The child dies before anyone confirms the box, so the count cannot have been spent by the
// screen's closing. Box and count must agree on disk: 13 stars with no box or 3 with one, 27
// crowns with no box or 0 with one.
TEST_F(GiftProgressLayerTest, AGameEndedWhileTheBoxOpensGivesOneBoxForOneCount) {
    using Stage = write_kill::Stage;
    const struct {
        const char* what;
        bool crown;
        bool atWrite;  // else killed once the box shows, no write pending
        Stage stage;
        bool opened;
    } cases[] = {
        {"stars: the opening's settings half written", false, true, Stage::TemporaryHalfWritten, false},
        {"stars: the opening's settings written, not renamed", false, true, Stage::BeforeRename, false},
        {"stars: the opening on disk", false, true, Stage::Renamed, true},
        {"stars: killed while the box shows", false, false, Stage::Renamed, true},
        {"crowns: the opening's settings half written", true, true, Stage::TemporaryHalfWritten, false},
        {"crowns: killed while the box shows", true, false, Stage::Renamed, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        relaunch();
        ASSERT_TRUE(launchToHomeScreen());
        // Without this key the layer is at its first collection again and needs 10 stars. At 20,
        // the 13 set below would not fill the bar and no box would open.
        engine::UserDefault::getInstance()->deleteValueForKey(GiftStarLayer::kFirstColKey);
        GiftBoxModule::getInstance()->setGiftColNum(0);
        MPlayerData::getInstance()->setGiftStarNum(13);
        MPlayerData::getInstance()->setGiftCrownNum(27);
        // Everything set above must be on disk before the fork, as the parent later reads its
        // results from the files and not from its own memory.
        engine::UserDefault::getInstance()->flush();
        const pid_t child = fork();
        if (child == 0) {
            if (c.atWrite) {
                OpeningWrite::stage() = c.stage;
                // Set after the fork, so the hook exists only in the child and the parent's own
                // writes go through.
                engine::FileUtils::setWriteStageHookForTest(&OpeningWrite::hook);
            }
            // The cast gives both branches of the conditional one common type, as the two layer
            // classes are unrelated pointer types to it.
            QCoreLayer* layer =
                c.crown ? static_cast<QCoreLayer*>(openFullBox<GiftCrownLayer>("gift_crown_progress"))
                        : openFullBox<GiftStarLayer>("gift_star_progress");
            // Kills only when a box really shows. A layer or box that failed to appear leads to
            // the normal exit instead, which the parent reports.
            if (layer && shownBox()) raise(SIGKILL);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child reached the kill point";
        relaunch();
        EXPECT_EQ(GiftBoxModule::getInstance()->getGiftColNum(), c.opened ? 1 : 0);
        if (c.crown) {
            EXPECT_EQ(MPlayerData::getInstance()->getGiftCrownNum(), c.opened ? 0 : 27);
        } else {
            EXPECT_EQ(MPlayerData::getInstance()->getGiftStarNum(), c.opened ? 3 : 13);
        }
        // The shared base class serves both layers here. The new layer reads the stored count: 3
        // of 20 stars or 0 crowns after an opening, 13 of 10 or 27 of 20 without one.
        auto* again = dynamic_cast<GiftProgressLayer*>(
            QCoreLayer::Layer(c.crown ? "gift_crown_progress" : "gift_star_progress"));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->isPercent100(), !c.opened) << "a full bar only when no box was opened";
    }
}

}  // namespace
