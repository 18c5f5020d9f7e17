#pragma once
// The play telemetry of a player's first levels and sessions: per-shot details
// (shot number, aiming time, aim moves, touched area, swaps, collisions, pops,
// drops, combo shots), the running level's results, what happened before the
// start button and per-user totals. Three reports go to the makers' "other"
// gateway, each scrambled: the user info (act 501), the launch's out-of-level
// info (act 502) and the level play info (act 503), all only while the SDK's
// user-behaviour switch is on and the level type is 6. The SDK's hooks feed it
// (sdk/SdkServiceHooks.cpp). Nothing is stored here. Created on first use, kept
// to the end of the process. Engine thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Types.h"

class UserBehaviorData {
public:
    // Reports go out only while the level type is this one.
    static constexpr int kReportedLevelType = 6;
    // Levels above this send no level play info; a highest level above it
    // keeps the launch's out-of-level info from being sent at all.
    static constexpr int kLastTrackedLevel = 10;
    // An empty touch area: a smallest point this far out, a largest at 0.
    static constexpr float kAreaResetMin = 10000.f;
    static constexpr const char* kSkipAnimStopwatch = "ClickSkipAnimTime";

    // The level states of curGameState.
    enum GameState { GameState_Playing = 0, GameState_Won = 1, GameState_Failed = 2, GameState_Quit = 3 };

    static UserBehaviorData* getInstance();
    static void resetForTest();

    // The start button: the first press wins; taps count only before it.
    void setStartButtonTimeMsec(int msec);
    int getSrartButtonTimeMsec() const { return _startButtonTimeMsec; }
    void addClickNumBeforeStartButton();
    int getClickNumBeforeStartButton() const { return _clickNumBeforeStartButton; }
    // Keeps the position and the milliseconds of the "ClickSkipAnimTime" stopwatch.
    void setSkipStartAnimPosition(int position);
    int getSkipStartAnimPosition() const { return _skipStartAnimPosition; }
    void setSkipStartAnimTimeMsec(int msec) { _skipStartAnimTimeMsec = msec; }
    int getSkipStartAnimTimeMsec() const { return _skipStartAnimTimeMsec; }

    // Shots of the running level, and the counters of the running shot.
    void resetCurShootStepNum() { _curShootStepNum = 0; }
    void addCurShootStepNum() { ++_curShootStepNum; }
    int getCurShootStepNum() const { return _curShootStepNum; }
    void resetCurClickSwapNum() { _curClickSwapNum = 0; }
    void addCurClickSwapNum() { ++_curClickSwapNum; }
    int getCurClickSwapNum() const { return _curClickSwapNum; }
    void resetCurShootCollisionNum() { _curShootCollisionNum = 0; }
    void setCurShootCollisionNum(int n) { _curShootCollisionNum = n; }
    int getCurShootCollisionNum() const { return _curShootCollisionNum; }
    void resetCurShootExplodeNum() { _curShootExplodeNum = 0; }
    void setCurShootExplodeNum(int n) { _curShootExplodeNum = n; }
    int getCurShootExplodeNum() const { return _curShootExplodeNum; }
    void resetCurShootDropNum() { _curShootDropNum = 0; }
    void setCurShootDropNum(int n) { _curShootDropNum = n; }
    int getCurShootDropNum() const { return _curShootDropNum; }
    void resetCurContinueShootNum() { _curContinueShootNum = 0; }
    void setCurContinueShootNum(int n) { _curContinueShootNum = n; }
    int getCurContinueShootNum() const { return _curContinueShootNum; }
    void resetCurShootScoreNum() { _curShootScoreNum = 0; }
    void setCurShootScoreNum(int n) { _curShootScoreNum = n; }
    int getCurShootScoreNum() const { return _curShootScoreNum; }

