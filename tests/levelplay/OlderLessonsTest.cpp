// The older aiming and bank-shot lessons ("Level01", "Level02"), which no flow
// creates, put on a running level's scene: the first touch ends the panel and
// runs the finish callback once; the aiming lesson fades out after a drag or at
// the level's end and reports the shots taken; the bank-shot lesson's finger
// turns after the first shot and the lesson leaves after the second. Shots are
// the shooter's event: a real one would end the small drawn level.
#include <gtest/gtest.h>

#include <vector>

#include "GetText.h"
#include "LevelFlowFixture.h"
#include "common/support/CustomEvents.h"
#include "components/Guide/GuideAimline.h"
#include "components/Guide/GuideBounce.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "engine/2d/Label.h"
#include "engine/ui/Control.h"

namespace {

// Drives a lesson through two inputs, injected touches and custom events, and reads the results
// from the callback counter, the panel and the statistics. A lesson removes itself, so the tests
// hold it by WeakRef and use the raw panel and finger pointers only while it still stands.
class OlderLessonsTest : public LevelFlowFixture {
protected:
    // A level without a lesson of its own, in play.
    void playLevel() {
        useLevels(std::vector<DrawnLevel>(6, DrawnLevel{1, 20, {" B B R R B B R R", "R R B B R R B B"}}));
        launch();
        // ASSERT_TRUE may stand only in a function that returns void, so this helper hands nothing
        // back.
        ASSERT_TRUE(enterLevel(5));
    }
    // The callback writes through a reference, so the caller's counter must outlive the lesson. It
    // is set before addChild, so it is in place when the lesson enters the scene. Nothing is
    // retained for the caller: the returned pointer is good only while the scene holds the lesson.
    template <class Lesson>
    Lesson* putOnScene(int& finished) {
        Lesson* lesson = Lesson::create();
        lesson->setCallbackOnGuideFinished([&finished] { ++finished; });
        game()->addChild(lesson, 2000);
        return lesson;
    }
    static std::string text(QCoreLayer* panel, const char* name) {
        auto* label = panel->getCcbVarByName<engine::Label>(name);
        return label ? label->getString() : "<none>";
    }
    // Listeners run before this call returns, which is why the tests can check the shot count or
    // the finishing state on the next line.
    static void dispatch(const char* event) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event);
    }
    static constexpr engine::Vec2 kFinger{320.f, 600.f};
};

TEST_F(OlderLessonsTest, TheAimingPanelEndsAtTheFirstTouchAndTheLessonAfterAnEightyPointDrag) {
    playLevel();
    int finished = 0;
    engine::WeakRef<GuideAimline> lesson(putOnScene<GuideAimline>(finished));
    QCoreLayer* panel = lesson->getPanel();
    ASSERT_NE(panel, nullptr) << "its UI file " << GuideAimline::kFileName;
    EXPECT_EQ(text(panel, "lb1"), GetText::shared()->getStr("1116"));
    EXPECT_EQ(text(panel, "lb2"), GetText::shared()->getStr("1116"));
    auto* mask = panel->getCcbVarByName<engine::Control>("btn_mask");
    ASSERT_NE(mask, nullptr);
    EXPECT_FALSE(mask->isEnabled());

    engine::TouchInjector* touches = engine::TouchInjector::getInstance();
    touches->touchBegan(1, kFinger);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(panel->getRunningSequenceName(), "out");
    // Cancelled, not released: a shot here would end the drawn level.
    touches->touchCancelled(1, kFinger);
    // No ball is fired: the lesson counts the event alone. This is the single shot that the
    // statistics report as 1 when the lesson leaves.
    dispatch(CustomEvents::kShoot);
    EXPECT_EQ(lesson->getShots(), 1) << "the shooter's shots while it stands";
    EXPECT_FALSE(lesson->isFinishing()) << "a touch without a drag";

    // Both moves are offsets from where touch 2 began. At 79 points the lesson stays and at 80 it
    // starts to finish, so the limit itself already counts as a drag.
    touches->touchBegan(2, kFinger);
    touches->touchMoved(2, kFinger + engine::Vec2(0.f, 79.f));
    EXPECT_FALSE(lesson->isFinishing()) << "79 points";
    touches->touchMoved(2, kFinger + engine::Vec2(0.f, 80.f));
    EXPECT_TRUE(lesson->isFinishing());
    EXPECT_EQ(finished, 1) << "the callback runs once";
    // The wait and the fade take 0.3 + 0.3 = 0.6 s. At 0.5 s the fade is under way, so the opacity
    // has dropped but the lesson is still there; the next 0.2 s make 0.7 s and pass its end.
    step(0.5f);
    ASSERT_TRUE(lesson.get()) << "it waits 0.3 s, then fades over 0.3 s";
    EXPECT_LT(panel->getOpacity(), 255);
    step(0.2f);
    EXPECT_FALSE(lesson.get());
    EXPECT_EQ(GTUserCustomIntDicMgr::getInstance()->getGuideAimlineCloseAfterShoot(), 1)
        << "reported as it leaves";
    touches->touchCancelled(2, kFinger + engine::Vec2(0.f, 80.f));
}

