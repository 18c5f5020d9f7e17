/*
 * Plays a coin gain as two counters driven by one per-frame update: one label runs the gain down
 * to 0 while the other runs the vault's count up to its target. popup loads the screen and open
 * fixes all the numbers; the timeline's named callbacks then switch each counter on, and its
 * finish callback chooses between leaving and the full state. The counters are display only: the
 * vault's stored count is read once, at the finish, and not written here. The closed callback goes
 * one of two ways, run after the out animation or handed to the full-vault popup.
 */
#include "components/Gift/VaultGoldCoinsCollectionUI.h"

#include <algorithm>
#include <string>

#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Gift/VaultGoldCoinsCollectionFullUI.h"
#include "components/Gift/VaultModule.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"

namespace {

void setNumber(QCoreLayer* screen, const char* member, const std::string& text) {
    if (auto* label = screen->getCcbVarByName<engine::Label>(member)) label->setString(text);
}

// The casts come before the division: 125 of 500 coins gives 25, where integer division would give
// 0.
float percentOfCapacity(int coins) {
    return static_cast<float>(coins) / static_cast<float>(VaultModule::kCapacity) * 100.f;
}

}  // namespace

VaultGoldCoinsCollectionUI* VaultGoldCoinsCollectionUI::popup(int start, int gain,
                                                              const std::function<void()>& onClosed) {
    // The cast is also null when the file loads as another class, so both failures end in the log
    // line below.
    auto* screen = dynamic_cast<VaultGoldCoinsCollectionUI*>(QCoreLayer::Layer(kFileName));
    if (!screen) {
        engine::log("vault collection popup: %s did not read as the popup", kFileName);
        return nullptr;
    }
    screen->open(start, gain, onClosed);
    return screen;
}

void VaultGoldCoinsCollectionUI::open(int start, int gain, const std::function<void()>& onClosed) {
    const int capacity = VaultModule::kCapacity;
    // _shown is clamped first because the gain's upper bound is built from it; an unclamped start
    // above the capacity would make that bound negative. Start 480 with gain 50 gives shown 480,
    // gain 20 and target 500.
    _shown = std::clamp(start, 0, capacity);
    // A gain below 0 adds nothing; the room left caps it (and keeps the sum in range).
    _gain = std::clamp(gain, 0, capacity - _shown);
    _target = _shown + _gain;
    // With a gain of 50 the step is 12, so the countdown shows 38, 26, 14, 2 and 0 in five ticks;
    // a gain of 3 steps by 1.
    _remaining = _gain;
    // A quarter of the gain a tick, at least one coin, so a small gain still ends.
    _step = _gain > 0 ? std::max(1, _gain / 4) : 0;
    _onClosed = onClosed;
    setNumber(this, "lbl_goldcoins", std::to_string(_shown));
    setNumber(this, "lbl_got", std::to_string(_gain));
    setNumber(this, "lbl_count_popup", "+" + std::to_string(_gain));
    if (auto* bar = getCcbVarByName<engine::ProgressTimer>("gold_progress"))
        bar->setPercentage(percentOfCapacity(_shown));
    // The labels and the bar are set by now, so the popup enters the scene already showing its
    // start values.
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    playAnim("in");
}

void VaultGoldCoinsCollectionUI::onEnter() {
    VaultPopupBase::onEnter();
    // Updates run from entry on, but update changes nothing until a timeline callback sets _flying
    // or _receiving.
    scheduleUpdate();
}

void VaultGoldCoinsCollectionUI::onExit() {
    unscheduleUpdate();
    VaultPopupBase::onExit();
}

void VaultGoldCoinsCollectionUI::update(float dt) {
    if (_flying) {
        // The timer starts at 0, so the first update after the callback steps at once. It is then
        // set afresh rather than topped up, so a long frame still makes a single step.
        _flyTimer -= dt;
        if (_flyTimer <= 0.f) {
            _remaining = std::max(0, _remaining - _step);
            _flyTimer = kFlyTickSeconds;
            setNumber(this, "lbl_got", std::to_string(_remaining));
        }
    }
    if (_receiving) {
        _receiveTimer -= dt;
        if (_receiveTimer <= 0.f) {
            _receiveTimer = kReceiveTickSeconds;
            // The cap trims the last step: from 100 with a gain of 50 the count reaches 148, and
            // 148 + 12 becomes 150. With no gain the count already equals the target, and the
            // first tick ends the counting.
            _shown = std::min(_shown + _step, _target);
            showCount();
            if (_shown >= _target) _receiving = false;
        }
    }
}

