#pragma once
// The coin vault's collection popup ("ac_vault_1"): a gain counts down while
// the vault's shown count counts up to the new total, with its fill bar. The
// UI file's timeline starts both counters; at its end the popup leaves with
// "out", or shows "full" when the vault's stored count is full. A paid
// opening of the vault while it is shown replaces it with the full-vault
// popup, which inherits its closed callback. Made for each popup, owned by
// the prompt layer.
#include <functional>
#include <string>

#include "ccb/QCoreScreenLoader.h"
#include "components/Gift/VaultPopupBase.h"

namespace engine {
class Label;
class ProgressTimer;
}  // namespace engine

class VaultGoldCoinsCollectionUI : public VaultPopupBase {
public:
    static constexpr const char* kFileName = "ac_vault_1";
    static constexpr float kFlyTickSeconds = 0.06f;
    static constexpr float kReceiveTickSeconds = 0.075f;

    // Shows start (clamped to 0..capacity) rising by gain, up to the capacity;
    // none (logged) when the file does not read.
    static VaultGoldCoinsCollectionUI* popup(int start, int gain, const std::function<void()>& onClosed);
    void open(int start, int gain, const std::function<void()>& onClosed);
    void refreshUI() {}
    void close() {}
    void onClickContinue();
    void onCloseClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});

    // The timeline's callbacks.
    void onStartFlyGold(engine::Node* sender = nullptr);
    void onStartReceiveGold(engine::Node* sender = nullptr);
    void onAnimCollectionFinished(engine::Node* sender = nullptr);
    void onAnimOutFinished(engine::Node* sender = nullptr);

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    zuvream::CallFuncHandler onResolveZUVCCCallFuncSelector(engine::Ref* target,
                                                            const std::string& name) override;

    int getShown() const { return _shown; }
    int getTarget() const { return _target; }
    int getStep() const { return _step; }
    int getGain() const { return _gain; }
    int getRemaining() const { return _remaining; }
    bool isReceiving() const { return _receiving; }

protected:
    void onOpenVaultPurchased() override;

private:
    void showCount();

    int _shown = 0;
    int _target = 0;
    int _step = 0;
    int _gain = 0;
    int _remaining = 0;
    bool _receiving = false;
    bool _flying = false;
    bool _closing = false;
    float _receiveTimer = 0.f;
    float _flyTimer = 0.f;
    std::function<void()> _onClosed;
};

QCORE_SCREEN_LOADER(VaultGoldCoinsCollectionUILoader, VaultGoldCoinsCollectionUI);
