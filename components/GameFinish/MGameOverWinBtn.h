#pragma once
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

// The button bar of either end screen: next, retry, home.
class MGameOverWinBtn : public QCoreLayer {
public:
    virtual void onNextClick(engine::Ref* sender, engine::Control::EventType event);
    virtual void onRetryClick(engine::Ref* sender, engine::Control::EventType event);
    virtual void onHomeClick(engine::Ref* sender, engine::Control::EventType event);
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;

    // Shared by the end screens' buttons: the button sound and the tapped
    // button disabled; the level-start popup in retry mode.
    static void pressButton(engine::Ref* sender);
    static void retryLevel();
};

QCORE_SCREEN_LOADER(MGameOverWinBtnLoader, MGameOverWinBtn);
