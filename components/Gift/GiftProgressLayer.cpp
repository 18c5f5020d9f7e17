/*
 * Moves a collection bar and turns a full one into a gift box. updateProgress animates the bar
 * and, at 100 percent, openBox plays "full", then the flight on "qc", takes the threshold, spends
 * the count and shows the box. A listener then waits for kDailyLoginOut, and onBoxClosed shows the
 * remainder and the rebirth timeline. The subclasses supply the count and the spending. Callbacks
 * hold a WeakRef, because the layer may be gone before an animation or the box ends.
 */
#include "components/Gift/GiftProgressLayer.h"

#include <algorithm>

#include "GetText.h"
#include "common/support/CustomEvents.h"
#include "components/Gift/GiftBoxLayer.h"
#include "engine/2d/ActionProgressTimer.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {

void passLevelLogic() {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(CustomEvents::kPassLevellogic);
}

float percentOf(int count, int threshold) {
    // Avoids a division by zero; such a threshold counts as full. Otherwise 7 of 20 gives 35, and
    // 25 of 20 is held at 100.
    if (threshold <= 0) return 100.f;
    const int shown = std::clamp(count, 0, threshold);
    return static_cast<float>(shown) / static_cast<float>(threshold) * 100.f;
}

}  // namespace

// The dispatcher would otherwise keep a listener for a layer that no longer exists.
GiftProgressLayer::~GiftProgressLayer() { removeBoxListener(); }

bool GiftProgressLayer::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) {
    if (target == this && name == "qc" && !dynamic_cast<QCoreLayer*>(node)) {
        engine::log("%s function:%s line:%d", _traits.sourcePath, __func__, __LINE__);
        return false;
    }
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}

zuvream::ControlHandler GiftProgressLayer::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                         const std::string& name) {
    // The base is asked first, so a handler it finds wins over the one here.
    if (zuvream::ControlHandler handler = QCoreLayer::onResolveZUVCCControlSelector(target, name)) return handler;
    if (target == this && name == "onStartClick")
        return static_cast<zuvream::ControlHandler>(&GiftProgressLayer::onStartClick);
    return nullptr;
}

void GiftProgressLayer::playOnQc(const char* timeline) {
    if (auto* qc = getCcbVarByName<QCoreLayer>("qc")) qc->playAnim(timeline);
}

bool GiftProgressLayer::isPercent100() const { return percentOf(getCount(), getThreshold()) >= 100.f; }

float GiftProgressLayer::barPercent() const {
    auto* bar = getCcbVarByName<engine::ProgressTimer>("progress");
    return bar ? bar->getPercentage() : 0.f;
}

void GiftProgressLayer::showNumbers(int shown, int threshold) {
    if (auto* label = getCcbVarByName<engine::Label>("lbNum")) label->setString(std::to_string(shown));
    if (auto* label = getCcbVarByName<engine::Label>("lbTotal")) label->setString(std::to_string(threshold));
}

float GiftProgressLayer::updateProgress(bool animate, bool notify) {
    const int threshold = getThreshold();
    const float percent = percentOf(getCount(), threshold);
    // The inner max keeps the upper bound from falling below the lower one, for which std::clamp
    // is undefined.
    showNumbers(std::clamp(getCount(), 0, std::max(threshold, 0)), threshold);
    auto* bar = getCcbVarByName<engine::ProgressTimer>("progress");
    // Without animation a full bar is just displayed: no box opens and no event goes out, even
    // with notify set.
    if (!animate) {
        if (bar) bar->setPercentage(percent);
        return 0.f;
    }
    // Nothing to move, so the event goes out at once. A full bar is left out of this shortcut,
    // because it still has a box to open even when it already stands at 100.
    if (percent < 100.f && barPercent() == percent) {
        if (notify) passLevelLogic();
        return 0.f;
    }
    engine::WeakRef<GiftProgressLayer> self(this);
    auto then = engine::CallFunc::create([self, percent, notify] {
        GiftProgressLayer* layer = self.get();
        if (!layer) return;
        // Below 100 the level logic goes on now. At 100 notify travels on through openBox and is
        // used after the box has closed.
        if (percent < 100.f) {
            if (notify) passLevelLogic();
            return;
        }
        layer->openBox(notify);
    });
    // With no bar or no parent to run actions on, the follow-up runs directly, before this method
    // returns.
    if (!bar || !bar->getParent()) {
        then->execute();
        return 0.2f;
    }
    engine::Node* parent = bar->getParent();
    bar->runAction(engine::ProgressTo::create(0.2f, percent));
    // The delay matches the bar's 0.2 seconds; then the parent swells and shrinks, so the
    // follow-up comes after 0.5 seconds. The 0.2 returned covers the bar's movement alone.
    parent->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), engine::ScaleTo::create(0.15f, 1.1f),
                                               engine::ScaleTo::create(0.15f, 1.f), then, nullptr));
    return 0.2f;
}

