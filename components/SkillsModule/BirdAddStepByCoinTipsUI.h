#pragma once
// The small modal popup that offers to go on (more shots for coins) or to
// close, read from "ui_buy_greenbird", telling its caller which was chosen.
// What going on costs and grants is the caller's.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class BirdAddStepByCoinTipsUI : public QCoreLayer {
public:
    static constexpr const char* kFileName = "ui_buy_greenbird";
    using Result = std::function<void(bool goOn)>;

    // Reads the popup and shows it on the prompt layer; none when the UI file cannot be read.
    static BirdAddStepByCoinTipsUI* popup(const Result& callback);
    void show(const Result& callback);
    // Plays "out", then runs the callback once with the choice and leaves.
    void close();

    void onCloseClick(engine::Ref* sender, engine::Control::EventType event);
    void onClickContinue(engine::Ref* sender, engine::Control::EventType event);
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;

private:
    bool _goOn = false;
    // The first press wins.
    bool _closing = false;
    Result _callback;
};

QCORE_SCREEN_LOADER(BirdAddStepByCoinTipsUILoader, BirdAddStepByCoinTipsUI);
