// The step layer on the home scene: lessons written as tutorial-table records
// play their timelines and end by timeline or touch, as their action types say;
// a lesson whose timeline the UI file lacks closes without its flag.
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "components/Guide/GuideLevelController.h"
#include "components/Guide/GuideLevelLayer.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/platform/FileUtils.h"

namespace {

// One step as the table stores it: the timeline to play, the node whose area counts as valid for
// touches, and the name of the action that ends the step. An empty lockNode means no area.
struct StepFields {
    const char* anim;
    const char* lockNode;
    const char* actionType;
};

// Writes the steps under the keys step1, step2 and so on, so index 0 becomes step1. The
// isEveryTime key is left out when false, which also covers records that lack it.
engine::ValueMap lessonRecord(const std::vector<StepFields>& steps, bool everyTime = false) {
    engine::ValueMap record;
    if (everyTime) record["isEveryTime"] = engine::Value(true);
    for (size_t i = 0; i < steps.size(); ++i) {
        engine::ValueMap step;
        step["anim"] = engine::Value(steps[i].anim);
        step["lockNode"] = engine::Value(steps[i].lockNode);
        step["actionType"] = engine::Value(steps[i].actionType);
        record["step" + std::to_string(i + 1)] = engine::Value(std::move(step));
    }
    return record;
}

class StepLayerTest : public HomeFixture {
protected:
    // The tutorial table the controller reads, first on the search paths.
    void useLessons(const std::map<int, engine::ValueMap>& lessons) {
        auto* files = engine::FileUtils::getInstance();
        const std::string folder = files->getWritablePath() + "step_layer_table/";
        files->createDirectory(folder);
        engine::ValueMap table;
        for (const auto& [key, record] : lessons) table[std::to_string(key)] = engine::Value(record);
        // A failed ASSERT here leaves only this helper, not the test that called it, so the test
        // would go on with the former table.
        ASSERT_TRUE(files->writeToFile(table, folder + GuideLevelController::kTableFile));
        files->addSearchPath(folder, true);
        // The reset comes after the file is written and its folder is on the search path, so that
        // a table read from here on is the new one. Tests therefore call useLessons() before they
        // start a lesson.
        GuideLevelController::resetForTest();
    }
    static GuideLevelController* guides() { return GuideLevelController::getInstence(); }
    // Null once a lesson has closed, which the tests use as their sign that it ended. It must not
    // be dereferenced after that.
    static GuideLevelLayer* layer() { return guides()->getGuideLevelLayer(); }
    // False both for a flag stored as false and for no flag at all; flagStored() tells the two
    // apart.
    static bool storedFlag(int key) {
        return engine::UserDefault::getInstance()->getBoolForKey(("New_IsGuideLevel" + std::to_string(key)).c_str(),
                                                                false);
    }
    static bool flagStored(int key) {
        return engine::UserDefault::getInstance()->hasKey("New_IsGuideLevel" + std::to_string(key));
    }
    // A world point inside (or far outside) touch_1.
    static engine::Vec2 inArea(const char* name) {
        engine::Node* area = layer()->getCcbVarByName<engine::Node>(name);
        const engine::Rect box = area->getBoundingBox();
        // A bounding box is given in the parent's coordinates, so its middle is converted through
        // the parent and not through the area itself.
        return area->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    }
    // 250 units above the middle of touch_1, which lies beside the area as long as half its height
    // is less than that.
    static engine::Vec2 outside() { return inArea("touch_1") + engine::Vec2(0, 250); }
    static void tap(const engine::Vec2& at) { engine::TouchInjector::getInstance()->tap(at); }
};

TEST_F(StepLayerTest, TimelineStepsPlayThroughAndStoreTheFlagByIsEveryTime) {
    useLessons({{20001, lessonRecord({{"1", "", "animNext"}, {"2", "", "animNext"}, {"3", "", "animClose"}})},
                {20002, lessonRecord({{"1", "", "animNext"}, {"2", "", "animClose"}}, true)}});
    launchToHomePage();
    // Both lessons must leave a stored flag, but with different values: true for the ordinary one
    // and false for the every-time one, which so counts as unfinished and can be shown again.
    for (const auto& [key, flag] : std::vector<std::pair<int, bool>>{{20001, true}, {20002, false}}) {
        SCOPED_TRACE(key);
        guides()->startGuideLayer(key);
        ASSERT_NE(layer(), nullptr);
        // layer() turning null shows only that the controller let go of the layer. The weak
        // reference shows that the object itself is gone too.
        engine::WeakRef<GuideLevelLayer> shown(layer());
        EXPECT_EQ(layer()->getParent(), home());
        EXPECT_EQ(layer()->getLocalZOrder(), 2000);
        EXPECT_EQ(layer()->getRunningSequenceName(), "1");
        EXPECT_EQ(layer()->getActionType(), GuideAction_AnimNext);
        ASSERT_TRUE(stepUntil([] { return layer() == nullptr; }, 3.f)) << "no touch needed";
        EXPECT_FALSE(shown.get()) << "removed";
        EXPECT_TRUE(flagStored(key));
        EXPECT_EQ(storedFlag(key), flag);
    }
}

TEST_F(StepLayerTest, TheControllerAnswersFromTheStoredFlagWhateverTheRecordSays) {
    useLessons({{20005, lessonRecord({{"1", "", "animClose"}}, true)}});
    // The record sets isEveryTime to true, yet the controller answers false. The every-time rule
    // shows in the value stored when a lesson ends, not in this query.
    EXPECT_FALSE(guides()->isEveryTime(20005)) << "the controller's own answer is always false";
    EXPECT_FALSE(guides()->isGuideLevelFinished(20005)) << "no flag stored yet";
    guides()->setIsGuideLevelFinished(20005, true);
    EXPECT_TRUE(guides()->isGuideLevelFinished(20005))
        << "an every-time record does not reopen a finished key";
}

TEST_F(StepLayerTest, TouchStepsByActionTypeAndArea) {
    // The first lesson goes through three rules in turn: step 1 needs a touch in touch_1, step 2
    // takes a touch anywhere although it names the same area, and step 3 closes only on touch_2.
    useLessons({{20011, lessonRecord({{"1", "touch_1", "clickValidNext"}, {"2", "touch_1", "clickNext"},
                                      {"3", "touch_2", "clickValidClose"}})},
                {20012, lessonRecord({{"1", "touch_1", "clickClose"}})},
                {20013, lessonRecord({{"1", "", "clickValidNext"}, {"2", "touch_1", "waitForever"}})}});
    launchToHomePage();

    guides()->startGuideLayer(20011);
    tap(outside());
    EXPECT_EQ(layer()->getStepNumber(), 1) << "clickValidNext ignores a touch beside its area";
    tap(inArea("touch_1"));
    EXPECT_EQ(layer()->getStepNumber(), 2);
    tap(outside());
    EXPECT_EQ(layer()->getStepNumber(), 3) << "clickNext takes a touch anywhere";
    tap(inArea("touch_1"));
    EXPECT_NE(layer(), nullptr) << "clickValidClose: a touch outside touch_2";
    tap(inArea("touch_2"));
    EXPECT_EQ(layer(), nullptr);
    EXPECT_TRUE(storedFlag(20011));

    guides()->startGuideLayer(20012);
    tap(outside());
    EXPECT_EQ(layer(), nullptr) << "clickClose: any touch";
    EXPECT_TRUE(storedFlag(20012));

    // Step 1 asks for a valid touch but names no area, so even the point beside touch_1 moves it
    // on. Step 2 has an action name that isn't known and reads as GuideAction_None.
    guides()->startGuideLayer(20013);
    tap(outside());
    EXPECT_EQ(layer()->getStepNumber(), 2) << "a step without an area takes any touch as valid";
    EXPECT_EQ(layer()->getActionType(), GuideAction_None);
    // Two seconds without a touch, then taps at three places, rule out both ways a step can end:
    // by its timeline and by touch.
    step(2.f);
    for (const engine::Vec2& at : {inArea("touch_1"), outside(), inArea("touch_2")}) tap(at);
    EXPECT_EQ(layer()->getStepNumber(), 2) << "an unknown action type never ends by itself";
    guides()->closeGuideLevelLayer();
    EXPECT_EQ(layer(), nullptr);
    // Closing through the controller stores nothing, so a lesson broken off this way stays
    // unfinished.
    EXPECT_FALSE(flagStored(20013));
}

TEST_F(StepLayerTest, TheLayerSwallowsTouchesAndAListenerTakesTheValidOne) {
    struct Listener : GuideLevelListener {
        int touches = 0;
        int lastStep = 0;
        void onGuideTouch(engine::Touch*, engine::Event*, int, int step) override {
            ++touches;
            lastStep = step;
        }
    } listener;
    useLessons({{20021, lessonRecord({{"1", "touch_1", "clickValidNext"}, {"2", "", "animClose"}})}});
    launchToHomePage();
    int beneath = 0;
    auto* probe = engine::EventListenerTouchOneByOne::create();
    // The probe counts the touch and returns false, so it claims none. Its count can stay 0 only
    // if the layer swallows the taps inside and outside the area alike.
    probe->onTouchBegan = [&beneath](engine::Touch*, engine::Event*) { return ++beneath, false; };
    home()->getEventDispatcher()->addEventListenerWithFixedPriority(probe, 1);

    // The listener is set before the lesson starts, so that the first touch already goes to it.
    guides()->setGuideLevelListener(&listener);
    guides()->startGuideLayer(20021);
    tap(inArea("touch_1"));
    EXPECT_EQ(listener.touches, 1);
    EXPECT_EQ(listener.lastStep, 1);
    // The same action type moved lesson 20011 on to step 2 without a listener. Here the touch is
    // handed over instead, and going on is left to the listener.
    EXPECT_EQ(layer()->getStepNumber(), 1) << "with a listener the step stays";
    EXPECT_TRUE(storedFlag(20021)) << "but the flag is stored";
    tap(outside());
    EXPECT_EQ(listener.touches, 1) << "only touches inside reach it";
    EXPECT_EQ(beneath, 0) << "nothing below the layer receives touches";
    // The listener lives on this test's stack and the controller was given its address, so it is
    // taken back before the test returns. The probe is removed for the same reason: its lambda
    // refers to the local counter.
    guides()->setGuideLevelListener(nullptr);
    guides()->closeGuideLevelLayer();
    home()->getEventDispatcher()->removeEventListener(probe);
}

TEST_F(StepLayerTest, AMissingTimelineOrRecordClosesWithoutTheFlag) {
    // The two lessons fail in different ways after a good first step: 20031 names a timeline that
    // doesn't exist, while the animNext of 20032 leads to a step 2 that the record doesn't have.
    useLessons({{20031, lessonRecord({{"1", "", "animNext"}, {"no_such_timeline", "", "animClose"}})},
                {20032, lessonRecord({{"1", "", "animNext"}})}});
    launchToHomePage();
    guides()->startGuideLayer(20031);
    ASSERT_TRUE(stepUntil([] { return layer() == nullptr; }, 2.f));
    EXPECT_FALSE(flagStored(20031)) << "counts as unfinished next time";

    guides()->startGuideLayer(20032);
    ASSERT_TRUE(stepUntil([] { return layer() == nullptr; }, 2.f)) << "a step past the last closes too";
    EXPECT_FALSE(flagStored(20032));

    guides()->startGuideLayer(29999);
    ASSERT_NE(layer(), nullptr) << "a key without a lesson leaves the layer open";
    EXPECT_EQ(layer()->getStepNumber(), 0);
    // With no step to end it, this layer would stay on the scene, so the test closes it by hand.
    guides()->closeGuideLevelLayer();
}

}  // namespace

