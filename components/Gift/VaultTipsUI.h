#pragma once
// The coin vault's tips popup ("ac_vault_2"): how full the vault is, opened by
// the home shortcut while the vault is not full. Continue runs the closed
// callback at once, then the popup leaves with "out". Made for each popup,
// owned by the prompt layer.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class VaultTipsUI : public QCoreLayer {
public:
    static constexpr const char* kFileName = "ac_vault_2";

    // None (logged) when the file does not read.
    static VaultTipsUI* popup(const std::function<void()>& onClosed);
    void open(const std::function<void()>& onClosed);
    void refreshUI();
    // Only the first press acts.
    void onClickContinue(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void close();
    void onHeartFinished() {}

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;

private:
    std::function<void()> _onClosed;
    bool _closing = false;
};

QCORE_SCREEN_LOADER(VaultTipsUILoader, VaultTipsUI);