    // Aim-move times of the running shot, each written and closed by ",".
    void resetCurMoveTimeMsecString() { _curMoveTimeMsecString.clear(); }
    void addCurMoveTimeMsecString(int msec);
    std::string getCurMoveTimeMsecString() const { return _curMoveTimeMsecString; }

    // The touched area of the running shot: the reset leaves min (10000, 10000)
    // and max (0, 0), so the first point sets both.
    void resetCurAreaVer2();
    void setCurAreaVec2(const engine::Vec2& point);
    engine::Vec2 getCurAreaMinVec2() const { return _curAreaMin; }
    engine::Vec2 getCurAreaMaxVec2() const { return _curAreaMax; }

    // The running level's values.
    void resetCurGameState() { _curGameState = GameState_Playing; }
    void setCurGameState(int state) { _curGameState = state; }
    int getCurGameState() const { return _curGameState; }
    void setCurPlayLevelTimeSec(int seconds) { _curPlayLevelTimeSec = seconds; }
    int getCurPlayLevelTimeSec() const { return _curPlayLevelTimeSec; }
    void setCurLevelStar(int stars) { _curLevelStar = stars; }
    int getCurLevelStar() const { return _curLevelStar; }
    void setCurShootBubbleNum(int n) { _curShootBubbleNum = n; }
    int getCurShootBubbleNum() const { return _curShootBubbleNum; }
    void setCurRemainShootBubbleNum(int n) { _curRemainShootBubbleNum = n; }
    int getCurRemainShootBubbleNum() const { return _curRemainShootBubbleNum; }
    void setGameLevelType(int type) { _gameLevelType = type; }
    int getGameLevelType() const { return _gameLevelType; }

    // The shot texts of one play of a level (play numbers count from 1).
    void addLevelInfoForShootStep(int level, int playNum, const std::string& text);
    // The play's shot texts (the entry is made when absent) followed by "@".
    std::string getLevelInfoForShootStep(int level, int playNum);
    size_t levelInfoEntryCount() const { return _levelInfoForShootStep.size(); }

    // The three reports; each does nothing while the switch is off or the
    // level type is not 6. sendGameOutInfo(true) decides, once per launch,
    // whether the later ones (false) go out.
    void sendUserInfo();
    void sendGameOutInfo(bool first);
    void sendPlayLevelInfo();
    bool isGameOutTracking() const { return _gameOutTracking; }

    // The reports' JSON texts as they are scrambled. The user info decides the
    // second-day flag on the way (stored once decided).
    std::string userInfoReport();
    std::string gameOutInfoReport() const;
    std::string playLevelInfoReport();
    // A reply with the number 1 as its "status" acknowledges the device texts.
    static bool replyAcknowledges(const std::string& reply);

    UserBehaviorData() = default;
    ~UserBehaviorData();

private:
    bool reportsOn() const;
    void send(int act, const std::string& report);

    bool _gameOutTracking = false;
    int _startButtonTimeMsec = -1;
    int _clickNumBeforeStartButton = 0;
    int _skipStartAnimPosition = 0;
    int _skipStartAnimTimeMsec = 0;
    int _curShootStepNum = 0;
    int _curClickSwapNum = 0;
    int _curShootCollisionNum = 0;
    int _curShootExplodeNum = 0;
    int _curShootDropNum = 0;
    int _curContinueShootNum = 0;
    int _curShootScoreNum = 0;
    int _curGameState = GameState_Playing;
    int _curPlayLevelTimeSec = 0;
    int _curLevelStar = 0;
    int _curShootBubbleNum = 0;
    int _curRemainShootBubbleNum = 0;
    int _gameLevelType = kReportedLevelType;
    std::string _curMoveTimeMsecString;
    engine::Vec2 _curAreaMin;
    engine::Vec2 _curAreaMax;
    // Keyed level + 10000 x play number, kept wide so no play number overflows it.
    std::map<int64_t, std::string> _levelInfoForShootStep;
    // Replies to an instance that was reset are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
