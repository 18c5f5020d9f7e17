// The picture card of a level that brings in a new bubble: its row of
// "guide_bubble.cfg" picks the picture and the text, the level's opening holds
// at the modal card until one of its buttons closes it, and a replay of the
// level shows no card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigMgr.h"
#include "GetText.h"
#include "LevelFlowFixture.h"
#include "ccb/QCoreLayer.h"
#include "components/Guide/MGuideBubble.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/renderer/Texture2D.h"

namespace {

// Rows by the level as the player counts it: level index 4 is row 5.
const char* const kTable =
    "id-int32,png_idx-int32,text_idx-int32,#rem note\n"
    "5,1,151,the first picture has its own file\n"
    "3,2,152,\n"
    "8,12,151,\n";

// Supplies its own card table and finds the card among the scene's children. Levels are given by
// index throughout, while the table's rows count from 1.
class PictureLessonTest : public LevelFlowFixture {
protected:
    // The order matters: the base class comes first, then the table is written and reloaded, and
    // only then is the game launched, so the flow meets the new rows from the start.
    void SetUp() override {
        LevelFlowFixture::SetUp();
        test_support::writeFreshFile(scratch() + MGuideBubble::kTableFile, kTable);
        ConfigMgr::getInstance()->reloadConfig(MGuideBubble::kTableFile);
        useLevels(std::vector<DrawnLevel>(10, DrawnLevel{1, 20, {" B B R R B B R R", "R R B B R R B B"}}));
        launch();
    }
    // Null when there is no scene yet or no card on it, so it can be polled while a level is
    // loading.
    static MGuideBubble* card() {
        if (!game()) return nullptr;
        for (engine::Node* child : game()->getChildren())
            if (auto* c = dynamic_cast<MGuideBubble*>(child)) return c;
        return nullptr;
    }
    // Half the content size is the middle in the node's own coordinates; the injector taps in
    // world coordinates.
    static engine::Vec2 middleOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
    }
    // Enters the level; the card once its step holds the opening, else none.
    static MGuideBubble* cardOf(int level) {
        // The first call in a test has no scene and starts the level up; later calls restart from
        // the running one. The wait ends at a card or at step 21, where the opening is over. A
        // timeout also returns null if no card is there.
        if (game()) {
            flow()->levelRestart(level);
        } else {
            flow()->levelStartup(level);
        }
        stepUntil([] { return card() || flow()->getTipsStep() >= 21; }, 20.f);
        return card();
    }
};

TEST_F(PictureLessonTest, TheRowOfTheLevelPicksPictureAndText) {
    struct Case {
        const char* what;
        int levelIndex;
        const char* picture;
        int text;  // 0: none
    };
    // The row is the index plus one: index 4 reads row 5 and gets picture 1, index 7 reads row 8
    // and gets picture 12. Index 3 looks for row 4, which does not exist; a lookup by the bare
    // index would wrongly find row 3.
    const Case cases[] = {
        {"png 1: its own file", 4, "big_teaching_1_1.png", 151},
        {"png 2: the formatted name", 2, "big_teaching_2.png", 152},
        {"png 12", 7, "big_teaching_12.png", 151},
        {"no row", 5, "", 0},
        {"the row of the index itself is not used", 3, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MGuideBubble::hasCard(c.levelIndex), c.text != 0);
        EXPECT_EQ(MGuideBubble::getGuidePngFile(c.levelIndex), c.picture);
        EXPECT_EQ(MGuideBubble::getGuideBubDesc(c.levelIndex),
                  c.text ? GetText::shared()->getStrByID(c.text) : "");
    }
}

