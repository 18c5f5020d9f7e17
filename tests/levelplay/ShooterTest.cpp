// The shooter of an entered level driven by injected touches: what an aim
// refuses, the locks, the queue's refill, switch, capacity and label, and the
// shot that flies at its speed into the cell its path gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LevelFlowFixture.h"
#include "Sound.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "engine/audio/AudioEngine.h"

namespace {

// The tests share one route: enter() draws the levels and brings up the scene, the touch logic of
// shooter() is called directly with world points, and the outcome is read from the shooter, its
// queue, the model's step count and the audio call log. Aim points are offsets from shotPos(), so
// they follow the queue wherever the layout puts it. Time moves only through step() and
// stepUntil(), so a test must step past a move or a flight before it reads the result.
class ShooterTest : public LevelFlowFixture {
protected:
    // Only index 5 is played; the five levels before it are fillers that make the index exist. The
    // steps argument becomes the number of shots, which the tests compare with 20 or 6. The
    // assertion inside ends this helper alone, not the test that called it.
    void enter(int steps = 20) {
        std::vector<DrawnLevel> levels(6, DrawnLevel{1, 20, {" B B R R"}});
        levels[5] =
            DrawnLevel{1, steps, {" B B R R B B R R B B", "R R D B R R B B R R B"}, R"({"D": {"id": 10}})"};
        useLevels(levels);
        launch();
        ASSERT_TRUE(enterLevel(5));
    }
    static MShooterUI* queue() { return shooter()->getShooterUI(); }
    static engine::Vec2 shotPos() { return queue()->getShootBubbleWorldPos(); }
    // Counts the log entries since the last clearCallLog() that match both the operation and the
    // file, so other sounds do not disturb the number.
    static int plays(const std::string& file) {
        int n = 0;
        for (const auto& call : engine::AudioEngine::getCallLog())
            n += call.op == "play2d" && call.file == file;
        return n;
    }
};

TEST_F(ShooterTest, AimsThatAreRefusedShootNothing) {
    enter();
    const float top = engine::Director::getInstance()->getWinSize().height;
    // Here claimed is the answer of the touch start. It is true in each row: the shooter keeps the
    // touch even though it shows no aim for it.
    const struct {
        engine::Vec2 offset;
        bool claimed;
        // The offset (300, 40) leans atan(300 / 40), about 82.4 degrees, from vertical, just past
        // the limit of 80.
        const char* what;
    } cases[] = {
        {{0.f, 10.f}, true, "10 points above the shot bubble"},
        {{300.f, 40.f}, true, "more than 80 degrees from vertical"},
        {{0.f, -100.f}, true, "below the shooter"},
    };
    for (const auto& c : cases) {
        const engine::Vec2 at = shotPos() + c.offset;
        EXPECT_EQ(shooter()->onTouchBeganLogic(at), c.claimed) << c.what;
        EXPECT_TRUE(shooter()->getPathArray().empty()) << c.what;
        EXPECT_FALSE(shooter()->getAimLine()->isVisible()) << c.what;
        // The release comes at the same refused point, so the row covers a whole touch and leaves
        // none open for the next row.
        shooter()->onTouchEndLogic(at);
        EXPECT_EQ(model()->getStepNum(), 20) << c.what << ": no shot";
    }
    // Two points below the top edge lies within the strip of five. Unlike the rows above, this
    // touch is not claimed at all.
    EXPECT_FALSE(shooter()->onTouchBeganLogic(engine::Vec2(320.f, top - 2.f))) << "the top 5 points";
    // This comes last because the status stays changed. A point 300 straight above the bubble
    // breaks none of the earlier rules, so the refusal can only come from the status.
    flow()->setGameStatus(GameStatus_Over);
    EXPECT_FALSE(shooter()->onTouchBeganLogic(shotPos() + engine::Vec2(0.f, 300.f))) << "outside play";
}

TEST_F(ShooterTest, LocksHoldTheAimAndTheShot) {
    enter();
    // The number in a lock's name comes from a counter, and the reset makes it start at 1, as the
    // names below expect.
    MShooterLayer::resetForTest();
    EXPECT_EQ(shooter()->createLock("x"), "x_1");
    EXPECT_EQ(shooter()->createLock("x"), "x_2");
    // An empty name makes no lock and gives back an empty string, and deleting a name that was not
    // handed out reports false.
    EXPECT_EQ(shooter()->createLock(""), "");
    EXPECT_FALSE(shooter()->deleteLock("x_9"));
    const engine::Vec2 at = shotPos() + engine::Vec2(0.f, 400.f);
    // A locked shooter still claims the touch; it is the path that stays empty, through the move
    // as well, and the release then spends no step.
    EXPECT_TRUE(shooter()->onTouchBeganLogic(at));
    shooter()->onTouchMoveLogic(at + engine::Vec2(10.f, 0.f));
    EXPECT_TRUE(shooter()->getPathArray().empty()) << "no aim while locked";
    shooter()->onTouchEndLogic(at);
    EXPECT_EQ(model()->getStepNum(), 20);
    // The two locks were made from the same base name but are released one by one, each by its
    // full name. The aim is tried again only when both are gone.
    EXPECT_TRUE(shooter()->deleteLock("x_1"));
    EXPECT_TRUE(shooter()->deleteLock("x_2"));
    EXPECT_TRUE(shooter()->onTouchBeganLogic(at));
    EXPECT_FALSE(shooter()->getPathArray().empty());
    EXPECT_TRUE(shooter()->getAimLine()->isVisible());
}

// The built-in player keeps aim paths while these inputs read the same, so
// each thing an aim path depends on must show in them.
TEST_F(ShooterTest, AimInputsReadApartWheneverAnAimPathCouldChange) {
    enter();
    MBubbleMng* board = MBubbleMng::getInstance();
    const engine::Vec2 at = shotPos() + engine::Vec2(0.f, 400.f);
    // The first reading is the reference for the whole test: a change must make the bytes differ
    // from it, and the undo must bring back exactly these bytes.
    std::vector<unsigned char> first, now;
    shooter()->aimPathInputs(first);
    ShootModule::Path path, again;
    shooter()->aimPathFor(at, path);
    // A straight shot has a start and an end point, and path.back() is used below as the place
    // where the shot comes to rest.
    ASSERT_GE(path.size(), 2u);
    shooter()->aimPathInputs(now);
    EXPECT_EQ(now, first) << "reading an aim path changes none of them";

    MBubble* met = nullptr;  // the bubble the straight shot meets
    // The board has two drawn rows, the wider with 11 cells, so this scan covers it. The test of
    // met in both conditions stops both loops at the first hit.
    for (float row = 0.f; row < 2.f && !met; ++row)
        for (float column = 0.f; column < 11.f && !met; ++column) {
            MBubble* b = board->getBubbleWithGrid(engine::Vec2(column, row), false);
            // An empty cell gives null, hence the check first. The path ends in the free cell, and
            // a bubble touching it has its centre about one tile width away, so 1.2 widths finds
            // it with a little slack.
            if (b && MMap::grid2ScreenLocation(b->gridLocation()).distance(path.back()) <
                         MMap::TileSize.width * 1.2f)
                met = b;
        }
    ASSERT_NE(met, nullptr);
    engine::Node* layer = board->getBubbleLayer();
    // The position is saved rather than computed back, so that the undo restores it exactly.
    const engine::Vec2 place = layer->getPosition();
    // This is declared outside the table because one function stores the lock's name and another,
    // called later, deletes by it; both capture it by reference.
    std::string lock;
    // Each row pairs a change with its exact reverse. Whoever adds something that an aim path
    // depends on should add a row here as well, or a kept path could go stale unnoticed.
    const struct {
        const char* what;
        std::function<void()> change, undo;
    } cases[] = {
        {"a lock", [&] { lock = shooter()->createLock("aim"); }, [&] { shooter()->deleteLock(lock); }},
        {"a bubble the line meets no longer valid", [&] { met->setIsValid(false); },
         [&] { met->setIsValid(true); }},
        {"the board scrolled", [&] { layer->setPosition(place + engine::Vec2(0.f, 7.f)); },
         [&] { layer->setPosition(place); }},
        {"the shooter's bubble moved",
         [&] { queue()->setPosition(queue()->getPosition() + engine::Vec2(3.f, 0.f)); },
         [&] { queue()->setPosition(queue()->getPosition() - engine::Vec2(3.f, 0.f)); }},
    };
    for (const auto& c : cases) {
        // The path itself is not compared while the change is in force, since not every change
        // must bend it; only the inputs have to differ. After the undo both the inputs and a newly
        // computed path must match the first ones.
        c.change();
        shooter()->aimPathInputs(now);
        EXPECT_NE(now, first) << c.what;
        c.undo();
        shooter()->aimPathInputs(now);
        EXPECT_EQ(now, first) << c.what << ", undone";
        shooter()->aimPathFor(at, again);
        EXPECT_EQ(again, path) << c.what << ", undone";
    }
}

TEST_F(ShooterTest, ShotFliesAtItsSpeedIntoTheCellOfItsPath) {
    enter();
    // The colour is read before the release, because the shot then leaves the queue and slot 0 no
    // longer describes it.
    const int colour = queue()->getShootBubbleColor(0);
    const engine::Vec2 at = shotPos() + engine::Vec2(0.f, 400.f);
    ASSERT_TRUE(shooter()->onTouchBeganLogic(at));
    // The path is copied, as it is still needed after the release has ended the aim.
    const ShootModule::Path path = shooter()->getPathArray();
    ASSERT_GE(path.size(), 2u);
    const engine::Vec2 cell = MMap::screenLocation2Grid(path.back());
    // The distance from first to last point equals the flight's length only because this shot goes
    // straight up; a path with a bounce would need its segments added. The extra 0.02 s is slack.
    const float seconds = path.front().distance(path.back()) / MShooterLayer::kShotSpeed + 0.02f;
    shooter()->onTouchEndLogic(at);
    EXPECT_EQ(plays("_ba_throw.mp3"), 1);
    ASSERT_NE(shooter()->getFlyingBubble(), nullptr);
    // The step is spent at the release, while the bubble is still in the air.
    EXPECT_EQ(model()->getStepNum(), 19);
    EXPECT_EQ(queue()->getShootBubCnt(), 1) << "taken from the queue";
    EXPECT_TRUE(shooter()->isLocked()) << "the queue moves up under its lock";
    // With the slack this stops 0.02 - 0.0333, about 0.013 s, before the computed landing. The
    // next two thirtieths carry it to about 0.053 s after, so the two checks close in on the
    // landing from both sides.
    step(seconds - 1.f / 30.f);
    EXPECT_NE(shooter()->getFlyingBubble(), nullptr) << "still flying";
    step(2.f / 30.f);
    EXPECT_EQ(shooter()->getFlyingBubble(), nullptr);
    // The shot takes the cell, unless it matched two of its colour there and popped with them.
    MBubble* landed = MBubbleMng::getInstance()->getBubbleWithGrid(cell, true);
    if (landed)
        EXPECT_EQ(landed->getBubColor(), colour);
    else
        EXPECT_GT(model()->getEliminateNumStatistics(), 0.f) << "an empty cell means the shot popped";
    EXPECT_EQ(model()->getCombo(), 1);
    // Landing does not free the shooter at once: the board first finishes its own work, so the
    // refill is awaited and not expected in the same frame.
    ASSERT_TRUE(stepUntil([] { return shooter()->isShooterReady(); }, 2.f));
    EXPECT_EQ(queue()->getShootBubCnt(), 2) << "refilled after the board's end time";
    step(0.3f);
    EXPECT_FALSE(shooter()->isLocked()) << "the move up took its 0.3 s";
}

TEST_F(ShooterTest, WithEffectsSwitchedOffAShotAndASwitchAreSilent) {
    enter();
    // Off comes before on, so the second pass shows that the same actions do make a sound, and the
    // setting is left switched on.
    for (const bool effects : {false, true}) {
        SCOPED_TRACE(effects ? "effects on" : "effects off");
        Sound::shared()->enableSoundEffect(effects);
        // Clearing the log in each pass keeps the expected count at 0 or 1 for that pass alone.
        engine::AudioEngine::clearCallLog();
        const engine::Vec2 at = shotPos() + engine::Vec2(0.f, 400.f);
        ASSERT_TRUE(shooter()->onTouchBeganLogic(at));
        shooter()->onTouchEndLogic(at);
        EXPECT_NE(shooter()->getFlyingBubble(), nullptr) << "the shot flies all the same";
        EXPECT_EQ(plays("_ba_throw.mp3"), effects ? 1 : 0);
        // The queue has to be refilled and its 0.3 s move finished before the switch, so that
        // there are two resting bubbles to swap.
        ASSERT_TRUE(stepUntil([] { return shooter()->isShooterReady(); }, 3.f));
        step(0.3f);
        queue()->switchBubble();
        EXPECT_EQ(plays("_ba_swap.mp3"), effects ? 1 : 0);
        // The switch is given time to end, since the next pass starts with an aim that must be
        // accepted.
        step(0.3f);
    }
}

TEST_F(ShooterTest, QueueRefillSwitchCapacityAndLabel) {
    enter(6);
    // A request for 5 is cut to 3, the largest capacity. It is then set to 2 for the rest of the
    // test, which works with two bubbles.
    queue()->setShootCapacity(5);
    EXPECT_EQ(queue()->getShootCapacity(), 3);
    queue()->setShootCapacity(2);
    EXPECT_EQ(queue()->getShootCapacity(), 2);

    // Two queued: a switch swaps them.
    const int first = queue()->getShootBubbleColor(0);
    const int second = queue()->getShootBubbleColor(1);
    // The return value is the length of the swap in seconds; stepping 0.3 s goes past its 0.2 s,
    // so the positions and scales below are final.
    EXPECT_FLOAT_EQ(queue()->switchBubble(), 0.2f);
    step(0.3f);
    EXPECT_EQ(queue()->getShootBubbleColor(0), second);
    EXPECT_EQ(queue()->getShootBubbleColor(1), first);
    // The items change places along with the colours: the front one rests on slot 0 and the
    // waiting one is drawn smaller.
    EXPECT_EQ(queue()->getItemAt(0)->getPosition(), queue()->getSlotPosition(0));
    EXPECT_FLOAT_EQ(queue()->getItemAt(1)->getScale(), 0.88f);
    // The argument is the set of colours allowed to stay. A front bubble whose colour is in it
    // keeps that colour.
    queue()->renewBubble(queue()->getShootBubColor());
    EXPECT_EQ(queue()->getShootBubbleColor(0), second) << "every colour in the mask: nothing renews";

    // The label turns "10qiu" at 5 steps, "normal" above.
    model()->setStepNum(5, true);
    EXPECT_EQ(queue()->getLabelBlock()->getRunningSequenceName(), "10qiu");
    EXPECT_EQ(queue()->getStepLabel()->getString(), "5");
    // Going back up to 8 shows that the label follows the count in both directions.
    model()->setStepNum(8, true);
    EXPECT_EQ(queue()->getLabelBlock()->getRunningSequenceName(), "normal");

    // One step left: the refill never queues more bubbles than steps.
    model()->setStepNum(1, true);
    // The earlier switch left the second colour in front, so that is the one popped. One bubble
    // then remains for one step, and the refill has nothing to add.
    EXPECT_EQ(queue()->popBubble(), second);
    EXPECT_FALSE(queue()->pushBubbleAuto());
    EXPECT_EQ(queue()->getShootBubCnt(), 1);
    // The first switch of this test played the same sound, so the log is emptied before counting.
    engine::AudioEngine::clearCallLog();
    queue()->switchBubble();
    EXPECT_EQ(plays("_ba_swap.mp3"), 1) << "a single bubble only plays the sound";
    EXPECT_EQ(queue()->getShootBubbleColor(0), first);
    EXPECT_EQ(queue()->popBubble(), first);
    // The value -1 stands for no bubble, so callers must check it before using the result as a
    // colour.
    EXPECT_EQ(queue()->popBubble(), -1) << "an empty queue";
}

}  // namespace

