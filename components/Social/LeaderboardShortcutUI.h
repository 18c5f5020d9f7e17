#pragma once
// The star tournament's button on the home page (member "leaderboart" of the
// home page's file, read from "home_leaderboard"): the start picture when no
// tournament runs, the countdown and the player's place while one runs, the
// finished label and the place when it has ended. It recalculates the
// tournament every second while on screen; a tap opens the table, or the
// explanation that leads to the next level. Shown once the last level is past
// 25. Owned by the home page; engine thread only.
#include <functional>

#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"
#include "engine/2d/Label.h"
#include "engine/base/WeakRef.h"

class LeaderboardShortcutUI : public QCoreBtnScale, public HomeBtnProtocol {
public:
    static constexpr const char* kFileName = "home_leaderboard";

    // The last level is past the unlock level.
    static bool isReady();
    bool isShow() override { return isReady(); }
    // The table in states 1 and 2; otherwise the explanation, whose close runs
    // callback and opens the level-start popup of the next level.
    static void open(const std::function<void()>& callback);

    void refreshStatus();
    void refreshTimer();
    void refreshMyRank();
    void onClick(engine::Ref* sender, engine::Control::EventType event);
    // The star-fly of a won level; ends with the home page's passlevelGroup1.
    void onPassLevelLogic(int stars, float);
    void onStarFlyAnimEvent(int, const char*) {}
    int getFlyStars() const { return _flyStars; }

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    void continueChain();

    engine::WeakRef<engine::Label> _lblHours, _lblMinutes, _lblSeconds, _lblMyRank;
    engine::WeakRef<engine::Node> _lblFinished, _gpTimer, _spStart;
    int _lastStatus = 0;
    int _lastRank = 50;
    int _flyStars = 0;
    bool _rankImproved = false;
    float _secondTimer = 0.f;
    float _minuteTimer = 0.f;
};

QCORE_SCREEN_LOADER(LeaderboardShortcutUILoader, LeaderboardShortcutUI);
