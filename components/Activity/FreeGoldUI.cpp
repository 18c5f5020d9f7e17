/*
 * Runs the free-coins panel, from watching a video to the coins and the box after the day's last
 * one. An accepted press in onWatch() starts a video, whose reward callback counts it, grants the
 * coins and, after the coin display, tries openBox(); onOpenBox() then grants the drawn prize and
 * closes. The day and its count live in UserDefault, and checkData() must run before _videosToday
 * is relied on. The after-level step at the end opens the same panel when the home page has marked
 * it as due.
 */
#include "components/Activity/FreeGoldUI.h"

#include <cstdio>
#include <cstdlib>

#include "CoreFunc.h"
#include "MMainUsedScene.h"
#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "TimeModule.h"
#include "ccb/QCoreLayer.h"
#include "components/HomeUI/AfterLevelChain.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/Shop/AddGoldUI.h"
#include "components/Shop/ShopModule.h"
#include "core/gamedata/ItemModule.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "sdk/QuorvidAd/MAdUtils.h"

REGISTER_STATIC_STATE_RESET(FreeGoldUI);

// Shared by all panels, so closing and reopening the panel does not shorten the wait.
int64_t FreeGoldUI::s_lastPress = 0;

namespace {
// The box's prize is drawn from these, by rand() % 4.
constexpr ItemProp kPrizes[] = {2, 3, 4, 1};

engine::Control* button(QCoreLayer* screen, const char* name) {
    auto* control = screen->getCcbVarByName<engine::Control>(name);
    if (!control) engine::log("free coins: %s has no button %s", screen->getFileName().c_str(), name);
    return control;
}
}  // namespace

FreeGoldUI* FreeGoldUI::create() {
    auto* panel = new FreeGoldUI();
    // A failed panel is deleted directly, as it has not been handed to autorelease() yet.
    if (!panel->init() || !panel->setUp()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool FreeGoldUI::setUp() {
    QCoreLayer* main = QCoreLayer::Layer("ac_freecoins_2");
    QCoreLayer* prompt = QCoreLayer::Layer("AdsPrompt");
    if (!main || !prompt) return false;
    engine::Control* watch = button(main, "btn_purchase");
    engine::Control* closeButton = button(main, "btn_close");
    engine::Control* box = button(main, "btn_open_box");
    engine::Control* ok = button(prompt, "btn_ok");
    engine::Control* promptCloseButton = button(prompt, "btn_close");
    // The panel cannot work without its buttons: it is not made.
    if (!watch || !closeButton || !box || !ok || !promptCloseButton) return false;
    // Nothing is attached until both screens and all five buttons are found, so a failed setup
    // leaves the panel without children.
    addChild(main);
    addChild(prompt);
    prompt->setVisible(false);
    // Both members are weak references, since the node tree holds the screens; that is why later
    // methods check them for null.
    _main = main;
    _prompt = prompt;
    CoreFunc::smartScaleHeightNoContentSize(main->getCcbVarByName<engine::Node>("control"));
    const auto bind = [this](engine::Control* control, engine::Control::Handler handler) {
        control->addTargetWithActionForControlEvents(this, handler, engine::Control::EventType::TOUCH_UP_INSIDE);
    };
    bind(watch, static_cast<engine::Control::Handler>(&FreeGoldUI::onWatch));
    bind(closeButton, static_cast<engine::Control::Handler>(&FreeGoldUI::onCloseButton));
    bind(box, static_cast<engine::Control::Handler>(&FreeGoldUI::onOpenBox));
    bind(ok, static_cast<engine::Control::Handler>(&FreeGoldUI::onPromptClose));
    bind(promptCloseButton, static_cast<engine::Control::Handler>(&FreeGoldUI::onPromptClose));
    return true;
}

std::string FreeGoldUI::today() {
    TimeModule::Date date;
    TimeModule::getLocalTime(&date);
    char text[32];
    std::snprintf(text, sizeof text, "%d-%d-%d", date.year, date.month, date.day);
    return text;
}

int FreeGoldUI::storedTimesToday() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (store->getStringForKey(kKeyDay, "") != today()) return 0;
    return store->getIntegerForKey(kKeyTimes, 0);
}

void FreeGoldUI::popup(std::function<void()> done) {
    _done = std::move(done);
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    if (QCoreLayer* main = _main.get()) main->playAnim("in");
    // The day is checked before drawing, so a panel opened on a new day shows 0 videos and 5 left.
    checkData();
    refreshUI();
}

void FreeGoldUI::checkData() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const std::string day = today();
    if (store->getStringForKey(kKeyDay, "") != day) {
        store->setStringForKey(kKeyDay, day);
        store->setIntegerForKey(kKeyTimes, 0);
        store->flush();
    }
    _videosToday = store->getIntegerForKey(kKeyTimes, 0);
}

void FreeGoldUI::refreshUI() {
    QCoreLayer* main = _main.get();
    if (!main) return;
    // Two videos of five give 2 / 5 * 100 = 40 percent.
    if (auto* bar = main->getCcbVarByName<engine::ProgressTimer>("progress"))
        bar->setPercentage(static_cast<float>(_videosToday) / kVideosADay * 100.f);
    if (auto* left = main->getCcbVarByName<engine::Label>("btn_label_retains"))
        left->setString(std::to_string(kVideosADay - _videosToday));
    if (auto* current = main->getCcbVarByName<engine::Label>("progress_cur"))
        current->setString(std::to_string(_videosToday));
}

