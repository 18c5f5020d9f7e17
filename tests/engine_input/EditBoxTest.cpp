// The one-line edit box: a tap focuses it, keyboard text goes in up to its
// maximum length in characters, the delete key takes whole characters off,
// the return key ends the entry and tells the delegate; an unfocused box
// takes no text.
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/events/EventKeyboard.h"
#include "engine/ui/EditBox.h"

using namespace engine;
using engine_input_test::InputTest;

namespace {

// Drives an edit box through taps, direct text calls and key events, and checks both its text and
// what it reports. The recorder keeps each kind of report in its own list, in order of arrival, so
// the tests can compare whole histories. The fixture puts one box on the running scene with that
// recorder as its delegate. Focus is the state that links the tests: one box at most holds it, and
// text and the return key count only while it is held.
class Recorder : public EditBoxDelegate {
public:
    void editBoxTextChanged(EditBox*, const std::string& text) override { changes.push_back(text); }
    void editBoxReturn(EditBox* box) override { returns.push_back(box->getText()); }
    void editBoxEditingDidBegin(EditBox*) override { focus.push_back("began"); }
    void editBoxEditingDidEnd(EditBox*) override { focus.push_back("ended"); }
    std::vector<std::string> changes;
    std::vector<std::string> returns;
    std::vector<std::string> focus;
};

class EditBoxTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        box = EditBox::create(Size(200, 40), "share_ui_0000.png");
        box->setPosition(Vec2(100, 100));
        box->setDelegate(&recorder);
        scene->addChild(box);
        step();
    }
    // A frame is stepped after each half of the tap, so the box handles the press and the release
    // in separate frames.
    void tapAt(const Vec2& point) {
        touches().touchBegan(1, point);
        step();
        touches().touchEnded(1, point);
        step();
    }
    // Only the press is sent, with no release after it. The event lives on the stack, as it is
    // needed just for the dispatch.
    void pressKey(EventKeyboard::KeyCode code) {
        EventKeyboard pressed(code, true);
        dispatcher().dispatchEvent(&pressed);
    }
    EditBox* box = nullptr;
    Recorder recorder;
};

TEST_F(EditBoxTest, TextReachesOnlyAFocusedBoxUpToItsLength) {
    box->setMaxLength(5);
    box->insertText("no");
    EXPECT_EQ(box->getText(), "") << "not focused yet";
    tapAt(Vec2(400, 400));
    EXPECT_FALSE(box->isFocused()) << "a tap outside";
    tapAt(Vec2(100, 100));
    ASSERT_TRUE(box->isFocused());
    EXPECT_EQ(EditBox::getFocused(), box);

    // typed is null in the rows that erase, so erase must be checked before it is used. text is
    // the whole content after the step, not the piece added.
    struct Case {
        const char* typed;
        bool erase;
        const char* text;
    };
    // The rows build on each other. "ab" and two accented letters make four characters in six
    // bytes; a limit counted in bytes would already have cut them. Of "xyz" only x fits as the
    // fifth, and each erase then removes one character, whatever its byte count.
    const Case cases[] = {
        {"ab", false, "ab"},
        {"\xc3\xbc\xc3\xa9", false, "ab\xc3\xbc\xc3\xa9"},  // two letters of two bytes each
        {"xyz", false, "ab\xc3\xbc\xc3\xa9x"},             // only one more fits
        {nullptr, true, "ab\xc3\xbc\xc3\xa9"},             // the whole last letter goes
        {nullptr, true, "ab\xc3\xbc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.erase)
            box->deleteBackward();
        else
            box->insertText(c.typed);
        EXPECT_EQ(box->getText(), c.text);
    }
    // One report for each of the five rows, the shortened insert included. The text refused before
    // the focus came added none.
    EXPECT_EQ(recorder.changes.size(), 5u);

    pressKey(EventKeyboard::KeyCode::KEY_ENTER);
    EXPECT_EQ(recorder.returns, std::vector<std::string>{"ab\xc3\xbc"});
    EXPECT_FALSE(box->isFocused()) << "the entry ends";
    pressKey(EventKeyboard::KeyCode::KEY_ENTER);
    EXPECT_EQ(recorder.returns.size(), 1u) << "an unfocused box hears no return";

    // The limit also holds for text set by code, and here the box has no focus.
    box->setText("longer than five");
    EXPECT_EQ(box->getText(), "longe");
}

TEST_F(EditBoxTest, ARemovedBoxGivesUpTheFocus) {
    box->attachWithIME();
    EditBox* other = EditBox::create(Size(100, 40), "");
    scene->addChild(other);
    other->attachWithIME();
    EXPECT_FALSE(box->isFocused()) << "one focused box";
    // other holds the focus at this point, so its removal must leave no focused box instead of a
    // pointer to a node that has left.
    other->removeFromParent();
    EXPECT_EQ(EditBox::getFocused(), nullptr);
}

TEST_F(EditBoxTest, TheDelegateHearsEachEditingBeginAndEndOnce) {
    tapAt(Vec2(100, 100));
    tapAt(Vec2(100, 100));
    EXPECT_EQ(recorder.focus, std::vector<std::string>{"began"}) << "a second tap keeps the entry going";
    pressKey(EventKeyboard::KeyCode::KEY_ENTER);
    EXPECT_EQ(recorder.focus, (std::vector<std::string>{"began", "ended"}));
    box->attachWithIME();
    EditBox* other = EditBox::create(Size(100, 40), "");
    scene->addChild(other);
    other->attachWithIME();
    EXPECT_EQ(recorder.focus, (std::vector<std::string>{"began", "ended", "began", "ended"}))
        << "another box taking the focus ends this entry";
    // This focus adds the fifth entry, "began". The removal ends the entry without a report; a
    // sixth entry would mean that the delegate was told.
    box->attachWithIME();
    box->removeFromParent();
    EXPECT_EQ(recorder.focus.size(), 5u) << "leaving the stage tells nothing";
}

}  // namespace