namespace {

TEST_F(ShooterTest, TargetMarkerAndTheBoosterAimRules) {
    enter();
    QCoreLayer* marker = shooter()->getTargetMarker();
    ASSERT_NE(marker, nullptr);
    const engine::Vec2 from = shotPos();
    // A direct aim: the marker stands on the target and plays "1".
    ASSERT_TRUE(shooter()->onTouchBeganLogic(from + engine::Vec2(0.f, 400.f)));
    EXPECT_TRUE(marker->isVisible());
    EXPECT_EQ(marker->getRunningSequenceName(), "1");
    EXPECT_FALSE(shooter()->isPropAimBlocked());
    // A cancelled touch hides the marker as a release would, but without a shot.
    shooter()->onTouchCancelledLogic();
    EXPECT_FALSE(marker->isVisible());

    // A booster flies at most one bounce: an aim that needs two is cut to three
    // points and blocked ("no"), and a release shoots nothing.
    shooter()->showPropBubble(SkillType_Bomb);
    // The offset leans atan(400 / 100), about 76 degrees, from vertical. That is inside the limit
    // of 80, so the aim is accepted, yet flat enough to need more than one bounce.
    const engine::Vec2 shallow = from + engine::Vec2(400.f, 100.f);
    ASSERT_TRUE(shooter()->onTouchBeganLogic(shallow));
    // Three points are the start, one bounce and the end.
    EXPECT_LE(shooter()->getPathArray().size(), 3u);
    EXPECT_TRUE(shooter()->isPropAimBlocked());
    EXPECT_EQ(marker->getRunningSequenceName(), "no");
    // The blocked release must cost no step, and it still clears the marker.
    shooter()->onTouchEndLogic(shallow);
    EXPECT_EQ(model()->getStepNum(), 20);
    EXPECT_FALSE(marker->isVisible());
}

}  // namespace
