#pragma once
// The one-line warning popup, opened through PromptBoxController only: modal
// while shown, closed once by its close button (or the controller), which
// plays "out"; at its end the controller removes and forgets it.
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class WarnLayer : public QCoreLayer {
public:
    static constexpr const char* kAnimOut = "out";

    // Reads "<name>.zuvream", whose root class is name; none (logged) when it does not read.
    static WarnLayer* Layer(const char* name);
    // Makes the popup take every touch.
    void setContent();
    // Plays "out" once; later calls do nothing.
    void playCloseAnim();
    bool isClosing() const { return _closing; }

    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void completedAnimationSequenceNamed(const std::string& name) override;
    void onExit() override;

private:
    void onCloseClick(engine::Ref* sender, engine::Control::EventType event);

    bool _closing = false;
};

QCORE_SCREEN_LOADER(WarnLayerLoader, WarnLayer);
