/*
 * Builds a notification prompt for one occasion, puts it on the running scene and sees that the
 * caller hears of its departure. Creation reads the screen, sets up the panel and the tick, fills
 * in the texts, then adds the prompt to the scene. Taps reach the handlers by selector name, and a
 * handler that ends the prompt goes through hide(). hide() and close() share _hiding, so whichever
 * comes first wins. The "show again" choice lives in UserDefault, where the check before showing
 * and the tick on the panel both read it.
 */
#include "components/HomeUI/PushNotificationTips.h"

#include "CoreFunc.h"
#include "GameBridge.h"
#include "ccb/ModalScreen.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/PromptBox/MAlertBox.h"
#include "components/Setting/SettingModule.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "uifile/NodeLoaderLibrary.h"

namespace {
// The picture is a sprite frame name, not a file path: its frame has to be in the SpriteFrameCache
// before initWithFunc sets it.
struct TipsText {
    const char* title;
    const char* content;
    const char* picture;
};

// By PushNotificationTipsType.
constexpr TipsText kTexts[] = {
    {"Notification", "Never miss out daily login rewards again!Turn on notifications!",
     "notification_tuisong_8.png"},
    {"Notification", "Never miss out again when life is full!\nTurn on notifications!",
     "notification_tuisong_7.png"},
    {"Notification", "Never miss out Tovimbra Lucky Pack again!Turn on notifications!",
     "notification_tuisong_7.png"},
    {"Notification", "Never miss out LeaderBoard rewards again!Turn on notifications!",
     "notification_tuisong_6.png"},
    {"Notification", "EXtra read all about it!\nTurn on notifications for the lastest news!",
     "notification_tuisong_7.png"},
    {"Stay in touch!", "Want to receive notifications\n about current game news?", "notification_tuisong_7.png"},
};

// A null sender, the handlers' default argument, fails the cast and is ignored, so the handlers
// can also be called without a button.
void disable(engine::Ref* sender) {
    if (auto* control = dynamic_cast<engine::Control*>(sender)) control->setEnabled(false);
}

// The texts differ in length; SHRINK scales the font down until the string fits the label's box.
void shrinkToBox(engine::Label* label) {
    if (label) label->setOverflow(engine::Label::Overflow::SHRINK);
}
}  // namespace

PushNotificationTips* PushNotificationTips::createNotificationTips(const std::function<void()>& onClose,
                                                                   const PushNotificationTipsType& type) {
    // Counted before anything can fail, so the number covers attempts as well as prompts that
    // appeared.
    GTUserCustomIntDicMgr::getInstance()->alterNotificationTipsNum(1);
    // Loaded ahead of the screen because initWithFunc later looks its picture up by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("notification.plist");
    zuvream::NodeLoaderLibrary* library = getQCoreLayerLibrary();
    if (!library) return nullptr;
    auto* tips = dynamic_cast<PushNotificationTips*>(readScreen(library, kFileName, nullptr, kFileName));
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!tips || !scene) {
        // The caller's close callback still runs: what it waited for goes on.
        engine::log("notification prompt: %s", tips ? "no running scene" : "its file did not read");
        if (onClose) onClose();
        return nullptr;
    }
    // The prompt is completely filled in before it joins the scene, so it is not drawn with the
    // file's placeholder content.
    tips->setContent();
    tips->initWithFunc(onClose, type);
    scene->addChild(tips, kZOrder);
    return tips;
}

bool PushNotificationTips::isCanShowNotificationsTips() {
    // The default of true lets the prompt appear for a player who has never touched the tick.
    const bool showAgain = engine::UserDefault::getInstance()->getBoolForKey(kShowAgainKey, true);
    // Both the system permission and the game's own setting must be on to rule the prompt out.
    // With permission given but the setting off, it may still show.
    return showAgain && !(isAllowPushNotifications() && SettingModule::getInstance()->getNotificationEnable());
}

zuvream::ControlHandler PushNotificationTips::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                             const std::string& name) {
    // Handlers the base class resolves take precedence; the names below are tried when it has
    // none.
    if (zuvream::ControlHandler handler = QCoreLayer::onResolveZUVCCControlSelector(target, name))
        return handler;
    // The handlers are members of this class, so they are given out just for selectors aimed at
    // this very object.
    if (target != this) return nullptr;
    if (name == "onNotifyClick") return static_cast<zuvream::ControlHandler>(&PushNotificationTips::onNotifyClick);
    if (name == "onThanksClick" || name == "onCloseClick")
        return static_cast<zuvream::ControlHandler>(&PushNotificationTips::onThanksClick);
    if (name == "onDontShowClick")
        return static_cast<zuvream::ControlHandler>(&PushNotificationTips::onDontShowClick);
    return nullptr;
}

