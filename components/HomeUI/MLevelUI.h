#pragma once
// The level popup without booster choice: opened by a tap on an open level of
// the map (start), by the level flow when a level is lost (fail) or won (win).
// It names the level, shows its goal and stars and leads into the level, a
// retry or the next level, first queueing the rating prompt and the booster
// video offer. Read from "MLevelLayer_1"; it stands on the prompt layer and
// leaves its parent when its closing timeline ends.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

enum LevelUIMode : int {
    LevelUIMode_Start = 0,
    LevelUIMode_Fail = 1,
    LevelUIMode_Win = 2,
};

class MLevelUI : public QCoreLayer {
public:
    static constexpr const char* kFileName = "MLevelLayer_1";
    static constexpr const char* kWinFileName = "YouWin";

    // A fresh popup, not shown yet; none (logged) when the file does not read.
    static MLevelUI* popup();
    // After a won level's bonus: the game scene's booster guide closes and its
    // top bar's block fades, then the won panel opens for the level (0-based);
    // the first win of levels 50 and 100 shows their bundle offer before it.
    static void popupWon(int level);
    // Fills and opens the popup; callback runs once, when it closes.
    void show(int mode, int level, std::function<void()> callback);
    // Starts the level for the mode (in a replay only when its record exists).
    void enterGame();
    void close();
    // The level-finish interstitial in the fail and win modes.
    void showAd();
    void onClickPlay(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onCloseClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onClickRetry(engine::Ref*, engine::Control::EventType) {}

    int getMode() const { return _mode; }
    int getLevel() const { return _level; }
    int getDifficulty() const { return _difficulty; }
    // Closing: its closing timeline plays (or the scene switch is under way).
    bool isClosing() const { return _closing; }
    const char* openingTimeline() const;
    const char* closingTimeline() const;

    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;

private:
    void refreshUI();
    void playWithoutLives();

    std::function<void()> _callback;
    int _level = 0;
    int _difficulty = 0;
    int _mode = LevelUIMode_Start;
    bool _closing = false;
};

QCORE_SCREEN_LOADER(MLevelUILoader, MLevelUI);
