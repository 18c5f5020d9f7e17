/*
 * Drives the prize wheel's home button: its progress bar, labels, countdown and tap.
 * refreshProgress() copies the module's progress into _passed and _needed and redraws at once,
 * while updateProgress() compares the module with those copies and animates a gain. Taps are
 * judged by the copies, so they must be refreshed whenever the wheel may have changed them, as the
 * callback given to the wheel does.
 */
#include "components/Activity/JackPot/RouletteLevelTipsUI.h"

#include <string>

#include "MMainUsedScene.h"
#include "TQSceneMng.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "common/support/spine/QCoreSpine.h"
#include "components/Activity/JackPot/RouletteModule.h"
#include "components/Activity/JackPot/RouletteTickTime.h"
#include "components/Activity/JackPot/RouletteTipsUI.h"
#include "components/Activity/JackPot/RouletteUI.h"
#include "components/HomeUI/MHomeLayer.h"
#include "engine/2d/ActionProgressTimer.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

bool RouletteLevelTipsUI::isShow() { return RouletteModule::getInstance()->isOpen(); }

void RouletteLevelTipsUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreBtnScale::onNodeLoaded(node, loader);
    setClickCallBack([this](engine::Ref*, engine::Control::EventType) { onClick(); });
    // The callback captures nothing: it looks up the home page when the countdown ends, and the
    // page may be absent by then.
    if (auto* timer = getCcbVarByName<RouletteTickTime>("timer"))
        timer->setFinishCallBack([] {
            if (MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene())
                if (MHomeLayer* layer = home->getMHomeLayer()) layer->relocate();
        });
}

void RouletteLevelTipsUI::setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) {
    QCoreBtnScale::setAnimManager(managers);
    refreshProgress();
}

void RouletteLevelTipsUI::onEnter() {
    QCoreBtnScale::onEnter();
    refreshProgress();
}

void RouletteLevelTipsUI::refreshProgress() {
    RouletteModule::getInstance()->getProgress(_passed, _needed);
    refreshUI();
}

void RouletteLevelTipsUI::refreshUI() {
    // Nothing needed gives 0 instead of a division by zero; 3 of 10 gives 30.
    const float percent = _needed > 0 ? static_cast<float>(_passed) / static_cast<float>(_needed) * 100.f : 0.f;
    if (auto* bar = getCcbVarByName<engine::ProgressTimer>("progress")) bar->setPercentage(percent);
    if (auto* label = getCcbVarByName<engine::Label>("progress_lbNum")) label->setString(std::to_string(_passed));
    if (auto* label = getCcbVarByName<engine::Label>("progress_lbTotal")) label->setString(std::to_string(_needed));
    if (auto* label = getCcbVarByName<engine::Label>("lb_prize"))
        label->setString(std::to_string(RouletteModule::getInstance()->getGoldNum()));
    setVisible(RouletteModule::getInstance()->isOpen());
    if (auto* timer = getCcbVarByName<QCoreLayer>("timer")) timer->playAnim(_passed == _needed ? "open" : "normal");
}

void RouletteLevelTipsUI::onClick() {
    resetButton();
    if (_passed == _needed) {
        if (RouletteUI* wheel = RouletteUI::getInstance()) {
            // The button may be gone by the time the wheel calls back.
            engine::WeakRef<RouletteLevelTipsUI> self(this);
            wheel->show([self] {
                if (RouletteLevelTipsUI* button = self.get()) button->refreshProgress();
            });
        }
        return;
    }
    RouletteTipsUI::popup([] {});
}

void RouletteLevelTipsUI::updateProgress(const std::function<void()>& done) {
    int passed = 0, needed = 0;
    RouletteModule::getInstance()->getProgress(passed, needed);
    // No gain over the shown count means nothing to animate, so done runs at once.
    if (passed <= _passed) {
        refreshUI();
        if (done) done();
        return;
    }
    float flight = 0.f;
    if (QCoreSpine* fly = QCoreSpine::createSpineUI("spine_activity", 1.f)) {
        engine::Node* key = getCcbVarByName<engine::Node>("key");
        // The key's position is in its parent's space, while the flying effect becomes a child of
        // this button, so it is converted through world space.
        if (key) fly->setPosition(convertToNodeSpace(key->getParent()->convertToWorldSpace(key->getPosition())));
        addChild(fly);
        fly->setSkin("3");
        fly->playSpineAnim("fly2", nullptr, true);
        flight = fly->getAnimDuration("fly2");
    }
    const float percent = needed > 0 ? static_cast<float>(passed) / static_cast<float>(needed) * 100.f : 0.f;
    // The copies take the new values before the animation, so a second call meanwhile finds no
    // gain and starts no second flight. The labels change later, in refreshUI().
    _passed = passed;
    _needed = needed;
    engine::WeakRef<RouletteLevelTipsUI> self(this);
    engine::WeakRef<engine::ProgressTimer> weakBar(getCcbVarByName<engine::ProgressTimer>("progress"));
    // The bar starts 0.15 seconds before the flight ends: a flight of 1 second waits 0.85, and one
    // of 0.1, or none, waits 0.
    const float wait = flight - 0.15f > 0.f ? flight - 0.15f : 0.f;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(wait), engine::CallFunc::create([self, weakBar, percent, done] {
            RouletteLevelTipsUI* button = self.get();
            if (!button) return;
            button->playAnim("1");
            engine::ProgressTimer* b = weakBar.get();
            // Without a bar to fill, the labels are redrawn and done runs right away.
            if (!b) {
                button->refreshUI();
                if (done) done();
                return;
            }
            // The bar fills for half a second first; the labels and done follow, with done called
            // even if the button has gone meanwhile.
            b->runAction(engine::Sequence::create(engine::ProgressTo::create(0.5f, percent),
                                                  engine::CallFunc::create([self, done] {
                                                      if (RouletteLevelTipsUI* again = self.get()) again->refreshUI();
                                                      if (done) done();
                                                  })));
        })));
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<RouletteLevelTipsUILoader>("RouletteLevelTipsUI");
}  // namespace
