/*
 * Runs the full vault's popup from opening to leaving. The startup status picks a pair of
 * timelines: the first plays at once, the second is remembered for close. Callbacks named in the
 * timelines lead back here to fly the coins and to close after a paid opening. Both the close
 * button and the end of that opening go through close, which lets the popup leave once.
 */
#include "components/Gift/VaultGoldCoinsCollectionFullUI.h"

#include <utility>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Gift/VaultModule.h"
#include "components/Shop/AddGoldUI.h"
#include "engine/2d/Label.h"

namespace {

// Rows are indexed by the StartupStatus value, so their order must follow the enum.
struct Timelines {
    const char* open;
    const char* close;
};

// By StartupStatus.
constexpr Timelines kTimelines[] = {{"in", "out"}, {"open", "out2"}, {"in_1", "out"}};

}  // namespace

VaultGoldCoinsCollectionFullUI* VaultGoldCoinsCollectionFullUI::popup(StartupStatus status,
                                                                      std::function<void()> onClosed) {
    // The cast also gives null when the file loads as another class, so both failures end in the
    // log below.
    auto* screen = dynamic_cast<VaultGoldCoinsCollectionFullUI*>(QCoreLayer::Layer(kFileName));
    if (!screen) {
        engine::log("full vault popup: %s did not read as the popup", kFileName);
        return nullptr;
    }
    screen->open(status, std::move(onClosed));
    return screen;
}

void VaultGoldCoinsCollectionFullUI::open(StartupStatus status, std::function<void()> onClosed) {
    _onClosed = std::move(onClosed);
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    if (auto* label = getCcbVarByName<engine::Label>("lbl_wiiadd"))
        label->setString(std::to_string(VaultModule::getInstance()->getGoldCoinsPerLevel()));
    const int index = static_cast<int>(status);
    // The status may hold any int, so it is checked before it indexes the table. An empty close
    // timeline makes close leave without an animation.
    if (index < 0 || index >= static_cast<int>(std::size(kTimelines))) {
        _closeTimeline.clear();
        return;
    }
    _closeTimeline = kTimelines[index].close;
    playAnim(kTimelines[index].open);
}

void VaultGoldCoinsCollectionFullUI::onOpenVaultPurchased() {
    // Once closing has begun, "open" must not replace the close timeline, whose end makes the
    // popup leave.
    if (_closing) return;
    // Switches both timelines, so a popup started with "in" now closes with "out2" instead of
    // "out".
    _closeTimeline = kTimelines[StartupStatus_Opening].close;
    playAnim(kTimelines[StartupStatus_Opening].open);
}

void VaultGoldCoinsCollectionFullUI::onPlayGoldCoinsFly(engine::Node*) {
    engine::Node* anchor = getCcbVarByName<engine::Node>("anchor_gold_fly");
    // Without the anchor node the coins start from the window's centre.
    const engine::Vec2 from = anchor ? CoreFunc::getWorldPosition(anchor) : AddGoldUI::windowCentre();
    AddGoldUI::show(VaultModule::getInstance()->getCapacity(), from, nullptr);
}

void VaultGoldCoinsCollectionFullUI::onVaultOpenFinished(engine::Node*) {
    close();
}

void VaultGoldCoinsCollectionFullUI::onCloseClick(engine::Ref*, engine::Control::EventType) {
    close();
}

void VaultGoldCoinsCollectionFullUI::close() {
    // The close button and the timeline's end can both arrive here; the flag keeps the callback
    // from running twice.
    if (_closing) return;
    _closing = true;
    // The popup may be gone before the timeline ends, so the closure holds a weak reference and
    // then does nothing.
    engine::WeakRef<VaultGoldCoinsCollectionFullUI> self(this);
    auto leave = [self] {
        if (VaultGoldCoinsCollectionFullUI* popup = self.get())
            ModalScreen::leaveThenRun(popup, popup->_onClosed);
    };
    // Without a close timeline (an unknown status) the popup leaves at once.
    if (_closeTimeline.empty() || getAnimTime(_closeTimeline) <= 0.f)
        leave();
    else
        playAnim(_closeTimeline, leave);
}

zuvream::ControlHandler VaultGoldCoinsCollectionFullUI::onResolveZUVCCControlSelector(
    engine::Ref* target, const std::string& name) {
    if (target == this && name == "onCloseClick")
        return static_cast<zuvream::ControlHandler>(&VaultGoldCoinsCollectionFullUI::onCloseClick);
    return VaultPopupBase::onResolveZUVCCControlSelector(target, name);
}

zuvream::CallFuncHandler VaultGoldCoinsCollectionFullUI::onResolveZUVCCCallFuncSelector(
    engine::Ref* target, const std::string& name) {
    // The names must match the timeline's callback names letter for letter, "play_goldconis_fly"
    // included. Other names and targets go to the base class.
    if (target == this) {
        const struct {
            const char* name;
            void (VaultGoldCoinsCollectionFullUI::*handler)(engine::Node*);
        } callbacks[] = {
            {"vault_full_finished", &VaultGoldCoinsCollectionFullUI::onAnimCollectionFinished},
            {"vault_open_finished", &VaultGoldCoinsCollectionFullUI::onVaultOpenFinished},
            {"play_goldconis_fly", &VaultGoldCoinsCollectionFullUI::onPlayGoldCoinsFly},
        };
        for (const auto& callback : callbacks)
            if (name == callback.name) return static_cast<zuvream::CallFuncHandler>(callback.handler);
    }
    return VaultPopupBase::onResolveZUVCCCallFuncSelector(target, name);
}

namespace {
const bool kScreenLoader =
    ScreenLoaderRegistry::add<VaultGoldCoinsCollectionFullUILoader>("VaultGoldCoinsCollectionFullUI");
}  // namespace
