/*
 * Shows which gift buffs run and how long they have left. When the UI file's animation managers
 * arrive, setContent closes expired buffs, picks the timeline through refreshUI and, if the layer
 * is visible, starts the one-second countDown. The flags and the clock stay in GiftBuffModule, so
 * the layer asks it afresh on each tick.
 */
#include "components/Gift/GiftBuffLayer.h"

#include <cstdio>

#include "ccb/ScreenLoaderRegistry.h"
#include "components/Gift/GiftBuffModule.h"
#include "engine/2d/Label.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GiftBuffLayerLoader>("GiftBuffLayer");
}  // namespace

bool GiftBuffLayer::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) {
    // dynamic_cast gives null for a null node as well as for another type, so both are refused
    // here and don't reach the base.
    if (target == this && name == "lb" && !dynamic_cast<engine::Label*>(node)) {
        engine::log("%s function:%s line:%d", __FILE__, __func__, __LINE__);
        return false;
    }
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}

void GiftBuffLayer::setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) {
    // The base gets the managers first, because setContent goes on to play a timeline.
    QCoreLayer::setAnimManager(managers);
    setContent();
}

void GiftBuffLayer::setContent() {
    GiftBuffModule* buffs = GiftBuffModule::getInstance();
    // Must come before refreshUI, which reads the flags and not the clock.
    if (buffs->isTimeOver()) buffs->closeTick();
    refreshUI();
    if (!isVisible()) return;
    // Fills the label at once, since the scheduled call first comes a second later.
    countDown(0.f);
    schedule([this](float dt) { countDown(dt); }, 1.f, kScheduleKey);
}

void GiftBuffLayer::refreshUI() {
    GiftBuffModule* buffs = GiftBuffModule::getInstance();
    const bool energy = buffs->getIsEnergyBuff();
    const bool absorb = buffs->getIsAbsorbBuff();
    if (energy && absorb)
        playAnim("all");
    else if (energy)
        playAnim("1");
    else if (absorb)
        playAnim("2");
    else
        setVisible(false);
    if (energy || absorb) setVisible(true);
}

std::string GiftBuffLayer::timeText(int64_t seconds) {
    char text[48];
    // For example, 1799 gives "0:29:59" and 3661 gives "1:01:01".
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", static_cast<long>(seconds / 3600),
                  static_cast<long>(seconds % 3600 / 60), static_cast<long>(seconds % 60));
    return text;
}

void GiftBuffLayer::countDown(float) {
    GiftBuffModule* buffs = GiftBuffModule::getInstance();
    const int64_t remaining = buffs->remaining();
    if (remaining < 1) {
        buffs->closeTick();
        refreshUI();
        return;
    }
    _hours = remaining / 3600;
    _minutes = remaining % 3600 / 60;
    _seconds = remaining % 60;
    if (auto* label = getCcbVarByName<engine::Label>("lb")) label->setString(timeText(remaining));
}
