#pragma once
// The title layer shown after the loading screen. Its UI file "MainLayer" plays
// the sequence "enter" when it is read; when that ends the home scene builds
// the home pager (showStory) and drops the title layer.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MainLayer : public QCoreLayer {
public:
    static constexpr const char* kFileName = "MainLayer";
    static constexpr const char* kEnterSequence = "enter";

    // None (logged) when the file does not read.
    static MainLayer* loadFromCCBI();
    void playEnterAnim();
    void completedAnimationSequenceNamed(const std::string& name) override;
};

QCORE_SCREEN_LOADER(MainLayerLoader, MainLayer);