void GiftProgressLayer::openBox(bool notify) {
    engine::WeakRef<GiftProgressLayer> self(this);
    playAnim("full", [self, notify] {
        GiftProgressLayer* layer = self.get();
        if (!layer) return;
        auto* qc = layer->getCcbVarByName<QCoreLayer>("qc");
        auto open = [self, notify] {
            GiftProgressLayer* l = self.get();
            // While a listener is held a box is already showing, so a second run of the animation
            // must not spend another collection.
            if (!l || l->_boxListener) return;
            // Read before spend, so that undoOpening can restore the exact count.
            const int before = l->getCount();
            // Taken before spend, which needs the value. It is kept because getThreshold may
            // answer differently afterwards: 10 becomes 20 after the first star collection.
            l->_thresholdUsed = l->takeThreshold();
            // Spent before the box opens: the opening's one write of the stored
            // settings holds the box and the count it used.
            l->_leftAfterOpening = l->spend(l->_thresholdUsed);
            std::string title = GetText::shared()->getStrByID(l->_traits.titleText);
            if (!GiftBoxLayer::showGiftBox(l->_traits.grade, title)) {
                engine::log("gift progress: the grade %d box did not open; its count %d stays",
                            l->_traits.grade, before);
                l->undoOpening(before, l->_thresholdUsed);
                return;
            }
            // Only this layer's own listener: other screens hear the event too.
            l->_boxListener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
                CustomEvents::kDailyLoginOut, [self, notify](engine::EventCustom*) {
                    if (GiftProgressLayer* heard = self.get()) heard->onBoxClosed(notify);
                });
            // This reference is the layer's own, released in removeBoxListener, so the pointer
            // stays valid for the removal.
            l->_boxListener->retain();
        };
        if (qc)
            qc->playAnim(layer->_traits.flightTimeline, open);
        else
            open();
    });
}

void GiftProgressLayer::removeBoxListener() {
    if (!_boxListener) return;
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_boxListener);
    _boxListener->release();
    _boxListener = nullptr;
}

void GiftProgressLayer::onBoxClosed(bool notify) {
    // Removed first, so a later kDailyLoginOut does not run this again and isWaitingForBox turns
    // false.
    removeBoxListener();
    const int threshold = _thresholdUsed;
    const int left = _leftAfterOpening;
    // Uses the threshold of the collection just opened. With 13 stars at a first threshold of 10,
    // the bar goes to 3 of 10, or 30 percent, and not to 3 of 20.
    const float percent = percentOf(left, threshold);
    if (auto* bar = getCcbVarByName<engine::ProgressTimer>("progress")) {
        bar->runAction(engine::ProgressTo::create(0.2f, percent));
        if (engine::Node* parent = bar->getParent())
            parent->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f),
                                                       engine::ScaleTo::create(0.15f, 1.2f),
                                                       engine::ScaleTo::create(0.15f, 1.f), nullptr));
    }
    showNumbers(left, threshold);
    if (notify) passLevelLogic();
    playOnQc(_traits.rebirthTimeline);
}
