// The player-name popup with its entry box driven by keyboard text and keys,
// and the home settings screen: its switches and what each writes, sharing,
// rating, e-mail, the exit confirmation and the hidden console switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuorvidFile.h"
#include "ScenesFixture.h"
#include "TQSceneMng.h"
#include "components/Activity/EvaluateModule.h"
#include "BuildConfig.h"
#if GAME_DEV_CONSOLE
#include "components/GameUI/DebugWindow.h"
#endif
#include "components/HomeUI/PushNotificationTips.h"
#include "components/PromptBox/EvaluateUI.h"
#include "components/PromptBox/ExitWarnBlock.h"
#include "components/PromptBox/PromptBoxController.h"
#include "components/PromptBox/RenameUI.h"
#include "components/PromptBox/ToastUI.h"
#include "components/Setting/MSettingViewUI.h"
#include "components/Setting/SettingModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/ui/Control.h"

namespace {

// Java class under which the fixture adds its recorded methods and the sharing test sets the
// network answer; both must use the same name.
constexpr const char* kUtils = "org/utils/lib/NativeUtils";

// Fixture for popups over the launched home screen. Handlers and controls are driven directly, key
// events go through the dispatcher, and what reaches the platform is read back from the recorded
// Java calls.
class NameAndSettingsTest : public ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        // The popups attach themselves to the scenes of a running game, so a failed launch ends
        // SetUp here and the test body is not run.
        ASSERT_TRUE(launchToHomeScreen());
        for (const char* method : {"onEvent", "ShowOtherShare", "ShowEvaluateGame", "SendEmail"})
            java().addMethod(kUtils, method);
        // Drops the calls made during the launch, so that a test sees only those it causes itself.
        java().clearCalls();
    }
    // Sends the release event straight to the control, with no touch position involved. A failed
    // check leaves only this helper, not the calling test; a null node fails it as well.
    static void pressControl(engine::Node* node) {
        auto* control = dynamic_cast<engine::Control*>(node);
        ASSERT_NE(control, nullptr);
        control->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    // Sends both the press and the release, as a real key stroke does, so that listeners for
    // either one run.
    static void key(engine::EventKeyboard::KeyCode code) {
        engine::EventKeyboard pressed(code, true);
        director()->getEventDispatcher()->dispatchEvent(&pressed);
        engine::EventKeyboard released(code, false);
        director()->getEventDispatcher()->dispatchEvent(&released);
    }
    // Lists the four watched methods in call order, each with its first argument if it has one, as
    // in "onEvent:OtherShare_Click". Other calls, such as the network query, are left out, so
    // tests can compare the whole list.
    static std::vector<std::string> javaMethods() {
        std::vector<std::string> names;
        for (const auto& call : java().calls())
            if (call.method == "onEvent" || call.method == "ShowOtherShare" || call.method == "SendEmail" ||
                call.method == "ShowEvaluateGame")
                names.push_back(call.method + (call.args.empty() ? "" : ":" + call.args[0].asString()));
        return names;
    }
    static MSettingViewUI* settings() { return MSettingViewUI::sharedInstance(); }
    static void settingsButton(void (MSettingViewUI::*handler)(engine::Ref*, engine::Control::EventType)) {
        (settings()->*handler)(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    }
};

TEST_F(NameAndSettingsTest, TheNameRuleKeepsLatinWordsFromTheStartAndGatesTheConfirmButton) {
    RenameUI* popup = RenameUI::getInstance();
    ASSERT_NE(popup, nullptr);
    const std::string first = MPlayerData::getInstance()->getUserName();
    popup->open(nullptr);
    engine::EditBox* box = popup->getEditBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), first) << "the current name";
    EXPECT_EQ(box->getMaxLength(), RenameUI::kMaxLength);
    auto* confirm = popup->getCcbVarByName<engine::Control>("btn_normal");
    ASSERT_NE(confirm, nullptr);
    // An unchanged name cannot be confirmed straight away: the button depends on the check made at
    // the return key.
    EXPECT_FALSE(confirm->isEnabled()) << "until the return key";

    struct Case {
        const char* typed;
        const char* kept;
    };
    // The kept part runs from the start up to the first character that is not allowed, so "Bob7xy"
    // gives "Bob". A name must begin with a plain Latin letter, so a leading digit, space or
    // accented letter leaves nothing. The nineteen letters of the last case are cut to fifteen.
    const Case cases[] = {
        {"Anna Bell", "Anna Bell"},
        {"Bob7xy", "Bob"},
        {"Word ", "Word "},
        {"7even", ""},
        {"", ""},
        {" Lead", ""},
        {"\xc3\x9cnal", ""},
        {"Abcdefghijklmnopqrs", "Abcdefghijklmno"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The box is emptied from its end before each case, or the text kept from the previous one
        // would stand in front of the new input.
        box->attachWithIME();
        while (!box->getText().empty()) box->deleteBackward();
        box->insertText(c.typed);
        key(engine::EventKeyboard::KeyCode::KEY_ENTER);
        EXPECT_EQ(box->getText(), c.kept);
        // The box and the popup must agree, since confirm stores the accepted name and the player
        // sees the text in the box.
        EXPECT_EQ(popup->getName(), c.kept);
        EXPECT_EQ(confirm->isEnabled(), *c.kept != '\0');
    }
    // Confirm stores the accepted name, with its trailing space.
    box->attachWithIME();
    while (!box->getText().empty()) box->deleteBackward();
    box->insertText("Mira ");
    key(engine::EventKeyboard::KeyCode::KEY_ENTER);
    int closed = 0;
    // Opening the popup while it is already up hands over the closing callback; the name accepted
    // before this call is still the one that confirm stores.
    popup->open([&closed] { ++closed; });
    pressControl(confirm);
    EXPECT_EQ(MPlayerData::getInstance()->getUserName(), "Mira ");
    // Confirm has already started the closing, so this call comes while "out" is playing.
    popup->close();
    step(popup->getAnimTime("out") + 0.1f);
    EXPECT_EQ(closed, 1) << "a second close while out plays does not run it again";
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(RenameUI::getInstance(), popup) << "kept for the next open";
}

