#pragma once
// When the store-rating prompt may appear and what the player's answers do to
// its schedule: from level number 12 on, at the next show level; a dismissal
// waits 10 levels, a "no" 50 levels (stored), a "yes" ends it for good. The
// prompt itself is EvaluateUI. Created on first use.
#include <functional>

class EvaluateModule {
public:
    static constexpr const char* kShowKey = "UserData_EvaluateLayerShow";
    static constexpr const char* kNoLikeKey = "UserData_EvaluateLayerNoLike";
    static constexpr int kDismissDelay = 10;
    static constexpr int kNoLikeDelay = 50;

    static EvaluateModule* getInstance();
    static void resetForTest();
    EvaluateModule();

    // Reads the schedule from the stored no-like level and the player's last level.
    bool init();
    // The level number is the current level's index + 1.
    bool isCanShow();
    // The prompt after a won level; the continuation runs when it closes.
    void showEvaluateTips(const std::function<void()>& continuation);
    // The prompt from the settings screen: its answers leave the schedule alone.
    void showEvaluateSetting();
    void setIsShow(bool shown);
    void nextShowLevel() { _nextShowLevel += kDismissDelay; }
    void onCloseClick();
    void onNoLikeClick();

    int getNextShowLevel() const { return _nextShowLevel; }
    int getNoLikeLevel() const { return _noLikeLevel; }
    bool isFromSettings() const { return _fromSettings; }

private:
    int _nextShowLevel = 12;
    int _noLikeLevel = 0;
    int _closeCount = 0;
    bool _fromSettings = false;
};
