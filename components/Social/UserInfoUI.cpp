/*
 * Lets the player edit a draft of the profile: name, gender and icon are copied from the player
 * data when the screen loads, and the buttons and the edit box change only these copies. Loading
 * has to come before open(), whose refreshUI() draws the draft. A save writes the draft to the
 * player data and then uploads it. The reply ends in finishUpload, which is static and holds the
 * editor weakly, since the editor may be gone by then.
 */
#include "components/Social/UserInfoUI.h"

#include <algorithm>
#include <cmath>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "common/support/CustomEvents.h"
#include "components/PromptBox/BustlingUI.h"
#include "components/PromptBox/ToastUI.h"
#include "components/Social/HeadChooseUI.h"
#include "components/Social/HeadIcon.h"
#include "components/Social/LeaderboardModule.h"
#include "components/Social/NamesMgr.h"
#include "components/Social/UserInfoModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "SingletonRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<UserInfoUILoader>("UserInfoUI");

constexpr const char* kForbidden = "\"%'(),:;<>=[]{}";

// Time of the last accepted save in seconds, 0 while there was none. It lives outside the editor,
// so closing and reopening the popup does not get round the spacing between saves.
int64_t& lastSave() {
    static int64_t time = 0;
    return time;
}

int64_t nowSeconds() {
    return engine::Clock::getInstance().unixTimeSeconds();
}
}  // namespace

REGISTER_STATIC_STATE_RESET(UserInfoUI);

void UserInfoUI::resetForTest() { lastSave() = 0; }

// Replaces and never removes, so the length stays the same: "A(b)" becomes "A*b*". Going byte by
// byte is fine for UTF-8 names, because the forbidden characters are ASCII and no byte of a longer
// character is.
std::string UserInfoUI::filterName(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c != '\0' && std::string(kForbidden).find(c) != std::string::npos) c = '*';
    return out;
}

UserInfoUI* UserInfoUI::popup(const std::function<void()>& closeCallback) {
    auto* popup = dynamic_cast<UserInfoUI*>(readScreenWith(kFileName, {}));
    if (!popup) {
        engine::log("UserInfoUI: %s could not be read; the profile cannot be edited", kFileName);
        return nullptr;
    }
    popup->open(closeCallback);
    return popup;
}

void UserInfoUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
    engine::Node* place = findMember("input_name");
    // The node from the UI file is only a template for size, anchor and position. The edit box is
    // added to the same parent because the copied position is meant in that parent's space.
    if (place && place->getParent()) {
        const engine::Size size = place->getContentSize();
        engine::EditBox* box =
            engine::EditBox::create(engine::Size(size.width - 16.f, size.height), "share_ui_0000.png");
        if (box) {
            box->setAnchorPoint(place->getAnchorPoint());
            box->setPosition(place->getPosition());
            box->setFontColor(engine::Color3B(255, 255, 255));
            box->setPlaceHolder("enter name");
            box->setMaxLength(15);
            box->setFontSize(38.f);
            box->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
            box->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
            box->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_WORD);
            box->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
            box->setDelegate(this);
            place->getParent()->addChild(box);
            _editBox = box;
        }
    }
    // The draft starts from the stored profile; closing without a save leaves that profile as it
    // was.
    MPlayerData* player = MPlayerData::getInstance();
    _gender = static_cast<int>(player->getGender());
    _name = player->getUserName();
    _iconId = player->getProfileIcon();
}

