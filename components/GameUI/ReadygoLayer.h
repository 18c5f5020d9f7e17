#pragma once
// The ready-go banner of a level's start, read from "efx_ReadyGo": it names the
// goal of the level's mode, in the hard variant on a difficult level, plays its
// open timeline into its close one, then removes itself and the level's opening
// sequence goes on. The first tap doubles its speed and is swallowed; later
// taps reach the level below.
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class ReadygoLayer : public QCoreLayer {
public:
    // The banner of the current level, its content set and its open timeline
    // playing; none (logged) when its UI file does not read as a banner.
    static ReadygoLayer* Layer();
    // Texts and pictures of the level's mode, then the open timeline and the
    // touch listener.
    void setContent();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void completedAnimationSequenceNamed(const std::string& name) override;

    float getPlaySpeed() const { return _playSpeed; }
    const std::string& getOpenName() const { return _openName; }
    const std::string& getCloseName() const { return _closeName; }

private:
    float _playSpeed = 1.f;
    std::string _openName;
    std::string _closeName;
};

QCORE_SCREEN_LOADER(ReadygoLayerLoader, ReadygoLayer);
