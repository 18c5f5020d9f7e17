#pragma once
// The win-streak bonus at the start of a level: the streak's step bar, then
// one bonus bubble per step (at most 3) flown from "control" to the shooter's
// move counter, that many moves added, and the layer closed. The shared
// instance is read from "ui_lianshengjiaqiu" on first need and kept for the
// process; UI files may place more copies (the out-of-moves offer sets one's
// bar).
#include <functional>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GamePowerWinCombo : public QCoreLayer {
public:
    static constexpr const char* kFileName = "ui_lianshengjiaqiu";
    static constexpr const char* kBallScreen = "ef_ball_1260_1";
    static constexpr const char* kTrailFile = "addbubble.plist";
    // Flight speeds in points a second: the spread, the last stretch of one
    // bubble, the last stretch of several.
    static constexpr float kSpreadSpeed = 500.f;
    static constexpr float kSingleSpeed = 500.f;
    static constexpr float kManySpeed = 800.f;

    // The shared layer, set up once; none (logged) when its file does not read.
    static GamePowerWinCombo* getInstance();
    static void resetForTest();

    // Newest level above 10 and the level being played.
    static bool isUnlock();
    // A streak above 0 on the newest level, unlocked.
    static bool isShow();
    // The launch angles in degrees for n bubbles: 0, +15, -15, +30 ... for an
    // odd count, -15, +15, -30 ... for an even one.
    static std::vector<float> spreadAngles(int n);

    void setContent();
    // The bar at 0, 36, 68 or 100 percent for a streak of 0 or less, 1, 2, more.
    void updateProgress(int streak);
    // The bonus: done runs once the layer has closed, or at once when the bonus
    // does not apply.
    void show(const std::function<void()>& done);
    void addBubbleEffect(int n);

private:
    void onBubbleArrived(int n);

    std::function<void()> _done;
};

QCORE_SCREEN_LOADER(GamePowerWinComboLoader, GamePowerWinCombo);
