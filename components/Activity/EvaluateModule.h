#pragma once
// When the store-rating prompt may appear: from level number 12 on, at the
// stored schedule, until the player answered it for good. Least form of the
// prompt itself: a plain panel on the running scene that runs its continuation
// when it closes.
#include <functional>

class EvaluateModule {
public:
    static constexpr const char* kShowKey = "UserData_EvaluateLayerShow";
    static constexpr const char* kNoLikeKey = "UserData_EvaluateLayerNoLike";

    static EvaluateModule* getInstance();
    static void resetForTest();
    EvaluateModule();

    // The level number is the current level's index + 1.
    bool isCanShow();
    void showEvaluateTips(const std::function<void()>& continuation);
    int getNextShowLevel() const { return _nextShowLevel; }

private:
    int _nextShowLevel = 12;
    int _noLikeLevel = 0;
};
