#pragma once
// The title layer shown after the loading screen, above everything (z 10002).
// Its UI file "MainLayer" plays "enter" when read; when that ends, or when its
// start button is pressed, play starts: the home scene builds the home screen
// (once) and drops the title layer.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MainLayer : public QCoreLayer {
public:
    static constexpr const char* kFileName = "MainLayer";
    static constexpr const char* kEnterSequence = "enter";

    // None (logged) when the file does not read.
    static MainLayer* loadFromCCBI();
    void playEnterAnim();
    // Marks the level start and shows the home screen.
    void starPlay();
    // The home scene shows its story unless it already has its home screen, then drops this title.
    void inAnimFinished();
    void onStartClick(engine::Ref* sender, engine::Control::EventType event);
    void onExitClick(engine::Ref* sender, engine::Control::EventType event);

    void completedAnimationSequenceNamed(const std::string& name) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
};

QCORE_SCREEN_LOADER(MainLayerLoader, MainLayer);
