/*
 * Keeps a shown number that may run apart from the coins held: refreshForce() copies the
 * inventory, setGold() and alterGold() change the number alone, and each ends in refresh(), which
 * writes the label. Label and icon are looked up by name at each use, so a layout without them
 * still counts.
 */
#include "components/Shop/GoldButton.h"

#include <string>

#include "CoreFunc.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "core/gamedata/ItemModule.h"
#include "engine/2d/Label.h"

void GoldButton::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    refreshForce();
}

void GoldButton::refreshForce() {
    _shownCoins = ItemModule::getInstance()->getGoldCoins();
    refresh();
}

void GoldButton::refresh() {
    const auto it = memberVariables.find("lbl_count");
    if (it == memberVariables.end()) return;
    if (auto* label = dynamic_cast<engine::Label*>(it->second.get()))
        label->setString(std::to_string(_shownCoins));
}

void GoldButton::setGold(int n) {
    _shownCoins = n;
    refresh();
}

// The sum is made in 64 bits and clamped before it is stored: 5 with a delta of -8 shows 0. The
// rise is judged after clamping, so at INT32_MAX nothing plays.
void GoldButton::alterGold(int delta) {
    const long long next = static_cast<long long>(_shownCoins) + delta;
    const int shown = next < 0 ? 0 : (next > INT32_MAX ? INT32_MAX : static_cast<int>(next));
    const bool rose = shown > _shownCoins;
    _shownCoins = shown;
    if (rose) {
        playAnim("add");
        const auto it = memberVariables.find("icon_gold");
        engine::Node* icon = it == memberVariables.end() ? nullptr : it->second.get();
        if (icon) {
            if (QCoreLayer* sparkle = QCoreLayer::Layer("ui_goldcoin_lizi")) {
                icon->addChild(sparkle);
                sparkle->setPosition(icon->convertToNodeSpace(CoreFunc::getWorldPosition(icon)));
                sparkle->playAnim("add", nullptr, true);
            }
        }
    }
    refresh();
}

engine::Vec2 GoldButton::getGoldIconWorldPos() const {
    const auto it = memberVariables.find("icon_gold");
    engine::Node* icon = it == memberVariables.end() ? nullptr : it->second.get();
    if (!icon) return CoreFunc::getWorldPosition(const_cast<GoldButton*>(this));
    return CoreFunc::getWorldPosition(icon);
}

namespace {
// Registers the loader during static initialisation; the constant merely gives the call a place to
// run.
const bool kScreenLoader = ScreenLoaderRegistry::add<GoldButtonLoader>("GoldButton");
}  // namespace