void FreeGoldUI::promptShow() {
    if (QCoreLayer* prompt = _prompt.get()) {
        prompt->setVisible(true);
        prompt->playAnim("in");
    }
}

void FreeGoldUI::promptClose() {
    if (QCoreLayer* prompt = _prompt.get()) {
        prompt->playAnim("out");
        prompt->setVisible(false);
    }
}

void FreeGoldUI::onWatch(engine::Ref*, engine::Control::EventType) {
    const int64_t now = TimeModule::getLocalTime();
    // After an accepted press at second 1000, one at 1059 gets the prompt and one at 1060 passes.
    // Refused presses do not store their time, so they do not prolong the wait.
    if (now - s_lastPress < kPressGuard) {
        promptShow();
        return;
    }
    s_lastPress = now;
    // Checked again because the panel may have stayed open past midnight.
    checkData();
    if (_videosToday >= kVideosADay) return;
    if (MAdUtils::hasVideo(AdVideo_MapAddCoins)) {
        // The video may outlast the panel, so its callback reaches the panel through a weak
        // reference.
        engine::WeakRef<FreeGoldUI> self(this);
        MAdUtils::showVideo(
            AdVideo_MapAddCoins,
            [self] {
                if (FreeGoldUI* panel = self.get()) panel->onRewarded();
            },
            nullptr);
    } else {
        // The load is requested now so that a later press may find a video.
        MAdUtils::preloadVideo(AdVideo_MapAddCoins);
        promptShow();
    }
}

void FreeGoldUI::onRewarded() {
    ++_videosToday;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The count is saved before the coins are granted, so the video is already counted if the game
    // ends in between.
    store->setIntegerForKey(kKeyTimes, _videosToday);
    store->flush();
    refreshUI();
    ItemModule::getInstance()->exchangeItems(kPlacement, ItemProp_Gold, kCoinsAVideo);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::WeakRef<FreeGoldUI> self(this);
    // Runs after every video; openBox() itself turns back the first four.
    AddGoldUI::show(kCoinsAVideo, engine::Vec2(window.width / 2.f, window.height / 2.f), [self] {
        if (FreeGoldUI* panel = self.get()) panel->openBox();
    });
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(ShopModule::kShowPurchasedGoldEndEvent);
}

void FreeGoldUI::openBox() {
    if (_videosToday <= kVideosADay - 1) return;
    QCoreLayer* main = _main.get();
    if (!main) return;
    main->playAnim("openbox");
    // A rand() of 6 gives index 2, so prize 4 and the animation "item_4".
    _prize = kPrizes[std::rand() % 4];
    if (auto* item = main->getCcbVarByName<QCoreLayer>("daoju_item")) item->playAnim("item_" + std::to_string(_prize));
}

void FreeGoldUI::onOpenBox(engine::Ref*, engine::Control::EventType) {
    // Before the box has opened there is no prize; a second press while the
    // panel leaves grants nothing more.
    if (_prize > 0) ItemModule::getInstance()->exchangeItems(kPlacement, _prize, 1);
    _prize = 0;
    // The home page is laid out again only when no game scene is up; the scene and its page may
    // each be null.
    if (!TQSceneMng::getInstance()->getGameScene()) {
        MMainUsedScene* scene = TQSceneMng::getInstance()->getUIScene();
        if (MHomeLayer* page = scene ? scene->getMHomeLayer() : nullptr) page->relocate();
    }
    close();
}

void FreeGoldUI::close() {
    // Moved out and cleared first, so the callback runs once even if close() is called again. It
    // runs before the "out" animation, not after the panel is removed.
    std::function<void()> done = std::move(_done);
    _done = nullptr;
    if (done) done();
    QCoreLayer* main = _main.get();
    if (main) main->playAnim("out");
    engine::WeakRef<FreeGoldUI> self(this);
    // The panel stays for the length of "out", or for a delay of 0 when the main screen is gone.
    CoreFunc::delayNodeFunction(
        [self] {
            if (FreeGoldUI* panel = self.get()) panel->removeFromParent();
        },
        this, main ? main->getAnimTime("out") : 0.f);
}

namespace {

// The free-coins popup when it is due.
bool afterLevelStep(MHomeLayer&, const std::function<void()>& next) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (store->getIntegerForKey(MHomeLayer::kFreeGoldPopKey, 0) == 1) {
        // The mark goes from 1 to 2 before the panel is made, so the popup is tried once even if
        // creation fails.
        store->setIntegerForKey(MHomeLayer::kFreeGoldPopKey, 2);
        if (FreeGoldUI* panel = FreeGoldUI::create()) {
            panel->popup(next);
            // Only a panel that really has a parent counts as shown.
            if (panel->getParent()) return true;
        }
    }
    return false;
}

const bool kAfterLevelStep = AfterLevelChain::add({"FreeGoldUI::popup", &afterLevelStep});

}  // namespace
