// The profile editor on the launched home page: the name filter, the gender
// looks, the avatar chosen in the chooser, the 30-second spacing of saves and
// the failed upload of the game's request client without a server.
#include <gtest/gtest.h>

#include "components/PromptBox/BustlingUI.h"
#include "components/PromptBox/ToastUI.h"
#include "components/Social/HeadChooseUI.h"
#include "components/Social/UserInfoUI.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/network/HttpClient.h"
#include "homeui/HomeFixture.h"
#include "support/LoopbackServer.h"

namespace {

// Edits a profile in the editor and follows it from the input fields to the player's data and on
// to an upload that fails. Name, gender and avatar stay inside the editor until a save, which
// writes them to MPlayerData at once and then sends them. The answer comes from a worker thread,
// and the editor's last step closes the busy overlay, broadcasts the update and shows a toast.
// Tests therefore step frames before they look at the outcome. The clock is set by hand, so the
// spacing between saves depends on the times a test chooses.
class ProfileEditorTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        launchToHomePage();
        UserInfoUI::resetForTest();
        engine::Clock::getInstance().setUnixTimeForTest(kStart);
        _updateListener = engine::EventListenerCustom::create(CustomEvents::kUserInfoUpdated,
                                                              [this](engine::EventCustom*) { ++updates; });
        // The listener counts broadcasts through a pointer to this fixture, so TearDown has to
        // remove it before the fixture is destroyed. The pointer to it is kept for that removal.
        director()->getEventDispatcher()->addEventListenerWithFixedPriority(_updateListener, 1);
    }
    void TearDown() override {
        director()->getEventDispatcher()->removeEventListener(_updateListener);
        HomeFixture::TearDown();
    }
    // The "CustomEvent_UserInfoUpdated" broadcasts heard.
    int updates = 0;
    engine::EventListenerCustom* _updateListener = nullptr;
    // Base for the times tests set: a save here is accepted, one at +10 is refused and one at +30
    // is accepted again.
    static constexpr double kStart = 1767225600;
    static std::string toastText() {
        QCoreLayer* screen = ToastUI::getInstance()->getScreen();
        auto* label = screen ? screen->getCcbVarByName<engine::Label>("lbl") : nullptr;
        return label ? label->getString() : "";
    }
    // A name the screen doesn't hold counts as not visible, the same as a hidden node.
    static bool visible(QCoreLayer* screen, const char* name) {
        engine::Node* node = screen->getCcbVarByName<engine::Node>(name);
        return node && node->isVisible();
    }
};

TEST_F(ProfileEditorTest, FinishingTheNameReplacesEveryForbiddenCharacterOneForOne) {
    UserInfoUI* editor = UserInfoUI::popup(nullptr);
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->getEditBox(), nullptr);
    const struct {
        const char* typed;
        // Each forbidden character becomes one star, so the length stays the same: the second text
        // has 15 of them and gives 15 stars. Spaces and letters pass, and an empty name stays
        // empty.
        const char* kept;
    } cases[] = {{"a<b>c", "a*b*c"}, {"\"%'(),:;<>=[]{}", "***************"}, {"Ann Lee", "Ann Lee"}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        editor->getEditBox()->setText(c.typed);
        // Called directly, as the end of typing would call it. The filtered text must reach both
        // the editor's kept name and the box the player sees.
        editor->editBoxReturn(editor->getEditBox());
        EXPECT_EQ(editor->getEditorName(), c.kept);
        EXPECT_EQ(editor->getEditBox()->getText(), c.kept);
    }
}

