#pragma once
// The first-purchase popup ("ac_firstcharge_2") for catalogue row 0, opened by
// the ad placement manager. It closes itself before the purchase starts.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Shop/BuyPress.h"

class FirstChargeTipsUI : public QCoreLayer {
public:
    static constexpr const char* kFileName = "ac_firstcharge_2";
    static constexpr const char* kOutKey = "first_charge";

    // None (logged) when the file does not read.
    static FirstChargeTipsUI* popup(const std::function<void()>& onClose);
    void open();
    // Runs the close callback once, plays "out" and leaves.
    void close();

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onCloseClick(engine::Ref* sender, engine::Control::EventType event) { close(); }

private:
    void onBuy();

    std::function<void()> _onClose;
    BuyPress _press;
};

QCORE_SCREEN_LOADER(FirstChargeTipsUILoader, FirstChargeTipsUI);
