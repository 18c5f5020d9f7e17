/*
 * Keeps a box's stored count and shows it as label, bar and timeline. Changes go through
 * updateProgress, which stores the count before touching the view and moves _boxState between 0
 * and 1. The tap handler and the resting timeline read that state, not the count, so a caller
 * using setNum directly must refresh afterwards.
 */
#include "components/Gift/TreasureBoxButton.h"

#include <cstdio>

#include "CoreFunc.h"
#include "components/Gift/RewardUI.h"
#include "components/PromptBox/MAlertBox.h"
#include "engine/2d/ActionProgressTimer.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/UserDefault.h"

TreasureBoxButton::TreasureBoxButton(const Traits& traits) : _traits(traits) {
    _count = engine::UserDefault::getInstance()->getIntegerForKey(_traits.key, 0);
    if (_count < 0) _count = 0;
    // Set from the stored count, so a box already full at start does not play "change" at its
    // first update.
    _boxState = _count >= _traits.threshold ? 1 : 0;
}

void TreasureBoxButton::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreBtnScale::onNodeLoaded(node, loader);
    setResetAuto(true);
    setClickCallBack([this](engine::Ref*, engine::Control::EventType) { onClick(); });
}

void TreasureBoxButton::setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) {
    QCoreBtnScale::setAnimManager(managers);
    playNormalAnim();
}

void TreasureBoxButton::onEnter() {
    QCoreBtnScale::onEnter();
    // A widget nested in the home page gets its timelines from the page's
    // reader without its own setAnimManager running: it starts them here.
    if (getRunningSequenceName().empty()) playNormalAnim();
}

void TreasureBoxButton::onClick() {
    resetButton();
    open();
}

void TreasureBoxButton::open() {
    CoreFunc::playBtnEfx();
    runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f),
                                       engine::EaseIn::create(engine::ScaleTo::create(0.1f, 1.f), 2.f)));
    if (_boxState == 1) {
        if (RewardUI* popup = RewardUI::getInstance()) popup->show(nullptr, _traits.kind);
        return;
    }
    MAlertBox::Show(_traits.tipFile, "", _traits.tipText);
}

void TreasureBoxButton::setNum(int n) {
    _count = n < 0 ? 0 : n;
    engine::UserDefault::getInstance()->setIntegerForKey(_traits.key, _count);
}

void TreasureBoxButton::updateProgress(int delta, bool animate) {
    setNum(_count + delta);
    if (auto* label = getCcbVarByName<engine::Label>("lb")) {
        char text[32];
        // The count is not capped at the threshold: 45 stars show as "45/20".
        std::snprintf(text, sizeof(text), "%d/%d", _count, _traits.threshold);
        label->setString(text);
    }
    if (_count < _traits.threshold) {
        _boxState = 0;
        playAnim("shouji");
    } else if (_boxState == 0) {
        // "change" plays once on the step from not full to full, then hands over to the resting
        // "change_x". A box that was already full starts nothing here.
        _boxState = 1;
        playAnim("change", [this] { playAnimInRange("change_x"); });
    }
    const float percent = static_cast<float>(_count) / static_cast<float>(_traits.threshold) * 100.f;
    if (auto* bar = getCcbVarByName<engine::ProgressTimer>("progress")) {
        // The run time grows with the fill: 50 percent takes 0.25 seconds, 100 percent takes 0.5.
        if (animate)
            bar->runAction(engine::ProgressTo::create(percent / 200.f, percent));
        else
            bar->setPercentage(percent);
    }
}

void TreasureBoxButton::empty() {
    // The surplus is kept: 45 less 20 leaves 25, so the box stays full and can be opened again.
    setNum(_count - _traits.threshold);
    refreshUI();
}

void TreasureBoxButton::refreshUI() {
    updateProgress(0, false);
    // Comes after updateProgress because it picks the timeline from the state set there.
    playNormalAnim();
}

void TreasureBoxButton::playNormalAnim() {
    if (_boxState == 1)
        playAnimInRange("change_x");
    else
        playAnim("normal");
}
