// The console's command line: how a typed line splits into a command and its
// arguments, what is run and kept in the history, and the up arrow's recall.
#include <gtest/gtest.h>

#include "components/GameUI/DebugCommands.h"
#include "components/GameUI/DebugWindow.h"
#include "TimeModule.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "homeui/HomeFixture.h"

namespace {

// Leading spaces are skipped, then each single space after the name ends one argument. So "
// setgold  5" has an empty argument between its two spaces, and the closing space of "setitem 3 7
// " adds an empty one at the end.
TEST(CommandLineSplitTest, SpacesEmptyArgumentsAndSpaceOnlyLines) {
    struct Case {
        const char* line;
        bool runs;
        const char* name;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"setgold 5", true, "setgold", {"5"}},
        {"  setgold  5", true, "setgold", {"", "5"}},
        {"setitem 3 7 ", true, "setitem", {"3", "7", ""}},
        {"lo", true, "lo", {}},
        {"   ", false, "", {}},
        {"", false, "", {}},
        {"25", true, "25", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Filled beforehand to show that both outputs are overwritten, also for a line that isn't
        // run: there the name must come back empty and the list with no entries.
        std::string name = "stale";
        std::vector<std::string> arguments{"stale"};
        EXPECT_EQ(DebugCommands::splitLine(c.line, &name, &arguments), c.runs);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(arguments, c.arguments);
    }
}

// Leading spaces and a sign are accepted and reading stops at the first character that is no
// digit, so " -12x" gives -12. Text without a number gives 0, and a value out of range becomes the
// nearest limit of its type.
TEST(CommandLineSplitTest, ArgumentsReadLikeAtoiAndClampInsteadOfOverflowing) {
    EXPECT_EQ(DebugCommands::toInt(" -12x"), -12);
    EXPECT_EQ(DebugCommands::toInt("gold"), 0);
    EXPECT_EQ(DebugCommands::toInt("99999999999999"), INT32_MAX);
    EXPECT_EQ(DebugCommands::toLong("-99999999999999999999999"), INT64_MIN);
    EXPECT_FLOAT_EQ(DebugCommands::toFloat("0.5"), 0.5f);
}

class CommandLineTest : public HomeFixture {
protected:
    static DebugWindow* console() { return DebugWindow::getInstance(); }
    // Puts the text in the input and calls the edit box's return handler directly, so a line takes
    // the path of a typed one without key events.
    static void type(const std::string& line) {
        console()->getInput()->setText(line);
        console()->editBoxReturn(console()->getInput());
    }
};

TEST_F(CommandLineTest, LinesRunAreKeptAndTheUpArrowRecallsThemNewestFirst) {
    launchToHomePage();
    ASSERT_NE(console()->getInput(), nullptr) << "the console is read from its UI file";
    EXPECT_EQ(console()->getParent(), home());

    type("   ");
    // Unlike a line that runs, which leaves the input empty.
    EXPECT_EQ(console()->getInput()->getText(), "   ") << "a line of spaces stays in the input";
    EXPECT_TRUE(console()->getHistory().empty()) << "and is not recorded";

    for (const char* line : {"lc", "getug", "nosuchcommand 1"}) type(line);
    EXPECT_EQ(console()->getInput()->getText(), "");
    ASSERT_EQ(console()->getHistory().size(), 3u) << "an unknown name is recorded too";

    engine::TouchInjector* keys = engine::TouchInjector::getInstance();
    // Each press takes the newest line off the history and puts it in the input, so three presses
    // give the lines in reverse and leave nothing behind.
    for (const char* expected : {"nosuchcommand 1", "getug", "lc"}) {
        keys->keyPress(engine::EventKeyboard::KeyCode::KEY_UP_ARROW);
        EXPECT_EQ(console()->getInput()->getText(), expected);
    }
    EXPECT_TRUE(console()->getHistory().empty()) << "each recalled line leaves the history";
    keys->keyPress(engine::EventKeyboard::KeyCode::KEY_UP_ARROW);
    // With the history empty, the input keeps the line recalled last instead of being cleared.
    EXPECT_EQ(console()->getInput()->getText(), "lc") << "a fourth press does nothing";

    keys->keyPress(engine::EventKeyboard::KeyCode::KEY_ENTER);
    EXPECT_EQ(console()->getInput()->getText(), "") << "Enter runs the line";
    // Running the recalled line records it again, so the history goes from empty to one entry.
    EXPECT_EQ(console()->getHistory().size(), 1u);
}

TEST_F(CommandLineTest, ReplayKeepsTheGuardedReadoutsAndTheInfoLineFollowsTheServerTime) {
    launchToHomePage();
    auto text = [](const char* member) { return console()->getCcbVarByName<engine::Label>(member)->getString(); };
    // Given before the replay state is set, so these two values reach the labels; the different
    // ones that follow would show if the guard let them through.
    console()->setGlobalLucky(0.25f);
    console()->setComboSucess(3);
    ScreenRecordController::getInstance()->setScreenRecordState(ScreenRecordState_Play);
    console()->setGlobalLucky(0.75f);
    console()->setComboSucess(9);
    console()->setAdditionPropCnt(4);
    // The one setter in this group that still writes during a replay.
    console()->setColorLucky(2.5f);
    EXPECT_EQ(text("lbl_lucky"), "lucky: 0.250000");
    EXPECT_EQ(text("lbl_combo_success"), "combo-sucess: 3");
    EXPECT_EQ(text("lbl_prop_cnt"), "") << "untouched while replaying";
    EXPECT_EQ(text("lbl_colorlucky"), "小球最大连通数: 2.500000") << "not guarded";
    // The controller is shared by the whole program, so the state is put back before anything else
    // runs under it.
    ScreenRecordController::getInstance()->setScreenRecordState(ScreenRecordState_Off);

    // Lets a little over one second pass before the info line is read.
    step(1.1f);
    const std::string line = console()->getInfoLine()->getString();
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(line.rfind("lv-ver:", 0), 0u) << line;
    const bool confirmed = TimeModule::getInstance()->isServerTimeOK();
    // Checks both directions: red when the server time isn't confirmed, and not red when it is.
    EXPECT_EQ(console()->getInfoLine()->getColor() == engine::Color3B(255, 0, 0), !confirmed);
}

TEST_F(CommandLineTest, ARecordedLuckFillsItsReadoutsEvenWhileReplaying) {
    launchToHomePage();
    auto text = [](const char* member) { return console()->getCcbVarByName<engine::Label>(member)->getString(); };
    ScreenRecordController::getInstance()->setScreenRecordState(ScreenRecordState_Play);
    RecordLuckMsg luck;
    // Recorded in hundredths: 125 is shown as 1.250000. The other three fields are shown as they
    // are.
    luck.globalLucky = 125;
    luck.continuousSuccess = 4;
    luck.additionalSteps = 2;
    luck.userGroup = 7;
    // Fills the labels although the replay state is set, where the single setters for luck, combo
    // and steps are held back: this is how a replay shows the recorded values.
    console()->setText(luck);
    ScreenRecordController::getInstance()->setScreenRecordState(ScreenRecordState_Off);
    EXPECT_EQ(text("lbl_lucky"), "lucky: 1.250000");
    EXPECT_EQ(text("lbl_combo_success"), "combo-sucess: 4");
    EXPECT_EQ(text("lbl_prop_cnt"), "add-prop-cnt: 2");
    EXPECT_EQ(text("lbl_ab_test_group"), "user group: 7");
}

TEST_F(CommandLineTest, TheLogFileGrowsByALinePerCallInItsOwnFolder) {
    launchToHomePage();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = files->getWritablePath() + DebugWindow::kLogFolder;
    // Clears what an earlier run may have left, since the file is appended to. It also means that
    // the first call has to manage without the folder.
    files->removeDirectory(folder);
    ASSERT_TRUE(console()->saveLogToLocal("first"));
    ASSERT_TRUE(console()->saveLogToLocal("second line"));
    // The second call adds to the file instead of replacing it, and each text is closed with its
    // own line break.
    EXPECT_EQ(files->getStringFromFile(folder + DebugWindow::kLogFile), "first\nsecond line\n");
}

}  // namespace