void PushNotificationTips::setContent() {
    _showAgain = engine::UserDefault::getInstance()->getBoolForKey(kShowAgainKey, true);
    ModalScreen::swallowEveryTouch(this);
    ModalScreen::fitPanel(this, "controlNode");
    // The tick means "don't show again", the inverse of the stored flag: a stored false makes it
    // visible.
    if (auto* check = getCcbVarByName<engine::Node>("check")) check->setVisible(!_showAgain);
}

void PushNotificationTips::initWithFunc(const std::function<void()>& onClose,
                                        const PushNotificationTipsType& type) {
    _onClose = onClose;
    _type = type;
    // A value outside the table falls back to the first entry: type 6 with six texts gives index
    // 0. _type still keeps the value as passed.
    const int index = type >= 0 && type < static_cast<int>(std::size(kTexts)) ? type : 0;
    const TipsText& text = kTexts[index];
    auto* title = getCcbVarByName<engine::Label>("title");
    auto* content = getCcbVarByName<engine::Label>("content");
    shrinkToBox(title);
    shrinkToBox(content);
    if (title) title->setString(text.title);
    if (content) content->setString(text.content);
    if (auto* pic = getCcbVarByName<engine::Sprite>("pic")) pic->setSpriteFrame(std::string(text.picture));
}

void PushNotificationTips::hide() {
    // A second tap while "out" plays would otherwise start the departure again. The flag is not
    // cleared, so a prompt leaves once.
    if (_hiding) return;
    _hiding = true;
    playAnim(
        "out",
        [this] {
            // The callback is taken out of the member before it runs, so it cannot run twice. The
            // explicit nullptr is needed because a moved-from std::function has an unspecified
            // value.
            std::function<void()> onClose = std::move(_onClose);
            _onClose = nullptr;
            if (onClose) onClose();
        },
        true);
}

void PushNotificationTips::close() {
    // Does nothing once hide() has begun; the callback is then left to the end of "out".
    if (_hiding) return;
    _hiding = true;
    ModalScreen::leaveThenRun(this, _onClose);
}

void PushNotificationTips::onNotifyClick(engine::Ref* sender, engine::Control::EventType) {
    disable(sender);
    CoreFunc::playBtnEfx();
    GTUserCustomIntDicMgr::getInstance()->alterNotificationTipsBtnContinue(1);
    // Without a registration there is no permission to judge yet, so the prompt leaves and the
    // system registration starts; the setting stays untouched.
    if (!MPlayerData::getInstance()->isRegisteredNotification()) {
        hide();
        registerAPNS();
        return;
    }
    SettingModule* settings = SettingModule::getInstance();
    if (isAllowPushNotifications()) {
        // The system already allows notifications, so just the game's own setting changes. It is
        // flipped: false becomes true.
        settings->setNotificationEnable(!settings->getNotificationEnable());
        hide();
        return;
    }
    // The system refuses: the help box leads to the permission settings, and
    // the caller hears of the close when the help box has closed.
    if (MAlertBox* help = MAlertBox::Show("tips_notification_1", "Help", "")) {
        help->setContinueCallback([] { callAppPermissionsSetting(); });
        // The callback now belongs to the help box, and hide() below finds none to run. If no box
        // opened, _onClose is still set and hide() runs it as usual.
        help->setCloseCallback(std::move(_onClose));
        _onClose = nullptr;
    }
    hide();
}

void PushNotificationTips::onThanksClick(engine::Ref* sender, engine::Control::EventType) {
    disable(sender);
    CoreFunc::playBtnEfx();
    hide();
}

// The sender stays enabled because this is a toggle. Each tap is saved at once, so the choice
// holds however the prompt leaves.
void PushNotificationTips::onDontShowClick(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    _showAgain = !_showAgain;
    engine::UserDefault::getInstance()->setBoolForKey(kShowAgainKey, _showAgain);
    if (auto* check = getCcbVarByName<engine::Node>("check")) check->setVisible(!_showAgain);
}

namespace {
// The constant exists for its initializer, which registers the loader during static
// initialization.
const bool kScreenLoader = ScreenLoaderRegistry::add<PushNotificationTipsLoader>("PushNotificationTips");
}  // namespace
