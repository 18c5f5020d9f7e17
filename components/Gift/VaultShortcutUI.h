#pragma once
// The coin vault's home button: the vault's count and fill bar, timeline "1"
// while it fills and "2" when full, redrawn on every change of the count
// while it is in the scene. Shown once the vault is unlocked. A tap opens
// the tips popup, or the full-vault popup with a full vault. Read as part of
// "MHomeLayer" (member "vault_shortcut").
#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"

namespace engine {
class EventListenerCustom;
}

class VaultShortcutUI : public QCoreBtnScale, public HomeBtnProtocol {
public:
    static constexpr const char* kFillingTimeline = "1";
    static constexpr const char* kFullTimeline = "2";

    bool isShow() override;
    // The pulse, then the tips popup or, with a full vault, the full-vault popup.
    void open();
    void onClick(engine::Ref* sender, engine::Control::EventType event);
    void refreshUI();

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void onEnter() override;
    void onExit() override;

private:
    // Its own listener of the vault's count: the only one it removes.
    engine::EventListenerCustom* _countListener = nullptr;
};

QCORE_SCREEN_LOADER(VaultShortcutUILoader, VaultShortcutUI);