void VaultGoldCoinsCollectionUI::showCount() {
    const int shown = std::min(_shown, VaultModule::kCapacity);
    setNumber(this, "lbl_goldcoins", std::to_string(shown));
    if (auto* bar = getCcbVarByName<engine::ProgressTimer>("gold_progress"))
        bar->setPercentage(percentOfCapacity(shown));
}

void VaultGoldCoinsCollectionUI::onStartFlyGold(engine::Node*) {
    _flying = true;
}

void VaultGoldCoinsCollectionUI::onStartReceiveGold(engine::Node*) {
    _receiving = true;
}

void VaultGoldCoinsCollectionUI::onAnimCollectionFinished(engine::Node*) {
    // Once a close has begun, neither a second "out" nor "full" may start over the running
    // animation.
    if (_closing) return;
    // The stored count decides, whatever the counters showed.
    if (VaultModule::getInstance()->getCollectionGoldCoins() < VaultModule::kCapacity)
        onCloseClick();
    else
        playAnim("full");
}

void VaultGoldCoinsCollectionUI::onCloseClick(engine::Ref*, engine::Control::EventType) {
    if (_closing) return;
    // Stays set for the popup's life, so of a press and the timeline's finish only the first to
    // arrive starts "out".
    _closing = true;
    playAnim("out");
}

void VaultGoldCoinsCollectionUI::onClickContinue() {
    onCloseClick();
}

void VaultGoldCoinsCollectionUI::onAnimOutFinished(engine::Node*) {
    // Reached through the timeline's "out_finish", so the closed callback waits for the
    // animation's end and does not run at the press.
    ModalScreen::leaveThenRun(this, _onClosed);
}

void VaultGoldCoinsCollectionUI::onOpenVaultPurchased() {
    // Taken into a local before the popup leaves its parent, so that nothing after
    // removeFromParent reads a member.
    std::function<void()> onClosed = std::move(_onClosed);
    // A moved-from std::function is valid but unspecified; the explicit null makes sure this popup
    // holds no callback any more.
    _onClosed = nullptr;
    removeFromParent();
    VaultGoldCoinsCollectionFullUI::popup(VaultGoldCoinsCollectionFullUI::StartupStatus_Opening, onClosed);
}

zuvream::ControlHandler VaultGoldCoinsCollectionUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                                  const std::string& name) {
    if (target == this && name == "onCloseClick")
        return static_cast<zuvream::ControlHandler>(&VaultGoldCoinsCollectionUI::onCloseClick);
    return VaultPopupBase::onResolveZUVCCControlSelector(target, name);
}

zuvream::CallFuncHandler VaultGoldCoinsCollectionUI::onResolveZUVCCCallFuncSelector(engine::Ref* target,
                                                                                    const std::string& name) {
    if (target == this) {
        // The names must match the callback names in the UI file; one that differs falls through
        // to the base and its step of the sequence never starts.
        const struct {
            const char* name;
            void (VaultGoldCoinsCollectionUI::*handler)(engine::Node*);
        } callbacks[] = {
            {"start_fly_gold", &VaultGoldCoinsCollectionUI::onStartFlyGold},
            {"start_receive_gold", &VaultGoldCoinsCollectionUI::onStartReceiveGold},
            {"collection_finish", &VaultGoldCoinsCollectionUI::onAnimCollectionFinished},
            {"out_finish", &VaultGoldCoinsCollectionUI::onAnimOutFinished},
        };
        for (const auto& callback : callbacks)
            if (name == callback.name) return static_cast<zuvream::CallFuncHandler>(callback.handler);
    }
    return VaultPopupBase::onResolveZUVCCCallFuncSelector(target, name);
}

namespace {
// Initialising this constant is what performs the registration, during static initialisation;
// nothing has to read it.
const bool kScreenLoader =
    ScreenLoaderRegistry::add<VaultGoldCoinsCollectionUILoader>("VaultGoldCoinsCollectionUI");
}  // namespace
