#pragma once
// Whether the interstitial of a return to the app may show: not after the
// app left for an SDK screen, not while a house interstitial is up. Created
// on first use.
namespace ad {

class AdConditionGameResume {
public:
    static AdConditionGameResume* shared();
    static void resetForTest();

    // The Java side is about to cover the app with an SDK screen: the next return shows no resume ad.
    void resumeBySdk() { _resumeAdAllowed = false; }
    // Every return ends here: the return after next may show again.
    void onResume() { _resumeAdAllowed = true; }
    void setOnPauseState(bool seen) { _pauseSeen = seen; }
    bool getOnPauseState() const { return _pauseSeen; }
    bool isResumeCanShow() const { return _resumeAdAllowed && !houseAdShowing; }

    // Set by the house-ad adapter when it opens, cleared by the managers at every close.
    bool houseAdShowing = false;

private:
    bool _resumeAdAllowed = true;
    bool _pauseSeen = false;
};

}  // namespace ad
