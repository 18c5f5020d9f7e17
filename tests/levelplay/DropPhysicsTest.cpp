// The drop world of an entered level: fallen bubbles fall, bounce off the
// walls and die at the floor line with their score fixed when they fell;
// bonus bubbles live 0.9 s; the win's drop is reported once, after the last
// bonus bubble.
#include <gtest/gtest.h>

#include <cstdlib>

#include "LevelFlowFixture.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/MBubble.h"
#include "extesions/Box2dEffects/Box2dBubble.h"
#include "extesions/Box2dEffects/Box2dEffectsController.h"
#include "extesions/Box2dEffects/MGameDropLayer.h"

namespace {

// Records the deaths the drop layer reports, then passes them on to the level's listener.
struct DeathLog : Box2dEffectsListener {
    std::vector<int> remaining;
    std::vector<engine::Vec2> places;
    Box2dEffectsListener* next = nullptr;
    void box2dBubbleDieCallback(const engine::Vec2& position, int score, int left, Box2dBubble* b) override {
        remaining.push_back(left);
        places.push_back(position);
        if (next) next->box2dBubbleDieCallback(position, score, left, b);
    }
};

class DropPhysicsTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        std::vector<DrawnLevel> levels(6, DrawnLevel{1, 20, {" B B R R"}});
        useLevels(levels);
        launch();
        ASSERT_TRUE(enterLevel(5));
        drop = Box2dEffectsController::getInstance()->getGameDropLayer();
        ASSERT_NE(drop, nullptr);
        log.next = Box2dEffectsController::getInstance()->getBox2dEffectsListener();
        EXPECT_EQ(log.next, static_cast<Box2dEffectsListener*>(game()->getMGameLayer()));
        Box2dEffectsController::getInstance()->setBox2dEffectsListener(&log);
    }
    void TearDown() override {
        Box2dEffectsController::getInstance()->setBox2dEffectsListener(nullptr);
        LevelFlowFixture::TearDown();
    }
    MBubble* fallen(const engine::Vec2& at) {
        MBubble* bubble = MBubble::create(-1, 1);
        drop->getDropLayer()->addChild(bubble);
        bubble->setPosition(at);
        drop->addDropBubble(bubble);
        return bubble;
    }

    MGameDropLayer* drop = nullptr;
    DeathLog log;
};

TEST_F(DropPhysicsTest, FallenBubblesDieBetweenTheFloorLineAndSixtyBelowIt) {
    model()->setCombo(3);
    for (int i = 0; i < 6; ++i) fallen(engine::Vec2(100.f + 80.f * static_cast<float>(i), 900.f));
    EXPECT_EQ(drop->getLiveCount(), 6);
    model()->setCombo(9);
    ASSERT_TRUE(stepUntil([this] { return drop->getLiveCount() == 0; }, 5.f));
    const float floor = MGameDropLayer::getFloorLine();
    EXPECT_FLOAT_EQ(floor, shooter()->getShooterUI()->getShootBubbleWorldPos().y + 120.f);
    ASSERT_EQ(log.remaining.size(), 6u);
    EXPECT_EQ(log.remaining.back(), 0);
    for (const engine::Vec2& p : log.places) {
        EXPECT_LT(p.y, floor + 1.f);
        EXPECT_GT(p.y, floor - 60.f - 40.f) << "a frame's fall past the line at most";
    }
    // The world holds nothing but its walls now.
    EXPECT_EQ(drop->getWorld()->GetBodyCount(), 1);
}

TEST_F(DropPhysicsTest, ScoreIsFixedWhenTheBubbleFalls) {
    model()->setCombo(3);
    fallen(engine::Vec2(320.f, 900.f));
    b2Body* body = nullptr;
    for (b2Body* b = drop->getWorld()->GetBodyList(); b; b = b->GetNext())
        if (b->GetUserData().pointer) body = b;
    ASSERT_NE(body, nullptr);
    const auto* data = reinterpret_cast<const DropBodyData*>(body->GetUserData().pointer);
    model()->setCombo(7);
    EXPECT_EQ(data->score, 60) << "combo 3 x 20";
    EXPECT_FALSE(data->isPop);
    EXPECT_EQ(body->GetFixtureList()->GetFilterData().categoryBits, 1);
    EXPECT_EQ(body->GetFixtureList()->GetFilterData().maskBits, 5);
}

