/*
 * Keeps a single tip alive in a static slot and puts it on the running scene when asked. A button
 * plays "out", after which the shown state is cleared and the close callback runs. _shown gates
 * both the countdown and the buttons, while _closing blocks a second tap during the animation.
 */
#include "components/HomeUI/UnlimitedLivesTips.h"

#include "SingletonRegistry.h"
#include "ccb/ModalScreen.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/HomeUI/CountdownLabels.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"

REGISTER_STATIC_STATE_RESET(UnlimitedLivesTips);

namespace {
// Returned by reference, so getInstance and resetForTest work on the same pointer.
UnlimitedLivesTips*& slot() {
    static UnlimitedLivesTips* tips = nullptr;
    return tips;
}
}  // namespace

UnlimitedLivesTips* UnlimitedLivesTips::getInstance() {
    UnlimitedLivesTips*& tips = slot();
    if (!tips) {
        tips = dynamic_cast<UnlimitedLivesTips*>(readScreenWith(kFileName, {}));
        // The slot stays null after a failed read, so the next call tries again.
        if (!tips) {
            engine::log("unlimited-lives tip: %s did not read as the tip", kFileName);
            return nullptr;
        }
        // The slot's own reference keeps the tip alive while it is on no scene.
        tips->retain();
        tips->setContent();
    }
    return tips;
}

void UnlimitedLivesTips::resetForTest() {
    UnlimitedLivesTips*& tips = slot();
    if (tips) tips->removeFromParent();
    engine::safeRelease(tips);
}

void UnlimitedLivesTips::setContent() {
    ModalScreen::swallowEveryTouch(this);
    ModalScreen::fitPanel(this, "controlNode");
}

void UnlimitedLivesTips::show(const std::function<void()>& onClose) {
    _onClose = onClose;
    _shown = true;
    _closing = false;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        // A node can have one parent, so a tip still attached is taken off before it is added
        // again.
        removeFromParent();
        scene->addChild(this, kZOrder);
    }
    playAnim("in");
    // Fills the labels immediately instead of waiting for the next tick.
    timerTick();
}

void UnlimitedLivesTips::timerTick() {
    MPlayerData* player = MPlayerData::getInstance();
    if (!_shown || player->isInfinitLifeExpired()) return;
    CountdownLabels::showHoursMinutesSeconds(this, {"lbHour", "lbMinute", "lbSecond"}, player->getInfinitLifeCD());
}

void UnlimitedLivesTips::onButtonClick(engine::Ref*, engine::Control::EventType) {
    if (_closing || !_shown) return;
    _closing = true;
    playAnim(
        "out",
        [this] {
            _shown = false;
            _closing = false;
            // The flags are cleared first and the callback runs from a local copy, so it may call
            // show() again and replace _onClose while it is running.
            std::function<void()> onClose = _onClose;
            if (onClose) onClose();
        },
        true);
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<UnlimitedLivesTipsLoader>("UnlimitedLivesTips");
}  // namespace
