/*
 * Shows progress along a three-step video track with one popup that is read once and then reused.
 * Two counts drive it: the live one from GamePowerLuckController and mOpentimes, the one last
 * drawn. show draws the old state through refreshUI and installs a callback; when that callback is
 * invoked, updateProgress moves the bar and arrow to the live count and stores it. hide plays the
 * popup out and then runs the continuation that show was given.
 */
#include "components/HomeUI/MLevelLayerVideo.h"

#include <algorithm>
#include <cstdio>

#include "SingletonRegistry.h"
#include "Sound.h"
#include "ccb/ModalScreen.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/GamePower/GamePowerController.h"
#include "components/GamePower/GamePowerLuckController.h"
#include "engine/2d/ActionProgressTimer.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Scene.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "uifile/NodeLoaderLibrary.h"

REGISTER_STATIC_STATE_RESET(MLevelLayerVideo);

namespace {
MLevelLayerVideo*& slot() {
    static MLevelLayerVideo* popup = nullptr;
    return popup;
}

int currentCount() {
    return GamePowerLuckController::getInstance()->getOpenBoxTime();
}

// The bar's percentage for a count: step 1 at 0, step 2 at 50, step 3 at 100.
float barPercent(int count) {
    return (count - 1) * 0.5f * 100.f;
}

std::string numbered(const char* format, int n) {
    char text[32];
    std::snprintf(text, sizeof(text), format, n);
    return text;
}
}  // namespace

MLevelLayerVideo* MLevelLayerVideo::getInstance() {
    MLevelLayerVideo*& popup = slot();
    if (!popup) {
        zuvream::NodeLoaderLibrary* library = getQCoreLayerLibrary();
        if (!library) return nullptr;
        popup = dynamic_cast<MLevelLayerVideo*>(readScreen(library, kFileName, nullptr, kFileName));
        if (!popup) {
            engine::log("gift-video progress: %s did not read as the popup", kFileName);
            return nullptr;
        }
        // The slot holds a raw pointer, so this retain is what lets the popup survive removal from
        // a scene; resetForTest gives it back.
        popup->retain();
        popup->setContent();
    }
    return popup;
}

bool MLevelLayerVideo::exists() {
    return slot() != nullptr;
}

// Two pieces of static state have to go together: the kept popup and mOpentimes, which lives
// outside the popup and would otherwise carry an old count into the next one.
void MLevelLayerVideo::resetForTest() {
    MLevelLayerVideo*& popup = slot();
    if (popup) popup->removeFromParent();
    engine::safeRelease(popup);
    mOpentimes = 0;
}

int MLevelLayerVideo::giftPowerOf(int count) {
    switch (count) {
        case 1:
            return 6;
        case 2:
            return 5;
        case 3:
            return 4;
        default:
            return 0;
    }
}

void MLevelLayerVideo::setContent() {
    ModalScreen::swallowEveryTouch(this);
    mOpentimes = currentCount();
}

void MLevelLayerVideo::resetVar() {
    QCoreLayer::resetVar();
    // With 2 shown last and the count back at 1, mOpentimes becomes 0; refreshUI then draws step 1
    // as the current one and steps 2 and 3 as locked.
    if (currentCount() < mOpentimes) mOpentimes = 0;
}

QCoreLayer* MLevelLayerVideo::target(int step) const {
    return getCcbVarByName<QCoreLayer>(numbered("target%d", step));
}

void MLevelLayerVideo::show(const std::function<void()>& continuation) {
    _continuation = continuation;
    _hiding = false;
    // The same popup is shown again and again, and onButtonClick leaves its button disabled, so
    // each show has to enable it anew.
    if (auto* start = getCcbVarByName<engine::Control>("btnStart")) {
        start->setEnabled(true);
        start->setScale(1.f);
    }
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        // A node can have only one parent, so the popup leaves any earlier one before it is added;
        // the retain in getInstance keeps it alive in between.
        removeFromParent();
        scene->addChild(this, kZOrder);
    }
    playAnim("in");
    refreshUI();
    if (const int power = giftPowerOf(currentCount())) GamePowerController::getInstance()->setUsePower(power, true);
    // refreshUI has just drawn the previous count. The step to the live count waits for this
    // callback, so the change is seen as a movement.
    callFuncCallBack = [this](engine::Node*, int) { updateProgress(true); };
}

