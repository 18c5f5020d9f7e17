#pragma once
// The title layer shown after the loading screen, above everything (z 10002).
// Reading its UI file "MainLayer" starts play at once: a player past level 1
// gets the home screen built under the title, which stays until its start
// button; a new player goes straight into level 1, the home screen built
// behind it. Owned by the home scene.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MainLayer : public QCoreLayer {
public:
    static constexpr const char* kFileName = "MainLayer";
    static constexpr const char* kOpenSequence = "open";
    static constexpr const char* kBirdSound = "sh_main_birdsing.mp3";
    static constexpr const char* kLevelOneMusic = "_BGM_island_%d.mp3";
    static constexpr const char* kCachedScreen = "OpenDance";
    static constexpr const char* kBannerPosition = "101";
    static constexpr const char* kFunnelStep = "0.1b";
    // The title's timelines after the first launch of the game.
    static constexpr float kLaterLaunchSpeed = 1.5f;

    // Reads the title (its load hook starts play before this returns); none
    // (logged) when the file does not read.
    static MainLayer* loadFromCCBI();
    void setContent();
    // The looping bird song and the timeline "open".
    void playEnterAnim();
    // Marks the level start; the home screen for a player past level 1, else level 1.
    void starPlay();
    // The home scene shows its story unless it already has its home screen, then drops this title.
    void inAnimFinished();
    // The home screen built behind level 1, which starts at once.
    void toOneLevel();
    // Reads "OpenDance" once so its files are cached.
    void gameCache();
    int getBirdSoundId() const { return _birdSoundId; }
    void onStartClick(engine::Ref* sender, engine::Control::EventType event);
    void onExitClick(engine::Ref* sender, engine::Control::EventType event);

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void onExit() override;
    void completedAnimationSequenceNamed(const std::string& name) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;

private:
    int _birdSoundId = -1;
};

QCORE_SCREEN_LOADER(MainLayerLoader, MainLayer);