TEST_F(ProfileEditorTest, TheNameBoxTakesItsPlaceAndShowsCentredTextAtSize38) {
    UserInfoUI* editor = UserInfoUI::popup(nullptr);
    ASSERT_NE(editor, nullptr);
    engine::EditBox* box = editor->getEditBox();
    ASSERT_NE(box, nullptr);
    engine::Node* place = editor->getCcbVarByName<engine::Node>("input_name");
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(box->getParent(), place->getParent());
    EXPECT_EQ(box->getPosition(), place->getPosition());
    // The box takes its size from the input_name node, 16 narrower and equally high: a node 300
    // wide gives a box 284 wide.
    EXPECT_EQ(box->getContentSize().width, place->getContentSize().width - 16.f);
    EXPECT_EQ(box->getContentSize().height, place->getContentSize().height);
    EXPECT_EQ(box->getFontSize(), 38.f);
    EXPECT_EQ(box->getTextHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(box->getMaxLength(), 15);
    EXPECT_EQ(box->getPlaceHolder(), "enter name");
}

TEST_F(ProfileEditorTest, TheGenderLooksFollowTheChoice) {
    MPlayerData::getInstance()->setGender(static_cast<UGender>(0));
    UserInfoUI* editor = UserInfoUI::popup(nullptr);
    ASSERT_NE(editor, nullptr);
    // Order of the flags: boy enabled, boy disabled, girl enabled, girl disabled. Gender 0 is
    // neither, so both disabled looks show; a choice swaps its own pair and puts the other back to
    // disabled.
    auto looks = [&] {
        return std::vector<bool>{visible(editor, "boy_enabled"), visible(editor, "boy_disabled"),
                                 visible(editor, "girl_enabled"), visible(editor, "girl_disabled")};
    };
    EXPECT_EQ(looks(), (std::vector<bool>{false, true, false, true}));
    editor->onClickBoy();
    EXPECT_EQ(looks(), (std::vector<bool>{true, false, false, true}));
    editor->onClickGirl();
    EXPECT_EQ(looks(), (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(static_cast<int>(MPlayerData::getInstance()->getGender()), 0) << "nothing written before a save";
}

TEST_F(ProfileEditorTest, AnAvatarChosenShowsAtOnceButIsWrittenOnlyBySaving) {
    MPlayerData::getInstance()->setProfileIcon(1);
    UserInfoUI* editor = UserInfoUI::popup(nullptr);
    ASSERT_NE(editor, nullptr);
    editor->onClickHeadIcon();
    HeadChooseUI* chooser = shown<HeadChooseUI>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getSelectedIconId(), 1);
    auto* button = chooser->getCcbVarByName<engine::Control>("head_btn_5");
    ASSERT_NE(button, nullptr);
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    chooser->close();
    // The chooser hands over its id when its close timeline has run, not inside close(), so the
    // editor gets 5 only after some time has been stepped.
    step(1.f);
    EXPECT_EQ(editor->getEditorIconId(), 5);
    EXPECT_EQ(MPlayerData::getInstance()->getProfileIcon(), 1);
    editor->onClickSave();
    EXPECT_EQ(MPlayerData::getInstance()->getProfileIcon(), 5);
}

// The upload fails on a worker thread: frames are stepped until its answer is in,
// then through the second the editor keeps its busy overlay at the least.
void uploadFailed() {
    ASSERT_TRUE(stepFramesUntil([] { return engine::HttpClient::getInstance()->undeliveredCount() == 0; }));
    // 70 frames of a sixtieth are about 1.17 seconds, a little over the second the overlay stays.
    // The bound keeps an overlay that never closes from hanging the test.
    for (int frame = 0; frame < 70 && BustlingUI::getInstance()->isBusy(); ++frame)
        engine::Director::getInstance()->stepFrame(1.f / 60.f);
    ASSERT_FALSE(BustlingUI::getInstance()->isBusy());
}

TEST_F(ProfileEditorTest, SavesAreThirtySecondsApartAndAFailedUploadLeavesTheEditorOpen) {
    UserInfoUI* editor = UserInfoUI::popup(nullptr);
    ASSERT_NE(editor, nullptr);
    editor->getEditBox()->setText("Mira");
    editor->editBoxReturn(editor->getEditBox());
    editor->onClickSave();
    // Written locally before any answer arrives; the failed upload later doesn't take it back.
    EXPECT_EQ(MPlayerData::getInstance()->getUserName(), "Mira");
    EXPECT_TRUE(BustlingUI::getInstance()->isBusy());
    uploadFailed();
    EXPECT_EQ(toastText(), "Modify user info failed.");
    EXPECT_EQ(updates, 1);
    EXPECT_NE(editor->getParent(), nullptr) << "stays open after a failure";
    EXPECT_EQ(MPlayerData::getInstance()->getUserName(), "Mira") << "the profile keeps the saved name";

    // Ten seconds after the first save is too soon, even though that save's upload failed: the
    // spacing counts from the save, not from a success.
    engine::Clock::getInstance().setUnixTimeForTest(kStart + 10);
    editor->getEditBox()->setText("Other");
    editor->editBoxReturn(editor->getEditBox());
    editor->onClickSave();
    EXPECT_EQ(toastText(), "The operation is too frequent\ntry again later.");
    EXPECT_EQ(MPlayerData::getInstance()->getUserName(), "Mira") << "nothing written";
    EXPECT_FALSE(BustlingUI::getInstance()->isBusy()) << "nothing sent";

    // Exactly 30 seconds is already enough. The refused save left "Other" in the editor, so this
    // one writes it without typing again.
    engine::Clock::getInstance().setUnixTimeForTest(kStart + 30);
    editor->onClickSave();
    EXPECT_EQ(MPlayerData::getInstance()->getUserName(), "Other");
    uploadFailed();
    EXPECT_EQ(updates, 2);
}

// The editor closed during the second the upload's last step waits for: the
// step still closes the busy overlay, broadcasts the update and says how it went.
TEST_F(ProfileEditorTest, TheUploadsLastStepRunsWhenTheEditorClosedWhileItWaited) {
    UserInfoUI* editor = UserInfoUI::popup(nullptr);
    ASSERT_NE(editor, nullptr);
    // A weak reference shows whether the editor has been destroyed without keeping it alive
    // itself.
    engine::WeakRef<UserInfoUI> held(editor);
    editor->onClickSave();
    // Waits for the answer alone and not for the overlay, unlike uploadFailed(), so that the
    // editor can be closed while the last step is still pending.
    ASSERT_TRUE(stepFramesUntil([] { return engine::HttpClient::getInstance()->undeliveredCount() == 0; }));
    EXPECT_TRUE(BustlingUI::getInstance()->isBusy()) << "the answer came within the second";
    editor->close();
    // The close timeline's own length plus a tenth of a second, so the editor is gone while the
    // overlay's second may still be running. What follows has to work without it.
    step(editor->getAnimTime("close") + 0.1f);
    EXPECT_EQ(held.get(), nullptr) << "the editor is gone";
    for (int frame = 0; frame < 70 && BustlingUI::getInstance()->isBusy(); ++frame) step(1.f / 60.f);
    EXPECT_FALSE(BustlingUI::getInstance()->isBusy());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(toastText(), "Modify user info failed.");
}

}  // namespace
