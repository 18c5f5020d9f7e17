/*
 * Shows the win streak on a button and counts down to a stored end time. Two saved values drive
 * it: _seconds says whether a countdown is on, while _end is the moment the remaining time is
 * measured against. onEnter reloads the end time and starts the one-second timer if needed, and
 * onExit stops it.
 */
#include "components/HomeUI/WinComboBtn.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "TimeModule.h"
#include "components/HomeUI/WinComboDisplay.h"
#include "components/HomeUI/WinComboModule.h"
#include "engine/2d/Label.h"
#include "engine/base/UserDefault.h"

namespace {
// Pads to two digits but does not cut: 5 becomes "05" and 120 stays "120".
void setTwoDigits(QCoreLayer* screen, const char* name, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    if (auto* label = screen->getCcbVarByName<engine::Label>(name)) label->setString(text);
}
}  // namespace

WinComboBtn::WinComboBtn() {
    _seconds = engine::UserDefault::getInstance()->getIntegerForKey(kKeySeconds, 0);
    refreshTime();
}

// Memory and storage change together, so a button constructed later starts from the same value.
void WinComboBtn::setCountDownSecond(int seconds) {
    _seconds = seconds;
    engine::UserDefault::getInstance()->setIntegerForKey(kKeySeconds, seconds);
}

void WinComboBtn::resetCountDownSecond() {
    if (_seconds >= 1 || !isShow()) return;
    setCountDownSecond(0);
    _end = TimeModule::getLocalTime();
    // Saved as text because the time is handled as 64 bits, wider than the integer setting.
    engine::UserDefault::getInstance()->setStringForKey(kKeyEnd, std::to_string(_end));
}

void WinComboBtn::refreshTime() {
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(kKeyEnd, "");
    // Without a saved end the current time is used, which leaves nothing to count.
    _end = text.empty() ? TimeModule::getLocalTime() : std::strtoll(text.c_str(), nullptr, 10);
}

void WinComboBtn::updateWinCombo() {
    if (isVisible()) setVisible(false);
    const int count = WinComboModule::getInstance()->getContinuousSuccessCntSaveData();
    playAnim(count > 2 ? "3" : count == 2 ? "2" : count == 1 ? "1" : "0");
    // Depends on _seconds, so callers change that before calling here.
    if (auto* block = getCcbVarByName<engine::Node>("block")) block->setVisible(_seconds > 0);
}

void WinComboBtn::countDown() {
    const int64_t r = _end - TimeModule::getLocalTime();
    // Zero is still displayed; the first negative remainder ends the countdown. 3725 seconds left
    // show as 01, 02 and 05.
    if (r < 0) {
        setCountDownSecond(0);
        unschedule(kScheduleKey);
        updateWinCombo();
        return;
    }
    setTwoDigits(this, "lbl_h", static_cast<int>(r / 3600));
    setTwoDigits(this, "lbl_m", static_cast<int>((r % 3600) / 60));
    setTwoDigits(this, "lbl_s", static_cast<int>(r % 60));
}

void WinComboBtn::startTimer() {
    schedule([this](float) { countDown(); }, 1.f, kScheduleKey);
}

void WinComboBtn::test(int on) {
    // Stopped first in both cases, so switching on again starts from a fresh timer.
    unschedule(kScheduleKey);
    if (on) {
        resetCountDownSecond();
        countDown();
        startTimer();
    } else {
        setCountDownSecond(0);
        if (WinComboDisplay* display = WinComboDisplay::getInstance()) display->reset();
    }
    updateWinCombo();
}

void WinComboBtn::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreBtnScale::onNodeLoaded(node, loader);
    setClickCallBack([this](engine::Ref*, engine::Control::EventType) {
        resetButton();
        if (WinComboDisplay* display = WinComboDisplay::getInstance()) display->show(nullptr);
    });
}

void WinComboBtn::onEnter() {
    QCoreBtnScale::onEnter();
    refreshTime();
    updateWinCombo();
    // The timer's first tick comes a second later; until then the labels keep their text.
    if (_seconds > 0) startTimer();
}

void WinComboBtn::onExit() {
    unschedule(kScheduleKey);
    QCoreBtnScale::onExit();
}
