/*
 * Runs the common life of the weekly-task popups. show copies the task record, lets the derived
 * class prepare itself in onShow, puts the popup in the prompt layer and has refreshUI fill it;
 * the per-frame update then rewrites the countdown about once a second. Both selectors end in
 * close, which waits for the length of the "out" animation before it runs the callback and removes
 * the popup.
 */
#include "components/Activity/WeekTaskPopup.h"

#include <cstdio>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "TimeModule.h"
#include "ccb/ModalScreen.h"
#include "components/Activity/WeekTaskModule.h"
#include "components/HomeUI/MHomeLayer.h"
#include "MMainUsedScene.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

WeekTaskPopup* WeekTaskPopup::readPopup(const char* file) {
    auto* popup = dynamic_cast<WeekTaskPopup*>(QCoreLayer::Layer(file));
    if (!popup) engine::log("weekly task: the screen %s did not read", file);
    return popup;
}

void WeekTaskPopup::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
}

void WeekTaskPopup::show(const std::function<void()>& callback) {
    _callback = callback;
    _task = WeekTaskModule::getInstance()->getTaskInfo();
    // onShow runs after _task is filled and before refreshUI, so a derived class can work out
    // values from the record that refreshUI then displays.
    onShow();
    ModalScreen::fitPanel(this, "controlNode");
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    refreshUI();
    scheduleUpdate();
}

void WeekTaskPopup::update(float dt) {
    _accumulator -= dt;
    if (_accumulator > 0.f) return;
    // Starting from 0, the first frame writes the countdown at once; after that a full second must
    // pass.
    _accumulator = 1.f;
    refreshTimer();
}

void WeekTaskPopup::refreshTimer() {
    if (getCcbVarByName<engine::Node>("countdown")) showTimeLeftInDay(*this);
}

void WeekTaskPopup::showTimeLeftInDay(const QCoreLayer& screen) {
    TimeModule::Date date;
    TimeModule::getInstance()->getServerTime(&date);
    int hours = 0, minutes = 0, seconds = 0;
    // Seconds left until midnight: at 21:30:15 this is 86400 - 75600 - 1800 - 15 = 8985, shown as
    // 02, 29 and 45.
    TimeModule::formatTime(86400 - date.hour * 3600 - date.minute * 60 - date.second, hours, minutes,
                           seconds);
    const struct {
        const char* name;
        int value;
    } parts[] = {{"lbl_hour", hours}, {"lbl_min", minutes}, {"lbl_sec", seconds}};
    for (const auto& part : parts) {
        auto* label = screen.getCcbVarByName<engine::Label>(part.name);
        if (!label) continue;
        char text[16];
        std::snprintf(text, sizeof(text), "%02d", part.value);
        label->setString(text);
    }
}

void WeekTaskPopup::showMember(const char* name, bool visible) const {
    if (auto* node = getCcbVarByName<engine::Node>(name)) node->setVisible(visible);
}

zuvream::ControlHandler WeekTaskPopup::onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) {
    if (zuvream::ControlHandler handler = QCoreLayer::onResolveZUVCCControlSelector(target, name)) return handler;
    if (target != this) return nullptr;
    if (name == "onCloseClick") return static_cast<zuvream::ControlHandler>(&WeekTaskPopup::onCloseClick);
    if (name == "onClickGetReward") return static_cast<zuvream::ControlHandler>(&WeekTaskPopup::onClickGetReward);
    return nullptr;
}

void WeekTaskPopup::onCloseClick(engine::Ref*, engine::Control::EventType) { close(); }

void WeekTaskPopup::onClickGetReward(engine::Ref*, engine::Control::EventType) {
    WeekTaskModule::getInstance()->getReward();
    if (MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene())
        if (MHomeLayer* layer = home->getMHomeLayer()) layer->relocate();
    close();
}

void WeekTaskPopup::close() {
    if (_closing) return;
    _closing = true;
    const float length = getAnimTime("out");
    playAnim("out");
    CoreFunc::delayNodeFunction(
        [this] {
            // The extra reference keeps the popup alive while the callback runs and
            // removeFromParent drops the parent's; autorelease gives it back later, after this
            // function has finished using the popup.
            retain();
            std::function<void()> callback = std::move(_callback);
            // A moved-from std::function has an unspecified state, so the member is emptied
            // explicitly.
            _callback = nullptr;
            if (callback) callback();
            removeFromParent();
            autorelease();
        },
        this, length);
}