zuvream::ControlHandler UserInfoUI::onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) {
    if (target == this) {
        if (name == "onCloseClick") return static_cast<zuvream::ControlHandler>(&UserInfoUI::onCloseClick);
        if (name == "onClickSave") return static_cast<zuvream::ControlHandler>(&UserInfoUI::onClickSave);
        if (name == "onClickBoy") return static_cast<zuvream::ControlHandler>(&UserInfoUI::onClickBoy);
        if (name == "onClickGirl") return static_cast<zuvream::ControlHandler>(&UserInfoUI::onClickGirl);
        if (name == "onClickHeadIcon") return static_cast<zuvream::ControlHandler>(&UserInfoUI::onClickHeadIcon);
        if (name == "onClickRandomName")
            return static_cast<zuvream::ControlHandler>(&UserInfoUI::onClickRandomName);
    }
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void UserInfoUI::open(const std::function<void()>& closeCallback) {
    _closeCallback = closeCallback;
    ModalScreen::fitPanel(this, "controlNode");
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    refreshUI();
    playAnim("open");
}

void UserInfoUI::close() {
    // Both the close button and finishUpload can ask for this; only the first request starts the
    // timeline and hands over the callback.
    if (_closing) return;
    _closing = true;
    ModalScreen::closeAfterTimeline(this, "close", _closeCallback);
}

void UserInfoUI::refreshUI() {
    if (engine::EditBox* box = _editBox.get()) box->setText(_name);
    refreshGender();
    if (auto* head = getCcbVarByName<HeadIcon>("ccb_player_icon")) {
        head->setGender(0);
        head->setIconId(_iconId);
    }
    LeaderboardModule* tournament = LeaderboardModule::getInstance();
    const char* labels[] = {"lbl_rank_0", "lbl_rank_1", "lbl_rank_2"};
    for (int place = 0; place < 3; ++place)
        if (auto* label = getCcbVarByName<engine::Label>(labels[place]))
            label->setString(std::to_string(tournament->getGotRewardTimes(place)));
}

void UserInfoUI::refreshGender() {
    auto show = [this](const char* name, bool visible) {
        if (engine::Node* node = findMember(name)) node->setVisible(visible);
    };
    // One node of each pair is visible at a time. With a gender of 0 both "disabled" nodes show,
    // as neither choice has been made.
    show("boy_enabled", _gender == 1);
    show("boy_disabled", _gender != 1);
    show("girl_enabled", _gender == 2);
    show("girl_disabled", _gender != 2);
}

void UserInfoUI::onClickBoy(engine::Ref*, engine::Control::EventType) {
    _gender = 1;
    refreshGender();
}

void UserInfoUI::onClickGirl(engine::Ref*, engine::Control::EventType) {
    _gender = 2;
    refreshGender();
}

void UserInfoUI::onClickHeadIcon(engine::Ref*, engine::Control::EventType) {
    // The editor may be closed before an icon is chosen, so the callback holds it weakly and does
    // nothing once it is gone.
    engine::WeakRef<UserInfoUI> self(this);
    HeadChooseUI::popup(_iconId, [self](int id) {
        UserInfoUI* editor = self.get();
        if (!editor) return;
        editor->_iconId = id;
        // Only the head is redrawn. refreshUI() would also write _name into the edit box, over
        // text still being typed.
        if (auto* head = editor->getCcbVarByName<HeadIcon>("ccb_player_icon")) head->setIconId(id);
    });
}

void UserInfoUI::onClickRandomName(engine::Ref*, engine::Control::EventType) {
    // Drawn for the gender chosen in the draft, not the stored one. Both the draft and the box are
    // set, because a save reads _name and not the box.
    _name = NamesMgr::getInstance()->randomName(static_cast<UGender>(_gender));
    if (engine::EditBox* box = _editBox.get()) box->setText(_name);
}

void UserInfoUI::editBoxReturn(engine::EditBox* box) {
    if (!box) return;
    // Until this runs the typed text is in the box alone. The filtered name goes back into the
    // box, so the player sees what a save will store.
    _name = filterName(box->getText());
    box->setText(_name);
}

void UserInfoUI::onClickSave(engine::Ref*, engine::Control::EventType) {
    const int64_t now = nowSeconds();
    // The first save passes because the time is still 0, and one exactly kSaveSpacingSeconds after
    // the last passes too. A refused attempt does not move the time, so repeated taps do not
    // prolong the wait.
    if (lastSave() != 0 && now - lastSave() < kSaveSpacingSeconds) {
        ToastUI::getInstance()->show(kTooFrequentText);
        return;
    }
    // Stamped before the upload and whatever its result, so a retry after a failure waits out the
    // same spacing.
    lastSave() = now;
    MPlayerData* player = MPlayerData::getInstance();
    // The player data has to be written first: c2s_uploadUserInfo reads its values from there and
    // knows nothing of the draft. A failed upload does not undo these three.
    player->setUserName(_name);
    player->setGender(static_cast<UGender>(_gender));
    player->setProfileIcon(_iconId);
    uploadUserInfo2Server();
}

void UserInfoUI::uploadUserInfo2Server() {
    const int32_t busy = BustlingUI::getInstance()->show("processing ...");
    const int64_t started = nowSeconds();
    engine::WeakRef<UserInfoUI> self(this);
    UserInfoModule::getInstance()->c2s_uploadUserInfo([self, busy, started](bool ok) {
        // Keeps the busy notice from merely flashing. Times are whole seconds: started at 100, a
        // reply at 101 finishes at once, while one still at 100 waits a further second.
        const int64_t elapsed = nowSeconds() - started;
        if (elapsed >= 1) {
            finishUpload(self, busy, ok);
            return;
        }
        // Waited on the scheduler, not on the editor: the step runs even when
        // the editor was closed meanwhile.
        const float wait = static_cast<float>(std::min<int64_t>(1 - elapsed, 1));
        // The wait is capped at 1 second: if the clock was set back by 5 meanwhile, 1 - (-5) would
        // give 6.
        CoreFunc::delaySchedule([self, busy, ok](float) { finishUpload(self, busy, ok); },
                                engine::Director::getInstance(), wait);
    });
}

void UserInfoUI::finishUpload(const engine::WeakRef<UserInfoUI>& editor, int32_t busyId, bool ok) {
    BustlingUI::getInstance()->close(busyId);
    // Sent after a failed upload as well, since the local profile has changed either way.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(CustomEvents::kUserInfoUpdated);
    ToastUI::getInstance()->show(ok ? kSavedText : kFailedText);
    // A failure leaves the editor open with its draft, so the player can try again.
    if (!ok) return;
    if (UserInfoUI* popup = editor.get()) popup->close();
}