// Opened again while "out" plays, the popup stays up: the earlier close ends
// its own opening (its callback once) and the removal it scheduled is called off.
TEST_F(NameAndSettingsTest, TheNamePopupOpenedAgainWhileItClosesStaysOpen) {
    RenameUI* popup = RenameUI::getInstance();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> closed;
    popup->open([&closed] { closed.push_back("first"); });
    popup->close();
    // Half of "out" leaves the removal still pending when the popup is opened again.
    step(popup->getAnimTime("out") / 2);
    popup->open([&closed] { closed.push_back("second"); });
    EXPECT_EQ(closed, std::vector<std::string>{"first"});
    // A full "out" from here goes past the moment when the first close would have removed the
    // popup, so a removal left scheduled would show up in the next check.
    step(popup->getAnimTime("out") + 0.1f);
    EXPECT_EQ(popup->getParent(), TQSceneMng::getInstance()->getCurrentScene()) << "still open";
    EXPECT_EQ(closed, std::vector<std::string>{"first"}) << "the second opening was not closed";
    popup->close();
    step(popup->getAnimTime("out") + 0.1f);
    EXPECT_EQ(closed, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(NameAndSettingsTest, TheSettingSwitchesWriteTheirSettingsAndMarks) {
    MSettingViewUI* screen = settings();
    ASSERT_NE(screen, nullptr);
    screen->open(nullptr);
    EXPECT_EQ(screen->getParent(), TQSceneMng::getInstance()->getCurrentScene());
    SettingModule* s = SettingModule::getInstance();
    MPlayerData* player = MPlayerData::getInstance();
    struct Case {
        const char* what;
        void (MSettingViewUI::*handler)(engine::Ref*, engine::Control::EventType);
        // Reads the stored setting and not the screen, so the value and its mark are checked
        // separately.
        std::function<bool()> value;
        const char* mark;  // none: no mark on this screen
    };
    const Case cases[] = {
        {"music", &MSettingViewUI::onMusicSwitch, [s] { return s->getMusicEnable(); }, "music_mark"},
        {"effects", &MSettingViewUI::onEffectSwitch, [s] { return s->getEffectEnable(); }, "effect_mark"},
        {"vibration", &MSettingViewUI::onVibrateSwitch, [s] { return s->getVibrateEnable(); },
         "vibrate_mark"},
        {"colour-blind", &MSettingViewUI::onColorBindnessSwitch,
         [player] { return player->isColorBlindnessMode(); }, "color_mark"},
        {"video ads", &MSettingViewUI::onVideoADSwitch, [s] { return s->getVideoAdEnable(); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Everything is compared with the value found here, so the test does not depend on the
        // defaults.
        const bool before = c.value();
        settingsButton(c.handler);
        EXPECT_EQ(c.value(), !before);
        // The mark stands for "off": a setting that was on is now off and its mark shows. The
        // second tap below reverses both.
        if (c.mark) EXPECT_EQ(screen->getCcbVarByName<engine::Node>(c.mark)->isVisible(), before);
        settingsButton(c.handler);
        EXPECT_EQ(c.value(), before);
        if (c.mark) EXPECT_EQ(screen->getCcbVarByName<engine::Node>(c.mark)->isVisible(), !before);
    }
    // The device id: its first seven characters.
    const std::string id = QuorvidFile::getInstance()->getRandomUUID();
    EXPECT_EQ(screen->getCcbVarByName<engine::Label>("lbl_device_id")->getString(), id.substr(0, 7) + "...");
}

TEST_F(NameAndSettingsTest, NotificationsOnForAnUnregisteredPlayerAskPermissionAndComeBack) {
    MSettingViewUI* screen = settings();
    SettingModule* s = SettingModule::getInstance();
    // Starts from "off" whatever the default is, because only switching on leads to the permission
    // popup.
    if (s->getNotificationEnable()) s->setNotificationEnable(false);
    int closed = 0;
    screen->open([&closed] { ++closed; });
    settingsButton(&MSettingViewUI::onNotificationClick);
    EXPECT_TRUE(s->getNotificationEnable());
    // The closing callback runs within the click itself, before any frame; the screen leaves its
    // parent only after its animation, hence the step below.
    EXPECT_EQ(closed, 1) << "the screen closes";
    step(1.f);
    EXPECT_EQ(screen->getParent(), nullptr);
    // The popup is looked up by type among the children of the current scene, where it has been
    // added.
    PushNotificationTips* tips = nullptr;
    for (engine::Node* child : TQSceneMng::getInstance()->getCurrentScene()->getChildren())
        if (auto* t = dynamic_cast<PushNotificationTips*>(child)) tips = t;
    ASSERT_NE(tips, nullptr) << "the permission popup";
    tips->close();
    // The settings return directly from the close call of the popup, with no frame in between.
    EXPECT_NE(screen->getParent(), nullptr) << "the settings screen opens again";

    // Off: only the setting changes.
    settingsButton(&MSettingViewUI::onNotificationClick);
    EXPECT_FALSE(s->getNotificationEnable());
    // Switching off neither closes the screen nor asks for anything, so the settings are still
    // attached.
    EXPECT_NE(screen->getParent(), nullptr);
}

TEST_F(NameAndSettingsTest, ShareRateMailAndExitFromTheSettingsScreen) {
    MSettingViewUI* screen = settings();
    screen->open(nullptr);
    // Sharing asks the Java side for the network first. The refused click must leave no share
    // call, which the exact list below proves by holding just one.
    java().setAnswer(kUtils, "IsNetwork", platform::JavaValue(false));
    settingsButton(&MSettingViewUI::onShareClick);
    EXPECT_TRUE(PromptBoxController::getController()->isWarnLayer()) << "no network: the warning";
    java().setAnswer(kUtils, "IsNetwork", platform::JavaValue(true));
    settingsButton(&MSettingViewUI::onShareClick);
    settingsButton(&MSettingViewUI::onEmailClick);
    // The order matters too: the share call goes out before its event is reported, and the mail
    // comes last.
    EXPECT_EQ(javaMethods(),
              (std::vector<std::string>{"ShowOtherShare", "onEvent:OtherShare_Click", "SendEmail"}));

    // Rating from the settings: the prompt at any level, its answers leave the schedule.
    const int next = EvaluateModule::getInstance()->getNextShowLevel();
    settingsButton(&MSettingViewUI::onEvaluateClick);
    EvaluateUI* prompt = nullptr;
    for (engine::Node* child : TQSceneMng::getInstance()->getCurrentScene()->getChildren())
        if (auto* p = dynamic_cast<EvaluateUI*>(child)) prompt = p;
    ASSERT_NE(prompt, nullptr);
    pressControl(prompt->getScreen()->getCcbVarByName<engine::Node>("btnClose"));
    // Closing a prompt opened from the settings must not move the level at which the game next
    // asks by itself.
    EXPECT_EQ(EvaluateModule::getInstance()->getNextShowLevel(), next);

    // Exit, then dismissing the confirmation: the settings screen opens again.
    settingsButton(&MSettingViewUI::onExitClick);
    ExitWarnBlock* confirm = ExitWarnBlock::getShared();
    ASSERT_NE(confirm, nullptr);
    // The confirmation hangs on the UI scene, so it stays when the settings screen leaves.
    EXPECT_EQ(confirm->getParent(), TQSceneMng::getInstance()->getUIScene());
    EXPECT_EQ(confirm->getTextLabel()->getString(), "Exit game?");
    step(1.f);
    EXPECT_EQ(screen->getParent(), nullptr);
    // The handler is called directly with an empty event; after its closing animation the settings
    // are attached again and the controller no longer counts a confirmation as open.
    confirm->onCloseClick(nullptr, {});
    step(1.f);
    EXPECT_EQ(confirm->getParent(), nullptr);
    EXPECT_NE(screen->getParent(), nullptr);
    EXPECT_FALSE(PromptBoxController::getController()->isExitWarnBlock());
    // OK ends the app and reports it.
    java().clearCalls();
    // Shown again with no callback, this time to take the OK path; the calls were cleared so that
    // the list below holds only its report.
    confirm->show(nullptr);
    confirm->onOkClick(nullptr, {});
    frame();
    EXPECT_TRUE(director()->isEnded()) << "the engine ends at the next frame";
    EXPECT_EQ(javaMethods(), std::vector<std::string>{"onEvent:OnMainLayerExitCLickOK"});
}

#if GAME_DEV_CONSOLE
TEST_F(NameAndSettingsTest, TheHiddenAreaSwitchesTheConsoleOnTheOneTapThatReachesTheCount) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The switch may already be stored either way, so the checks compare with this value and not
    // with a fixed one.
    const bool before = store->getBoolForKey(DebugWindow::kLogSwitchKey, false);
    settings()->open(nullptr);
    // Stops one tap short of the count; up to there the stored switch must not change.
    for (int tap = 1; tap < MSettingViewUI::kConsoleSwitchTaps; ++tap)
        settingsButton(&MSettingViewUI::onClickDebug);
    EXPECT_EQ(store->getBoolForKey(DebugWindow::kLogSwitchKey, false), before);
    settingsButton(&MSettingViewUI::onClickDebug);
    EXPECT_EQ(store->getBoolForKey(DebugWindow::kLogSwitchKey, false), !before);
    // The window follows the new value at once, and the toast tells the player about the change.
    EXPECT_EQ(DebugWindow::getInstance()->isVisible(), !before);
    EXPECT_EQ(ToastUI::getInstance()->getScreen()->getCcbVarByName<engine::Label>("lbl")->getString(),
              "GM status changed");
    // Further taps do not start a new count, so the switch cannot flip back.
    for (int tap = 0; tap < 20; ++tap) settingsButton(&MSettingViewUI::onClickDebug);
    EXPECT_EQ(store->getBoolForKey(DebugWindow::kLogSwitchKey, false), !before) << "once per app start";
}
#endif

}  // namespace
