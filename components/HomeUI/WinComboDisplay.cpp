/*
 * Runs the streak popup as one retained instance that is taken off its parent and added again
 * whenever it is shown. The step on screen comes from _shown, which can lag behind the count saved
 * in WinComboModule. show draws the old step at once, and when the "in" animation ends
 * updateProgress takes over the saved count and fills the bar. Closing plays "out" and then runs
 * the stored continuation. Callbacks hold the popup through a WeakRef, so one that fires late
 * finds null.
 */
#include "components/HomeUI/WinComboDisplay.h"

#include <algorithm>
#include <cmath>

#include "SingletonRegistry.h"
#include "ccb/ModalScreen.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/HomeUI/WinComboModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/ActionProgressTimer.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Scene.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/ui/Control.h"

namespace {
// Returns a reference to the pointer itself, so getInstance can fill the slot and resetForTest can
// empty it.
WinComboDisplay*& sharedSlot() {
    static WinComboDisplay* popup = nullptr;
    return popup;
}

// Gives the same percentages as the rows' progress: 3 or more is 100, 2 is 50, and 1, 0 or less is
// 0.
float targetOf(int count) { return count > 2 ? 100.f : count == 2 ? 50.f : 0.f; }

// One row of the steps' table by the shown count.
struct StepRow {
    bool bg[3];
    // Animations for item1, item2 and item3, in that order.
    const char* items[3];
    float progress;
    // Name of the node whose height the arrow takes.
    const char* arrowAt;
    bool arrowShown;
};

// The clamp keeps the index inside the four rows: a count of 7 uses row 3, and -1 uses row 0.
const StepRow& rowFor(int shown) {
    static const StepRow kRows[] = {
        {{false, false, false}, {"1_1", "2_1", "3_1"}, 0.f, "item1", false},
        {{true, false, false}, {"1", "2_1", "3_1"}, 0.f, "item1", true},
        {{false, true, false}, {"1", "2", "3_1"}, 50.f, "item2", true},
        {{false, false, true}, {"1", "2", "3"}, 100.f, "item3", true},
    };
    return kRows[std::clamp(shown, 0, 3)];
}
}  // namespace

WinComboDisplay* WinComboDisplay::getInstance() {
    WinComboDisplay*& slot = sharedSlot();
    if (!slot) {
        slot = dynamic_cast<WinComboDisplay*>(
            readScreenWith(kFileName, {{"WinComboDisplay", WinComboDisplayLoader::create()}}));
        if (!slot) {
            engine::log("WinComboDisplay: %s could not be read", kFileName);
            return nullptr;
        }
        // The slot's own reference keeps the popup alive while it has no parent; resetForTest
        // gives it back.
        slot->retain();
        slot->setContent();
        REGISTER_SINGLETON_RESET(WinComboDisplay);
    }
    return slot;
}

void WinComboDisplay::resetForTest() {
    WinComboDisplay*& slot = sharedSlot();
    if (slot) slot->removeFromParent();
    engine::safeRelease(slot);
}

// Starting from the saved count means a streak kept from an earlier run is not animated again on
// the first opening.
WinComboDisplay::WinComboDisplay() : _shown(WinComboModule::getInstance()->getContinuousSuccessCntSaveData()) {}

void WinComboDisplay::setContent() { ModalScreen::swallowEveryTouch(this); }

bool WinComboDisplay::isUnlock() { return MPlayerData::getInstance()->getLastLevel() > 24; }

// Only a rise within the visible steps counts. Shown 1 and saved 2 is a change; shown 3 and saved
// 5 is not, because 5 is capped to 3; a streak that fell from 2 to 0 is not either.
bool WinComboDisplay::isChanged() const {
    return _shown < std::min(WinComboModule::getInstance()->getContinuousSuccessCntSaveData(),
                             WinComboModule::kMaxShown);
}

zuvream::ControlHandler WinComboDisplay::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                       const std::string& name) {
    if (target == this && name == "onClickContinue")
        return static_cast<zuvream::ControlHandler>(&WinComboDisplay::onClickContinue);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void WinComboDisplay::show(const std::function<void()>& continuation) {
    _continuation = continuation;
    // onClickContinue disabled this button at the last closing, and the same instance is used
    // again.
    if (auto* btn = getCcbVarByName<engine::Control>("btn")) btn->setEnabled(true);
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        // A node can have only one parent, so the popup must leave the old one before it is added.
        removeFromParent();
        scene->addChild(this, 10002);
    }
    engine::WeakRef<WinComboDisplay> self(this);
    playAnim("in", [self] {
        if (WinComboDisplay* popup = self.get()) popup->updateProgress();
    });
    // _shown still holds the old count here, so the popup opens on the step the player saw last.
    refreshAnim();
}

void WinComboDisplay::refreshAnim() {
    const StepRow& row = rowFor(_shown);
    engine::Node* arrow = getCcbVarByName<engine::Node>("arrow");
    if (arrow) arrow->setVisible(true);
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        if (auto* bg = getCcbVarByName<engine::Node>("bg" + n)) bg->setVisible(row.bg[i]);
        if (auto* item = getCcbVarByName<QCoreLayer>("item" + n)) item->playAnim(row.items[i]);
    }
    if (auto* bar = getCcbVarByName<engine::ProgressTimer>("progress")) bar->setPercentage(row.progress);
    if (arrow) {
        if (engine::Node* at = getCcbVarByName<engine::Node>(row.arrowAt)) arrow->setPositionY(at->getPositionY());
        if (!row.arrowShown) arrow->setVisible(false);
    }
}

void WinComboDisplay::updateProgress() {
    const int a = WinComboModule::getInstance()->getContinuousSuccessCntSaveData();
    // Must be read before _shown is overwritten, since afterwards the two counts would match and
    // nothing would animate.
    const bool changed = isChanged();
    _shown = a;
    const float target = targetOf(a);
    auto* bar = getCcbVarByName<engine::ProgressTimer>("progress");
    if (!changed || !bar) {
        refreshAnim();
        if (bar) bar->setPercentage(target);
        return;
    }
    const float current = bar->getPercentage();
    engine::WeakRef<WinComboDisplay> self(this);
    bar->stopAllActions();
    // The fill takes one second per 100 percent: going from step 1 to step 2 moves the bar from 0
    // to 50 in 0.5 s. The icons and the arrow switch to the new step only once the bar has
    // arrived.
    bar->runAction(engine::Sequence::create(
        engine::ProgressFromTo::create(std::fabs(target - current) / 100.f, current, target),
        engine::CallFunc::create([self] {
            if (WinComboDisplay* popup = self.get()) popup->refreshAnim();
        }),
        engine::DelayTime::create(0.5f)));
}

void WinComboDisplay::onClickContinue(engine::Ref* sender, engine::Control::EventType) {
    if (auto* button = dynamic_cast<engine::Control*>(sender)) button->setEnabled(false);
    hide();
}

void WinComboDisplay::hide() {
    engine::WeakRef<WinComboDisplay> self(this);
    playAnim("out", [self] {
        WinComboDisplay* popup = self.get();
        if (!popup) return;
        // The continuation is moved out and the member cleared before the call, so a continuation
        // that opens the popup again can store a new one without losing it.
        std::function<void()> run = std::move(popup->_continuation);
        popup->_continuation = nullptr;
        if (run) run();
    }, true);
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<WinComboDisplayLoader>("WinComboDisplay");
}  // namespace