TEST_F(DropPhysicsTest, BonusBubblesLiveNineTenthsOfASecondAndTheWinEndsOnce) {
    model()->setGameWin(true);
    game()->getMGameLayer()->popBubbles(3, 0.f, shooter()->getShooterUI()->getShootBubbleWorldPos());
    listen("CustomEvent_PopBubbleStepNum");
    int before = flow()->isBox2dDropFinished() ? 1 : 0;
    frame();
    step(0.2f);
    EXPECT_EQ(events("CustomEvent_PopBubbleStepNum"), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(game()->getMGameLayer()->getRemainingPopBubbles(), 0);
    step(0.5f);
    EXPECT_TRUE(log.remaining.empty()) << "still alive at 0.7 s";
    step(0.5f);
    EXPECT_EQ(log.remaining, (std::vector<int>{2, 1, 0}));
    // The handshake saw the drop end exactly once (the pop had not finished, so
    // the drop flag was cleared again).
    EXPECT_EQ(before, 0);
    EXPECT_FALSE(flow()->isBox2dDropFinished());
}

// The throws come from the drop layer's own generator, seeded once a level
// through the record: a replay under other draws of rand() throws alike.
TEST_F(DropPhysicsTest, AReplayThrowsFallenAndBonusBubblesAsTheRecordedLevelDid) {
    const auto throwAll = [this] {
        drop = Box2dEffectsController::getInstance()->getGameDropLayer();
        log.places.clear();
        log.next = game()->getMGameLayer();
        Box2dEffectsController::getInstance()->setBox2dEffectsListener(&log);
        for (int i = 0; i < 4; ++i) fallen(engine::Vec2(120.f + 90.f * static_cast<float>(i), 900.f));
        for (int i = 0; i < 3; ++i) {
            MBubble* bonus = MBubble::create(-1, 2);
            drop->getDropLayer()->addChild(bonus);
            bonus->setPosition(engine::Vec2(200.f + 100.f * static_cast<float>(i), 300.f));
            drop->addPopBubble(bonus);
        }
        EXPECT_TRUE(stepUntil([this] { return drop->getLiveCount() == 0; }, 5.f));
        return log.places;
    };
    // The level entered afresh: a new game scene whose opening has ended.
    const auto reenter = [this] {
        flow()->levelStartup(5);
        return stepUntil([] { return flow()->getTipsStep() < 21; }, 20.f) &&
               stepUntil([] { return flow()->getTipsStep() >= 21; }, 20.f);
    };
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    recorder->setScreenRecordState(ScreenRecordState_Record);
    std::srand(21);
    ASSERT_TRUE(reenter());
    const std::vector<engine::Vec2> recorded = throwAll();
    ASSERT_EQ(recorded.size(), 7u);
    recorder->createStepData();  // one shot's step written: the level's seed rides on it
    recorder->levelEnd(RecordLevelData{1, 1, 0, 0, 1, 0, 0, LevelRecordResult_Win});
    const std::string text = recorder->getLastRecordText();
    ASSERT_FALSE(text.empty());
    for (unsigned seed : {22u, 23u}) {
        SCOPED_TRACE(seed);
        recorder->setScreenRecordState(ScreenRecordState_Play);
        ASSERT_TRUE(recorder->parseScreenRecordData(text)) << recorder->getParseError();
        std::srand(seed);
        ASSERT_TRUE(reenter());
        const std::vector<engine::Vec2> replayed = throwAll();
        ASSERT_EQ(replayed.size(), recorded.size());
        for (size_t i = 0; i < recorded.size(); ++i) {
            EXPECT_FLOAT_EQ(replayed[i].x, recorded[i].x) << i;
            EXPECT_FLOAT_EQ(replayed[i].y, recorded[i].y) << i;
        }
    }
}

}  // namespace
