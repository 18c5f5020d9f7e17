// The shooting role of an entered level: the step-change effects, the reset
// of its labels, the adding of shots (the recorded number in a replay), and
// the exit warning's character.
#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shooter/CosPlayRole.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "engine/2d/Label.h"

namespace {

// SetUp enters a plain level of 12 steps and takes the role from the game scene, so each test
// starts from the same count. The tests then call the role directly and read three places that
// must agree: its own labels and effect screens, the step label of the shooter's queue, and the
// model's step count. The last test uses the scene only as a parent for a separately loaded
// character.
class ShootingRoleTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the levels and the launch build on it. The
        // role exists only once the level is entered.
        LevelFlowFixture::SetUp();
        useLevels(std::vector<DrawnLevel>(6, DrawnLevel{1, 12, {" B B R R"}}));
        launch();
        ASSERT_TRUE(enterLevel(5));
        role = game()->getMEFXShootingRole();
        ASSERT_NE(role, nullptr);
    }
    // The newest step-change effect on the role.
    QCoreLayer* lastEffect() const {
        QCoreLayer* found = nullptr;
        for (engine::Node* child : role->getChildren()) {
            // Children of other types give null here and are passed over. The loop does not stop
            // at a match, so the one latest in the child order wins.
            auto* screen = dynamic_cast<QCoreLayer*>(child);
            if (screen && screen->getFileName() == "ShootLabelEffect_1") found = screen;
        }
        return found;
    }
    MEFXShootingRole* role = nullptr;
};

TEST_F(ShootingRoleTest, StepChangesShowTheirCountAndPlayTheirSequence) {
    // The count is passed as a positive number in both rows; the flag alone chooses the sign and
    // the sequence.
    const struct {
        bool lose;
        int n;
        const char* text;
        const char* sequence;
    } cases[] = {{false, 5, "+5", "cure"}, {true, 3, "-3", "poisoning"}};
    for (const auto& c : cases) {
        role->playStepChangeAnim(c.lose, c.n);
        QCoreLayer* effect = lastEffect();
        ASSERT_NE(effect, nullptr) << c.text;
        EXPECT_EQ(effect->getCcbVarByName<engine::Label>("lbSum")->getString(), c.text);
        EXPECT_EQ(effect->getRunningSequenceName(), c.sequence);
        // One second outlasts the effect. Its removal also matters to the next row, which must
        // find its own effect and not an old one.
        step(1.f);
        EXPECT_EQ(lastEffect(), nullptr) << c.text << ": removed at its end";
    }
    EXPECT_NE(role->getLbStepNum(), nullptr);
}

TEST_F(ShootingRoleTest, GameResetShowsZeroThenTheRealSteps) {
    engine::Label* queueLabel = shooter()->getShooterUI()->getStepLabel();
    ASSERT_NE(queueLabel, nullptr);
    EXPECT_EQ(queueLabel->getString(), "12");
    // 7 differs from the 12 shown so far, so a queue label that ignored the reset event would fail
    // below.
    model()->setStepNum(7, false);
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("CustomEvent_GameReset");
    // The one event treats the two labels differently: the role's own goes to zero, while the
    // queue's takes the model's count.
    EXPECT_EQ(role->getLbStepNum()->getString(), "0");
    EXPECT_EQ(queueLabel->getString(), "7");
}

TEST_F(ShootingRoleTest, AddedShotsComeFromTheRecordInAReplay) {
    // Outside a replay the argument counts: 12 + 2 = 14.
    role->addBubbleEffect(2);
    EXPECT_EQ(model()->getStepNum(), 14);
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    recorder->setScreenRecordState(ScreenRecordState_Play);
    ScreenRecordData record;
    record.extraBubbles = 4;
    // The record goes through its text form, as a stored one would, so the number must survive
    // writing and parsing.
    ASSERT_TRUE(recorder->parseScreenRecordData(record.toText()));
    // In a replay the same call gives 14 + 4 = 18; using the argument would give 16.
    role->addBubbleEffect(2);
    EXPECT_EQ(model()->getStepNum(), 18) << "the recorded 4, not the 2 asked for";
    EXPECT_EQ(flow()->getGameStatus(), GameStatus_Playing);
}

TEST_F(ShootingRoleTest, ExitWarningCharacterRemembersItsAnimation) {
    // This character runs "buy" while it remembers "gameOver", so the two getters may differ. The
    // remembered name is what playShootEnd() goes by.
    CosPlayRole* buy = CosPlayRole::loadFromCCBI(1, 5);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->getRunningSequenceName(), "buy");
    EXPECT_EQ(buy->getCurrentAnim(), "gameOver");
    buy->playShootEnd();
    EXPECT_EQ(buy->getRunningSequenceName(), "buy") << "gameOver is remembered: nothing changes";

    CosPlayRole* idle = CosPlayRole::loadFromCCBI(1, 2);
    ASSERT_NE(idle, nullptr);
    // This character joins the scene because its timelines have to advance with step(); the first
    // one is checked without any time passing.
    game()->addChild(idle);
    idle->playCcbAnim("shoot");
    step(0.6f);
    EXPECT_EQ(idle->getCurrentAnim(), "shootAnim");
    idle->playShootEnd();
    EXPECT_EQ(idle->getRunningSequenceName(), "shootEnd");
    step(0.6f);
    // After the shot's end the character returns to one of two idle animations, and either is
    // accepted.
    const std::string next = idle->getCurrentAnim();
    EXPECT_TRUE(next == "normal" || next == "normal1") << next;
}

}  // namespace