TEST_F(OlderLessonsTest, TheAimingLessonFadesOutAtTheLevelsEndAndItsCallbackRunsOnce) {
    playLevel();
    int finished = 0;
    engine::WeakRef<GuideAimline> lesson(putOnScene<GuideAimline>(finished));
    // The handler is called directly and without a sender, so it must work with a null one. The
    // real touch that follows has to leave the counter at 1.
    lesson->onMaskClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(finished, 1) << "the unbound mask handler takes the first touch's steps";
    engine::TouchInjector::getInstance()->touchBegan(1, kFinger);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(lesson->isFinishing());
    // The second way out: no drag has happened here, and the event alone starts the same 0.6 s
    // wait and fade.
    dispatch(CustomEvents::kGameOverSaveProgressBefore);
    EXPECT_TRUE(lesson->isFinishing());
    step(0.7f);
    EXPECT_FALSE(lesson.get());
    // No shot event was sent in this test, so the count is 0.
    EXPECT_EQ(GTUserCustomIntDicMgr::getInstance()->getGuideAimlineCloseAfterShoot(), 0);
    engine::TouchInjector::getInstance()->touchCancelled(1, kFinger);
}

TEST_F(OlderLessonsTest, TheBankShotPanelEndsAtTheFirstTouchAndTheLessonAfterTheSecondShot) {
    playLevel();
    int finished = 0;
    engine::WeakRef<GuideBounce> lesson(putOnScene<GuideBounce>(finished));
    QCoreLayer* panel = lesson->getPanel();
    ASSERT_NE(panel, nullptr) << "its UI file " << GuideBounce::kFileName;
    EXPECT_EQ(text(panel, "lb1"), GetText::shared()->getStr("1118"));
    engine::Node* finger = lesson->getFinger();
    ASSERT_NE(finger, nullptr);
    // The finger's position is relative to its holder, so it is turned into world coordinates
    // before it is compared with the shooter's origin.
    const engine::Vec2 fingerAt = finger->getParent()->convertToWorldSpace(finger->getPosition());
    EXPECT_NEAR(fingerAt.x, GameCenterController::Origin.x, 0.01f);
    EXPECT_NEAR(fingerAt.y, GameCenterController::Origin.y, 0.01f);
    engine::Node* textNode = panel->getCcbVarByName<engine::Node>("node_anim");
    ASSERT_NE(textNode, nullptr);

    engine::TouchInjector* touches = engine::TouchInjector::getInstance();
    // The second round shows that a later touch does not run the callback again. The closing
    // sequence is checked in the first round only.
    for (int touch = 0; touch < 2; ++touch) {
        // Cancelled, not released: a shot here would end the drawn level.
        touches->touchBegan(1, kFinger);
        touches->touchCancelled(1, kFinger);
        EXPECT_EQ(finished, 1) << "the first touch alone runs the callback";
        if (touch == 0) EXPECT_EQ(panel->getRunningSequenceName(), "out");
    }
    dispatch(CustomEvents::kShoot);
    // The test below finds the finger unturned 0.35 s after the shot and turned at 1.45 s, so 1.5
    // s is enough.
    step(1.5f);
    EXPECT_EQ(finger->getScaleX(), -1.f) << "turned to the other wall after the first shot";
    ASSERT_TRUE(lesson.get());
    dispatch(CustomEvents::kShoot);
    step(0.35f);
    EXPECT_FALSE(lesson.get()) << "it leaves after the second shot";
}

TEST_F(OlderLessonsTest, EachOfTheFirstTwoShotsBringsTheBankShotTextBack) {
    playLevel();
    int finished = 0;
    engine::WeakRef<GuideBounce> lesson(putOnScene<GuideBounce>(finished));
    engine::Node* textNode = lesson->getPanel()->getCcbVarByName<engine::Node>("node_anim");
    engine::Node* finger = lesson->getFinger();
    // A touch held down, so that no shot leaves the shooter.
    engine::TouchInjector::getInstance()->touchBegan(1, kFinger);
    // The two steps stand on either side of the 0.5 s delay: at 0.45 s the text is still full, at
    // 0.85 s it is gone.
    step(0.45f);
    EXPECT_EQ(textNode->getOpacity(), 255) << "a touch fades the text out after 0.5 s";
    step(0.4f);
    EXPECT_EQ(textNode->getOpacity(), 0);
    dispatch(CustomEvents::kShoot);
    step(0.35f);
    EXPECT_EQ(textNode->getOpacity(), 255) << "the first shot fades the text in";
    EXPECT_EQ(finger->getScaleX(), 1.f) << "the finger turns after its holder fades out and waits";
    // Counted from the shot, this is 0.35 + 1.1 = 1.45 s, after the turn; the next step reaches
    // 1.85 s, when the holder is fully visible again.
    step(1.1f);
    EXPECT_EQ(finger->getScaleX(), -1.f);
    step(0.4f);
    EXPECT_EQ(finger->getParent()->getOpacity(), 255) << "and comes back";
    dispatch(CustomEvents::kShoot);
    // The second shot only starts the leaving: the lesson outlives the event itself and is gone
    // within the next 0.35 s.
    ASSERT_TRUE(lesson.get());
    step(0.35f);
    EXPECT_FALSE(lesson.get());
    EXPECT_EQ(finished, 1);
    engine::TouchInjector::getInstance()->touchCancelled(1, kFinger);
}

}  // namespace
