/*
 * Drives a home button from a copied task record. Entering the scene, a click and becoming visible
 * lead to refreshUI, which writes the counts, the bar, the day's node and the idle animation,
 * while update rewrites the time left about once a second. showProgress is the animated path: an
 * optional fly effect, then a tween whose steps come back through updateTweenAction, which finally
 * writes the completed count and has the module sync it. Its delayed steps reach the button
 * through weak references, because it may be gone by then.
 */
#include "components/Activity/WeekTaskShortcutUI.h"

#include <cstdio>
#include <string>

#include "CoreFunc.h"
#include "TimeModule.h"
#include "components/Activity/WeekTaskModule.h"
#include "components/Activity/WeekTaskPopup.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/WeakRef.h"
#include "spine/QCoreSpine.h"

namespace {

constexpr int kFirstWeekday = 1;
constexpr int kFriday = 5;
constexpr const char* kProgressTween = "progress";

std::string number(int value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    return text;
}

}  // namespace

// Also replaces _task with the module's current record once server time is known, so callers see a
// fresh copy afterwards. A task in the New state, a taken reward or a day outside 1 to 5 answers
// false.
bool WeekTaskShortcutUI::isShow() {
    if (!TimeModule::getInstance()->isServerTimeOK()) return false;
    _task = WeekTaskModule::getInstance()->getTaskInfo();
    const int weekday = _task.tasktype();
    if (!WeekTaskModule::isUnlock() || weekday < kFirstWeekday || weekday > kFriday) return false;
    if (_task.rewardtaken()) return false;
    return _task.taskstate() != WeekTaskState_New;
}

int WeekTaskShortcutUI::target() const {
    return WeekTaskModule::getSucessedCount(_task.tasktype());
}

float WeekTaskShortcutUI::percentOf(int count) const {
    // A weekend task has the target 0: its bar stays empty.
    const int goal = target();
    // With 3 of 4 done this gives 75; the check on goal also avoids a division by zero.
    return goal > 0 ? static_cast<float>(count) / static_cast<float>(goal) * 100.f : 0.f;
}

void WeekTaskShortcutUI::setProgress(float percent) {
    if (auto* bar = getCcbVarByName<engine::ProgressTimer>("progress")) bar->setPercentage(percent);
}

void WeekTaskShortcutUI::refreshUI() {
    if (auto* label = getCcbVarByName<engine::Label>("lbl_current"))
        label->setString(number(_task.showncount()));
    if (auto* label = getCcbVarByName<engine::Label>("lbl_total")) label->setString(number(target()));
    setProgress(percentOf(_task.showncount()));
    // isShow reloads _task, so the day node and the animation are chosen from the fresh record.
    if (isShow()) {
        for (int day = kFirstWeekday; day <= kFriday; ++day)
            if (auto* node = getCcbVarByName<engine::Node>("day" + std::to_string(day)))
                node->setVisible(day == _task.tasktype());
        playAnim(_task.taskstate() == WeekTaskState_Done && !_task.rewardtaken() ? "open_1" : "normal");
    }
    refreshTimer();
}

void WeekTaskShortcutUI::refreshTimer() {
    WeekTaskPopup::showTimeLeftInDay(*this);
}

