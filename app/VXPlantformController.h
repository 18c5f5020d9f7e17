#pragma once
// The game-side end of the Java bridge: it keeps the values the Java side
// pushes into the game through the natives of "org/utils/lib/NativeUtils",
// reacts to the Java side's launch-ad, return-to-app and video-finished
// calls, and plays the add-bubble reward: extra shots granted at once, with
// five balls flying from the reward screen to the shooter's shot counter,
// whose last arrival announces the shots and refills the shooter. Created
// on first use, kept for the process; engine thread only.
#include <string>

#include "engine/base/Ref.h"

class QCoreLayer;

class VXPlantformController : public engine::Ref {
public:
    static constexpr const char* kBackgroundAdPosition = "GameBackground";
    static constexpr const char* kLoadingBackAdsNative =
        "Java_org_utils_lib_NativeUtils_nativeOnLoadingBackAds";
    static constexpr const char* kAddBubbleEffectFile = "AddBubbleEffect";
    static constexpr const char* kBallFile = "ef_ball_1260_1";
    static constexpr const char* kArrivalFile = "ShootLabelEffect_1";
    static constexpr const char* kArrivalSound = "sg_1260_explode.mp3";
    static constexpr int kEffectZOrder = 10002;
    static constexpr int kBallCount = 5;
    // The shots the Java side's video-finished call grants.
    static constexpr int kVideoFinishShots = 10;
    static constexpr float kDelaySec = 0.1f;

    static VXPlantformController* getInstance();
    static void resetForTest();
    // The natives of the Java class that set these values or call in here. Called once at launch.
    static void registerNatives();

    int getHertPowerType() const { return _hertPowerType; }
    void setHertPowerType(int type) { _hertPowerType = type; }
    bool getIsGameLaunchCall() const { return _isGameLaunchCall; }
    // Set by the home layer when its opening timeline has finished.
    void setIsLoadingAnimDone(bool done) { _isLoadingAnimDone = done; }
    bool isLoadingAnimDone() const { return _isLoadingAnimDone; }
    int getFbGameOverCount() const { return _fbGameOverCount; }
    void setFbGameOverCount(int count) { _fbGameOverCount = count; }
    int getUnLockMapAnimType() const { return _unLockMapAnimType; }
    void setUnLockMapAnimType(int type) { _unLockMapAnimType = type; }
    int getShootFeedBack() const { return _shootFeedBack; }
    void setShootFeedBack(int kind) { _shootFeedBack = kind; }
    int getRewardVideoType() const { return _rewardVideoType; }
    void setRewardVideoType(int type) { _rewardVideoType = type; }

    // The Java side has handled its launch ad: noted, and once the home
    // layer's opening is done the deferred step runs 0.1 s later.
    void onAdGameLaunchCallBack(const std::string& text);
    void onAdGameLaunchCallBackDelay(const std::string& text) {}
    // With a native ad loaded for "GameBackground", its screen opens 0.1 s later.
    void onEnterForegroundAds();
    void onEnterForegroundAdsDelay();
    // The count of shots, 0.1 s later, through playAddBubbleEffect.
    void onVideoFinishCallBack(const std::string& text, int count);
    // Adds the count of shots to the level at once (unannounced) and shows the
    // reward on the level scene ("AddBubbleEffect": "in", then "out" and
    // gone), taking every touch while it stands; its timeline callback
    // launches the balls. Without a level scene only the shots are added.
    void playAddBubbleEffect(const std::string& text, int count);
    // The reward screen's timeline callback: the five balls fly.
    void onAddBubbleEffectEnd(QCoreLayer* screen, int count);

    bool isZuvInterstitialAdWaitShow() const { return false; }
    void zuvInterstitialAdCallback(const std::string&) {}

    // The engine's device switches of the gyroscope, on its own Java support class.
    static void setGyroScopeEnabled(bool on);
    static void setGyroScopeInterval(float interval);

    ~VXPlantformController() override;

private:
    VXPlantformController() = default;
    // The last ball's arrival: the shots announced, the counter refreshed, the shooter refilled.
    static void onBallArrived(int count);

    int _hertPowerType = 0;
    bool _isGameLaunchCall = false;
    bool _isLaunchCallBlocked = false;
    bool _isLoadingAnimDone = false;
    int _fbGameOverCount = 0;
    int _unLockMapAnimType = 0;
    int _shootFeedBack = 2;
    int _rewardVideoType = 2;
};
