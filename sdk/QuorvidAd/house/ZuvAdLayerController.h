#pragma once
// Puts one house ad up as a full-screen interstitial: loads the ad's pack
// resources into the engine's caches, opens the interstitial 0.1 seconds
// after a switch, sends the impression and click reports, tells the opener
// (the house-ad adapter, else the SDK's delegate) of show, click, close and a
// failed show (an ad found not ready at the show too), and releases the
// resources at the close. Singleton, created
// on first use. Engine thread.
#include <string>

#include "engine/base/Ref.h"
#include "json11/json11.h"

class QuorvidAd;
namespace ad {
class AdAdapterQuorvid;
}

enum QuorvidAdType : int {
    QuorvidAdType_Interstitial = 0,
    QuorvidAdType_Icon = 1,
    QuorvidAdType_TableView = 2,
};

class ZuvAdLayerController : public engine::Ref {
public:
    static constexpr const char* kOpenKey = "openInterstitialAdLayer";
    static constexpr float kOpenDelaySec = 0.1f;

    static ZuvAdLayerController* getInstance();
    static void resetForTest();
    ~ZuvAdLayerController() override;

    // adapter may be none; it is retained until the next opener.
    void openInterstitialAdLayer(QuorvidAdType type, QuorvidAd* ad, int index, ad::AdAdapterQuorvid* adapter);
    void changeInterstitialAdIndexLayer(int index);
    void open();
    void cacheAdRes();
    void removeAdRes();
    void showInterstitial();
    void clickInterstitial();
    void closeInterstitial();
    void openCallbackAdLayer(const std::string& position);
    void openIconAdLayer();
    // Opens nothing for an index outside the placement's icon list.
    void openTableViewAdLayer(int listIndex);

    QuorvidAd* getQuorvidAd() const { return _quorvidAd; }
    int getCurAdIndex() const { return _curAdIndex; }
    QuorvidAdType getCurAdType() const { return _curAdType; }
    const json11::Json& getCurAdResData() const { return _curAdResData; }
    bool isZuvInterstitialAdLayerWaitShow() const { return _waitShow; }
    void setIsZuvInterstitialAdLayerWaitShow(bool wait) { _waitShow = wait; }

private:
    ZuvAdLayerController() = default;
    void setAdapter(ad::AdAdapterQuorvid* adapter);
    // The show of the current opener ends without a screen.
    void failShow(const std::string& reason);

    json11::Json _curAdResData;
    bool _waitShow = false;
    QuorvidAdType _curAdType = QuorvidAdType_Interstitial;
    // Placements belong to the house-ad controllers and live for the run.
    QuorvidAd* _quorvidAd = nullptr;
    ad::AdAdapterQuorvid* _curAdapter = nullptr;
    int _curAdIndex = 0;
};
