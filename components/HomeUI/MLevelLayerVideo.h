#pragma once
// The gift-video progress that opens after the player watched the level-start
// popup's rewarded video: a three-step track of gift videos watched in a row,
// the gift of the step reached marked as a level power for the coming level,
// and a Start button that hands back to the level-start popup. Read from
// "MLevelLayer_ads.zuvream" once and kept for the process.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MLevelLayerVideo : public QCoreLayer {
public:
    static constexpr const char* kFileName = "MLevelLayer_ads.zuvream";
    static constexpr int kZOrder = 10002;
    static constexpr float kMoveSeconds = 0.5f;

    // The kept popup, read on the first call; none (logged) when the file does not read.
    static MLevelLayerVideo* getInstance();
    // Whether the popup has been read (without reading it).
    static bool exists();
    static void resetForTest();

    void setContent();
    // A broken row (the count fell below the one last shown) starts the track again.
    void resetVar() override;
    void show(const std::function<void()>& continuation);
    void refreshUI();
    void updateProgress(bool animate);
    // "out", then the continuation.
    void hide();
    void onButtonClick(engine::Ref* sender, engine::Control::EventType event) override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    // The count the track showed last (0 to 3).
    static int getOpenTimes() { return mOpentimes; }
    // The level power a count of gift videos in a row marks; 0 for none.
    static int giftPowerOf(int count);

private:
    QCoreLayer* target(int step) const;

    std::function<void()> _continuation;
    bool _hiding = false;
    static inline int mOpentimes = 0;
};

QCORE_SCREEN_LOADER(MLevelLayerVideoLoader, MLevelLayerVideo);