namespace {

// A plain TEST is enough, since read() takes the table as a value map and needs neither a scene
// nor a file.
TEST(GuideLessonTableTest, RecordsReadToTheirFirstGapOrDamagedStep) {
    engine::ValueMap table;
    table["30001"] = engine::Value(lessonRecord({{"a", "touch_1", "clickValidClose"}, {"b", "", "animNext"}}, true));
    engine::ValueMap gap = lessonRecord({{"a", "", "animNext"}, {"b", "", "animNext"}});
    // The record now holds step1, step2 and step4. Reading stops at the missing step3, so two
    // steps remain and step4 is dropped.
    gap["step4"] = gap["step2"];
    table["30002"] = engine::Value(gap);
    engine::ValueMap damaged = lessonRecord({{"a", "", "clickNext"}});
    // A string where a map belongs ends the lesson at the step before it, leaving one step. The
    // lesson itself is kept.
    damaged["step2"] = engine::Value("not a step");
    table["30003"] = engine::Value(damaged);
    table["30004"] = engine::Value("not a lesson");
    table["note"] = engine::Value(lessonRecord({{"a", "", "animNext"}}));
    engine::ValueMap nulls;
    engine::ValueMap step;
    step["anim"] = engine::Value("a");
    nulls["step1"] = engine::Value(step);  // no lockNode, no actionType
    table["30005"] = engine::Value(nulls);

    const GuideLessonTable lessons = GuideLessonTable::read(table);
    struct Case {
        int key;
        bool present;
        size_t steps;
        bool everyTime;
    };
    for (const Case& c : {Case{30001, true, 2, true}, Case{30002, true, 2, false}, Case{30003, true, 1, false},
                          Case{30004, false, 0, false}, Case{30005, true, 1, false}}) {
        SCOPED_TRACE(c.key);
        const GuideLesson* lesson = lessons.find(c.key);
        // Presence is checked first, so that an absent lesson is skipped below and never
        // dereferenced.
        ASSERT_EQ(lesson != nullptr, c.present);
        if (!lesson) continue;
        EXPECT_EQ(lesson->steps.size(), c.steps);
        EXPECT_EQ(lesson->everyTime, c.everyTime);
    }
    // Six records go in. The text under 30004 and the key "note" fall out, which leaves 30001,
    // 30002, 30003 and 30005.
    EXPECT_EQ(lessons.size(), 4u) << "a key that is not a number is no lesson";
    EXPECT_EQ(lessons.find(30001)->steps[0].lockNode, "touch_1");
    EXPECT_EQ(lessons.find(30001)->steps[0].actionType, GuideAction_ClickValidClose);
    // Fields missing from a step read as an empty area and as GuideAction_None; the step still
    // counts.
    EXPECT_EQ(lessons.find(30005)->steps[0].lockNode, "");
    EXPECT_EQ(lessons.find(30005)->steps[0].actionType, GuideAction_None);
}

}  // namespace
