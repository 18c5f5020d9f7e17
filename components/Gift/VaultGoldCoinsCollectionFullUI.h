#pragma once
// The full coin vault's popup ("ac_vault_full_1"): the coins a level adds and
// the open button. A paid opening plays "open", whose timeline flies the
// vault's coins to the coin counter (the shop has granted them) and then
// closes with "out2". How it starts decides its open and close timelines.
// Made for each popup, owned by the prompt layer.
#include <functional>
#include <string>

#include "ccb/QCoreScreenLoader.h"
#include "components/Gift/VaultPopupBase.h"

class VaultGoldCoinsCollectionFullUI : public VaultPopupBase {
public:
    static constexpr const char* kFileName = "ac_vault_full_1";

    // Of a fixed type: a status from outside may hold any int.
    enum StartupStatus : int {
        StartupStatus_JustFull = 0,      // "in", closes with "out"
        StartupStatus_Opening = 1,       // "open", closes with "out2"
        StartupStatus_FromShortcut = 2,  // "in_1", closes with "out"
    };

    // None (logged) when the file does not read.
    static VaultGoldCoinsCollectionFullUI* popup(StartupStatus status, std::function<void()> onClosed);
    // Another status plays nothing and leaves no close timeline.
    void open(StartupStatus status, std::function<void()> onClosed);
    // Plays the close timeline once; at its end the callback runs once and the popup leaves.
    void close();
    void refreshUI() {}
    void onCloseClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});

    // The timeline's callbacks.
    void onAnimCollectionFinished(engine::Node* sender = nullptr) {}
    void onVaultOpenFinished(engine::Node* sender = nullptr);
    void onPlayGoldCoinsFly(engine::Node* sender = nullptr);

    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    zuvream::CallFuncHandler onResolveZUVCCCallFuncSelector(engine::Ref* target,
                                                            const std::string& name) override;

    const std::string& getCloseTimeline() const { return _closeTimeline; }

protected:
    void onOpenVaultPurchased() override;

private:
    std::function<void()> _onClosed;
    std::string _closeTimeline;
    bool _closing = false;
};

QCORE_SCREEN_LOADER(VaultGoldCoinsCollectionFullUILoader, VaultGoldCoinsCollectionFullUI);