void WeekTaskShortcutUI::showProgress(float delay) {
    setProgress(percentOf(_task.showncount()));
    refreshUI();
    // The bar already stands at the shown count; without newer progress there is nothing to
    // animate.
    if (_task.showncount() >= _task.completedcount()) return;
    const int weekday = _task.tasktype();
    // Days 1 to 4 have the fly effect, and the bar waits for its end; day 5 waits only for delay.
    const float wait = weekday >= kFirstWeekday && weekday < kFriday ? playEffectFly(delay) : delay;
    const int goal = target();
    // Shares of the target, not percentages: shown 2 and completed 4 of 8 tween from 0.25 to 0.5.
    const float from = goal > 0 ? static_cast<float>(_task.showncount()) / goal : 0.f;
    const float to = goal > 0 ? static_cast<float>(_task.completedcount()) / goal : 0.f;
    // The helper node carries the timing and removes itself after the tween's length.
    engine::Node* runner = engine::Node::create();
    addChild(runner);
    engine::WeakRef<WeekTaskShortcutUI> self(this);
    runner->runAction(
        engine::Sequence::create(engine::DelayTime::create(wait), engine::CallFunc::create([self, from, to] {
                                     if (WeekTaskShortcutUI* button = self.get())
                                         button->playProgress(from, to);
                                 }),
                                 engine::DelayTime::create(kProgressSeconds), engine::RemoveSelf::create()));
}

float WeekTaskShortcutUI::playEffectFly(float delay) {
    QCoreSpine* fly = QCoreSpine::createSpine(kFlySkeleton, 1.f);
    if (!fly) return delay;
    fly->setVisible(false);
    fly->setPosition(engine::Vec2(75.f, 50.f));
    fly->setSkin(number(_task.tasktype()));
    addChild(fly);
    const float length = fly->getAnimDuration("fly1");
    engine::WeakRef<QCoreSpine> effect(fly);
    CoreFunc::delayNodeFunction(
        [effect] {
            if (QCoreSpine* spine = effect.get()) {
                spine->setVisible(true);
                spine->playSpineAnim("fly1", nullptr, true);
            }
        },
        this, delay);
    // The button's own animation starts 0.15 s before the effect ends: with delay 0.5 and length 1
    // that is at 1.35, while the method answers 1.5.
    engine::WeakRef<WeekTaskShortcutUI> self(this);
    CoreFunc::delayNodeFunction(
        [self] {
            if (WeekTaskShortcutUI* button = self.get())
                button->playAnim(button->_task.taskstate() == WeekTaskState_Done ? "open" : "1");
        },
        this, delay + length - 0.15f);
    return delay + length;
}

void WeekTaskShortcutUI::playProgress(float from, float to) {
    // Set before the action starts, as updateTweenAction compares each value with it to spot the
    // end.
    _tweenTo = to;
    runAction(engine::ActionTween::create(kProgressSeconds, kProgressTween, from, to));
}

void WeekTaskShortcutUI::updateTweenAction(float value, const std::string& key) {
    if (key != kProgressTween) return;
    setProgress(value * 100.f);
    if (value < _tweenTo) return;
    if (auto* label = getCcbVarByName<engine::Label>("lbl_current"))
        label->setString(number(_task.completedcount()));
    WeekTaskModule::getInstance()->syncCompleteCount();
}

void WeekTaskShortcutUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreBtnScale::onNodeLoaded(node, loader);
    setClickCallBack([this](engine::Ref*, engine::Control::EventType) {
        CoreFunc::playBtnEfx();
        _task = WeekTaskModule::getInstance()->getTaskInfo();
        refreshUI();
        WeekTaskModule::getInstance()->showTaskUI([] {});
        resetButton();
    });
}

void WeekTaskShortcutUI::setVisible(bool visible) {
    // Read before the base call changes the visibility; only a change from hidden to visible
    // refreshes.
    const bool appears = visible && !isVisible();
    QCoreBtnScale::setVisible(visible);
    // Made visible by the home column: it shows today's numbers at once.
    if (appears && isRunning()) refreshUI();
}

void WeekTaskShortcutUI::onEnter() {
    QCoreBtnScale::onEnter();
    _task = WeekTaskModule::getInstance()->getTaskInfo();
    refreshUI();
    scheduleUpdate();
}

void WeekTaskShortcutUI::onExit() {
    unscheduleUpdate();
    QCoreBtnScale::onExit();
}

void WeekTaskShortcutUI::update(float dt) {
    _accumulator -= dt;
    if (_accumulator > 0.f) return;
    _accumulator = 1.f;
    refreshTimer();
}
