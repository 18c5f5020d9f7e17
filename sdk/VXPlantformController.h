#pragma once
// The game-side end of the Java bridge: values the game and the Java side set
// for each other, and what the game does on the Java side's return-to-app and
// video-finished calls. Created on first use, kept for the process.
#include <string>

class VXPlantformController {
public:
    static constexpr const char* kBackgroundAdPosition = "GameBackground";
    static constexpr const char* kLoadingBackAdsNative =
        "Java_org_utils_lib_NativeUtils_nativeOnLoadingBackAds";
    static constexpr const char* kAddBubbleEffectFile = "AddBubbleEffect";
    static constexpr int kEffectZOrder = 10002;

    static VXPlantformController* getInstance();
    static void resetForTest();
    // The Java side's return-to-app native (kLoadingBackAdsNative) reaches
    // onEnterForegroundAds. Called once at launch.
    static void registerNatives();

    // Set by the title layer when its opening timeline has finished.
    void setIsLoadingAnimDone(bool done) { _isLoadingAnimDone = done; }
    bool isLoadingAnimDone() const { return _isLoadingAnimDone; }

    // With a native ad loaded for "GameBackground", its card opens 0.1 s later.
    void onEnterForegroundAds();
    void onEnterForegroundAdsDelay();
    // The add-shots effect of n shots, 0.1 s later.
    void onVideoFinishCallBack(const std::string& text, int n);
    // Shows "+n" on the level scene ("AddBubbleEffect", timeline "in", taking
    // every touch until it leaves at the end of "in") and adds n shots to the
    // level at once. Without a level scene only the shots are added.
    void playAddBubbleEffect(const std::string& text, int n);

private:
    bool _isLoadingAnimDone = false;
};