TEST_F(PictureLessonTest, TheCardHoldsTheOpeningAndEitherButtonGoesOnOnce) {
    // A listener below every scene-graph listener: what reaches the level.
    int passed = 0;
    auto* below = engine::EventListenerTouchOneByOne::create();
    // Returning false leaves the touch unclaimed, so this listener counts touches without taking
    // them.
    below->onTouchBegan = [&passed](engine::Touch*, engine::Event*) {
        ++passed;
        return false;
    };
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // A listener with a fixed priority belongs to no node and would outlive the test, together
    // with its reference to the local counter. It is therefore removed by hand at the end.
    dispatcher->addEventListenerWithFixedPriority(below, 1);
    // Where the opening of a level without a card ends.
    ASSERT_EQ(cardOf(5), nullptr);
    // Measured on index 5, which has no row, so the test needs no fixed number for the last step.
    const int openingEnd = flow()->getTipsStep();
    for (const char* button : {"btn_ok", "btn_close"}) {
        SCOPED_TRACE(button);
        // The second round restarts the same level, so each button closes a card of its own.
        MGuideBubble* shown = cardOf(4);
        ASSERT_NE(shown, nullptr);
        engine::WeakRef<MGuideBubble> ref(shown);
        EXPECT_EQ(shown->getLocalZOrder(), 10002) << "in the prompt layer";
        EXPECT_EQ(flow()->getTipsStep(), 13);
        QCoreLayer* screen = shown->getCardScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getRunningSequenceName(), "open");
        auto* picture = screen->getCcbVarByName<engine::Sprite>("sp_teach");
        ASSERT_NE(picture->getTexture(), nullptr);
        // Only the file name is looked for, since the path may carry a folder in front.
        EXPECT_NE(picture->getTexture()->getPath().find("big_teaching_1_1.png"), std::string::npos);
        for (const char* label : {"lbl_desc_0", "lbl_desc_1"})
            EXPECT_EQ(screen->getCcbVarByName<engine::Label>(label)->getString(),
                      GetText::shared()->getStrByID(151));
        // Touches on the board and the shooter stop at the card.
        const int before = passed;
        // One tap on the shooter and one on the board. The two seconds after them give a touch
        // that slipped through, or an opening that went on by itself, time to show.
        engine::TouchInjector::getInstance()->tap(shooter()->getShooterUI()->getShootBubbleWorldPos());
        engine::TouchInjector::getInstance()->tap(engine::Vec2(320.f, 900.f));
        step(2.f);
        EXPECT_EQ(passed, before);
        EXPECT_EQ(flow()->getTipsStep(), 13) << "the card holds the opening";
        engine::TouchInjector::getInstance()->tap(middleOf(screen->getCcbVarByName<engine::Node>(button)));
        EXPECT_FALSE(ref.get()) << "removed at once";
        ASSERT_TRUE(stepUntil([] { return flow()->getTipsStep() >= 21; }, 10.f));
        // The extra second lets a second continuation show itself: the step would then differ from
        // that of the level without a card.
        step(1.f);
        EXPECT_EQ(flow()->getTipsStep(), openingEnd) << "the sequence went on once";
    }
    dispatcher->removeEventListener(below);
}

TEST_F(PictureLessonTest, CloseRunsTheCallbackOnceBeforeTheCardLeaves) {
    ASSERT_TRUE(enterLevel(5));
    MGuideBubble* shown = MGuideBubble::create();
    ASSERT_NE(shown, nullptr);
    engine::WeakRef<MGuideBubble> ref(shown);
    int closed = 0;
    bool onSceneAtCallback = false;
    // The callback looks at the card through the weak reference: it must still exist and still
    // have a parent, so the callback runs before the removal.
    shown->show(4, [&] {
        ++closed;
        onSceneAtCallback = ref.get() && ref.get()->getParent();
    });
    // The first click takes the card off the scene. The extra reference keeps the object alive for
    // the second click and for the parent check.
    shown->retain();
    shown->onClickOK();
    shown->onClickOK();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(onSceneAtCallback);
    EXPECT_EQ(shown->getParent(), nullptr);
    shown->release();
}

TEST_F(PictureLessonTest, AReplayOfTheLevelShowsNoCard) {
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    recorder->setScreenRecordState(ScreenRecordState_Record);
    MGuideBubble* shown = cardOf(4);
    ASSERT_NE(shown, nullptr) << "the recorded play shows it";
    shown->close();
    ASSERT_TRUE(stepUntil([] { return flow()->getTipsStep() >= 21; }, 10.f));
    ASSERT_TRUE(stepUntil([] { return shooter()->isShooterReady(); }, 5.f));
    // One shot gives the recording something to play back. The shooter must be ready first, as it
    // is waited for above.
    shootAt(shooter()->getShooterUI()->getShootBubbleWorldPos() + engine::Vec2(40.f, 400.f));
    step(3.f);
    // The level is not played to its end; the record is closed by hand as a win, and its text is
    // read only after that.
    recorder->levelEnd(RecordLevelData{1, 1, 0, 0, 1, 0, 0, LevelRecordResult_Win});
    const std::string text = recorder->getLastRecordText();
    ASSERT_FALSE(text.empty());

    // The recorder is switched to playing and given the text before the level starts, so that the
    // opening already runs as a replay.
    recorder->setScreenRecordState(ScreenRecordState_Play);
    ASSERT_TRUE(recorder->parseScreenRecordData(text));
    flow()->levelStartup(4);
    bool cardSeen = false;
    ASSERT_TRUE(stepUntil(
        [&cardSeen, recorder] {
            // Asked again at each poll and remembered, so a card that showed only briefly would
            // still be caught. The replay's hand marks the end of the wait.
            cardSeen = cardSeen || card();
            return recorder->getReplayHand() != nullptr;
        },
        20.f))
        << "the replay reached the end of the opening";
    EXPECT_FALSE(cardSeen);
    // The recorder is a singleton, so it is switched off for the tests that follow.
    recorder->setScreenRecordState(ScreenRecordState_Off);
}

}  // namespace
