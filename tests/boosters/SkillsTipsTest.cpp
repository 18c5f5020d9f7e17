// The booster tips on a level entered as the game enters it, with the sample
// data's screens: the rocket's combo count over its button and the full tips.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "components/GameUI/MGameLayer.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/SkillsModule/SkillsTips.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "levelplay/LevelFlowFixture.h"

namespace {

// Enters a real level through the level flow and checks the booster tips drawn over it. SetUp
// launches the game, waits for the shooter and picks a level set that allows tips, and the tests
// then call the SkillsTips singleton directly. The combo test finds its screen by searching the
// node tree under the game layer, reads the label and timelines, and steps time until the screen
// is gone. The other test loads the two full tip screens by name and watches the log for a failed
// load.
class SkillsTipsTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        DrawnLevel level{1, 20, {" B B R R Y Y B B R R", "R R Y Y B B R R Y Y B", " Y Y B B R R Y Y B B"}};
        // Twenty copies of one drawing, so level 11 exists in the list and has this board.
        useLevels(std::vector<DrawnLevel>(20, level));
        launch();
        // Past the lessons, with the rocket in the bar.
        ASSERT_TRUE(enterLevel(11)) << "opening stopped at " << flow()->getTipsStep();
        // The shooter is tested for null first because this polls while the scene may still be
        // opening. A fatal failure here ends SetUp, and gtest then skips the test body.
        ASSERT_TRUE(stepUntil([] { return shooter() && shooter()->isShooterReady(); }, 5.f));
        // The level set of the sample group, one that shows the tips.
        MapLevelController::getInstance()->setGameLevelType(18);
        ASSERT_TRUE(SkillsTips::getInstance()->isCanShow())
            << "level set " << MapLevelController::getInstance()->getGameLevelType();
    }
    // The screens under node that match, depth first.
    static std::vector<QCoreLayer*> screens(engine::Node* node,
                                            const std::function<bool(QCoreLayer*)>& match) {
        // The node passed in is not tested itself, only what lies below it. A matching parent
        // comes before its matching descendants, and the search goes on below a match, so nested
        // matches are all listed.
        std::vector<QCoreLayer*> found;
        if (!node) return found;
        for (engine::Node* child : node->getChildren()) {
            auto* screen = dynamic_cast<QCoreLayer*>(child);
            if (screen && match(screen)) found.push_back(screen);
            for (QCoreLayer* deeper : screens(child, match)) found.push_back(deeper);
        }
        return found;
    }
    static std::vector<QCoreLayer*> comboScreens() {
        return screens(game()->getMGameLayer(),
                       [](QCoreLayer* s) { return s->getCcbVarByName<engine::Label>("lb") != nullptr; });
    }
    // Needs a screen that has the "lb" label, such as one from comboScreens(); the label is not
    // checked for null.
    static std::string comboText(QCoreLayer* screen) {
        return screen->getCcbVarByName<engine::Label>("lb")->getString();
    }
};

TEST_F(SkillsTipsTest, TheComboScreenCountsOnWhileItComesInAndLeavesAfterItsTimelines) {
    engine::LogCapture log;
    SkillsTips* tips = SkillsTips::getInstance();
    tips->addRocketComboTips(1);
    EXPECT_TRUE(comboScreens().empty()) << "a combo of one shows nothing";
    tips->addRocketComboTips(2);
    EXPECT_FALSE(log.contains("gave no screen"));
    std::vector<QCoreLayer*> shown = comboScreens();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(comboText(shown[0]), "x2");
    EXPECT_EQ(shown[0]->getRunningSequenceName(), "in");
    // Read while the screen still stands, since both times come from the screen itself.
    const float lifetime = shown[0]->getAnimTime("in") + shown[0]->getAnimTime("out");
    EXPECT_GT(shown[0]->getAnimTime("in"), 0.f);
    EXPECT_GT(shown[0]->getAnimTime("out"), 0.f);
    tips->addRocketComboTips(3);
    shown = comboScreens();
    // A second screen for the new count would make this 2.
    ASSERT_EQ(shown.size(), 1u) << "a screen still coming in takes the new count";
    EXPECT_EQ(comboText(shown[0]), "x3");
    // No time has been stepped since the screen came in, so this covers both timelines in full
    // plus a 0.1 margin.
    step(lifetime + 0.1f);
    EXPECT_TRUE(comboScreens().empty()) << "gone after its timelines";
}

TEST_F(SkillsTipsTest, TheFullTipsOfTheBombAndTheRocketAreSampleScreensWithBothTimelines) {
    for (const char* file : {"power_combo_1", "power_combo_2"}) {
        engine::LogCapture log;
        QCoreLayer* screen = QCoreLayer::Layer(file);
        ASSERT_NE(screen, nullptr) << file;
        EXPECT_GT(screen->getAnimTime("in"), 0.f) << file;
        EXPECT_GT(screen->getAnimTime("out"), 0.f) << file;
    }
    // A fresh capture, so the check below speaks for these two calls alone.
    engine::LogCapture log;
    SkillsTips::getInstance()->addBombTips();
    SkillsTips::getInstance()->addRocketTips();
    EXPECT_FALSE(log.contains("gave no screen"));
}

}  // namespace