// Draws the track as it stood before the latest video: n is the live count, m the one last shown
// and c the step being reached, at most 3. With m = 1 and n = 2, c is 2: step 1 plays "normal_1",
// step 2 "normal_2now", step 3 "lock_3", the bar stands at 0 percent and the arrow at step 1.
void MLevelLayerVideo::refreshUI() {
    const int n = currentCount();
    const int m = mOpentimes;
    const int c = std::min(m + 1, 3);
    for (int i = 1; i <= 3; ++i) {
        QCoreLayer* step = target(i);
        if (!step) continue;
        if (i < c)
            step->playAnim(numbered("normal_%d", i));
        else if (i == c)
            step->playAnim(i == n || n > 3 ? numbered("normal_%dnow", c) : numbered("normal_%d", i));
        else
            step->playAnim(numbered("lock_%d", i));
    }
    if (auto* progress = getCcbVarByName<engine::ProgressTimer>("progress")) progress->setPercentage(barPercent(m));
    if (auto* gift = getCcbVarByName<QCoreLayer>("gift")) gift->playAnim(numbered("c_normal%d", c));
    engine::Node* arrow = getCcbVarByName<engine::Node>("arrow");
    // Steps are numbered from 1, so a last count of 0 also puts the arrow at step 1.
    if (QCoreLayer* at = target(std::max(m, 1)); arrow && at) arrow->setPosition(at->getPosition());
}

void MLevelLayerVideo::updateProgress(bool animate) {
    const int n = currentCount();
    auto* gift = getCcbVarByName<QCoreLayer>("gift");
    if (gift)
        if (auto* add = gift->getCcbVarByName<engine::Label>("lb_add_prop"))
            add->setString(numbered("+%d", std::min(n, 3)));
    if (auto* desc = getCcbVarByName<engine::Label>("lbl_add_desc"))
        desc->setString("Watch ads continuously to get bigger gifts!");
    // The old count is read before mOpentimes is overwritten, because the next test compares
    // against it. Storing the new one here also records it on the paths that return early.
    const int from = mOpentimes;
    mOpentimes = std::min(n, 3);
    // Only a changed count of 2 or 3 has a distance to travel; step 1 is where the bar and arrow
    // begin.
    if (n == from || (n != 2 && n != 3)) {
        if (gift) gift->playAnim(numbered("in%d", n));
        return;
    }
    if (!animate) {
        if (gift) gift->playAnim(numbered("in%d", n));
        return;
    }
    auto* progress = getCcbVarByName<engine::ProgressTimer>("progress");
    engine::Node* arrow = getCcbVarByName<engine::Node>("arrow");
    QCoreLayer* to = target(n);
    Sound::shared()->playSoundEffect("sg_ball_start.mp3");
    if (progress)
        progress->runAction(
            engine::ProgressFromTo::create(kMoveSeconds, progress->getPercentage(), barPercent(n)));
    // The movement ends half a second later, when the gift or step may be gone, so the callback
    // holds weak references and checks them.
    engine::WeakRef<QCoreLayer> heldGift(gift);
    engine::WeakRef<QCoreLayer> heldTarget(to);
    auto arrived = [heldGift, heldTarget, n] {
        if (QCoreLayer* step = heldTarget.get()) step->playAnim(numbered("change_%d", n));
        if (QCoreLayer* g = heldGift.get()) {
            engine::WeakRef<QCoreLayer> again(g);
            g->playAnim(n == 2 ? "c_normal1_2" : "c_normal2_3", [again, n] {
                if (QCoreLayer* gg = again.get()) gg->playAnim(numbered("in%d", n));
            });
        }
    };
    // The arrow moves along x only and takes as long as the bar, so the step and gift change when
    // both arrive. Without an arrow or target, a delay of the same length on the popup still
    // triggers that change.
    if (arrow && to) {
        arrow->runAction(engine::Sequence::create(
            engine::MoveTo::create(kMoveSeconds, engine::Vec2(to->getPosition().x, arrow->getPosition().y)),
            engine::CallFunc::create(arrived)));
    } else {
        runAction(engine::Sequence::create(engine::DelayTime::create(kMoveSeconds), engine::CallFunc::create(arrived)));
    }
}

void MLevelLayerVideo::hide() {
    if (_hiding) return;
    _hiding = true;
    playAnim(
        "out",
        [this] {
            // The continuation is moved out and the member cleared before the call, so a
            // continuation that calls show again does not lose the one it sets.
            std::function<void()> continuation = std::move(_continuation);
            _continuation = nullptr;
            if (continuation) continuation();
        },
        true);
}

void MLevelLayerVideo::onButtonClick(engine::Ref*, engine::Control::EventType) {
    if (_hiding) return;
    if (auto* start = getCcbVarByName<engine::Control>("btnStart")) start->setEnabled(false);
    hide();
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<MLevelLayerVideoLoader>("MLevelLayerVideo");
}  // namespace
