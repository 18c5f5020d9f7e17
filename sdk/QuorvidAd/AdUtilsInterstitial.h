#pragma once
// The interstitial pages of the ad configuration and the one way the game
// asks for an interstitial: is a page ready, preload it, show it. One
// interstitial at a time; the manager is the show listener of all its pages
// and turns their events into the caller's callbacks (each at most once a
// show), the SDK's counters, the delegate's open and close calls and a fresh
// preload of the page. Made and held by the ad manager; engine thread only.
#include <functional>
#include <map>
#include <string>

#include "QuorvidAd/AdFullScreenPages.h"
#include "QuorvidAd/layer/AdListeners.h"
#include "engine/base/Ref.h"
#include "engine/base/RefVector.h"
#include "engine/base/WeakRef.h"
#include "json11/json11.h"

namespace ad {

class AdUtilsInterstitial : public AdIntersitialShowListener, public AdFullScreenPages, public engine::Ref {
public:
    // Autoreleased, with no pages.
    static AdUtilsInterstitial* create();
    ~AdUtilsInterstitial() override;

    // Reads the "interstitials" section in place of what an earlier read made, then preloads every page.
    void init(const json11::Json& section);
    // False for a disabled page and for a name no page bears.
    bool isReady(const std::string& page);
    // Nothing for a disabled page, while an interstitial is on screen, or for a name no page bears.
    void preload(const std::string& page);
    // Refused (no callback runs) for a disabled page or while an interstitial
    // is on screen. Otherwise onShown runs with the ad id when the ad opens,
    // and onClose once when it closes or cannot show (before this returns
    // when nothing is ready, the conditions fail or no page bears the name).
    void show(const std::string& page, const std::function<void()>& onClose,
              const std::function<void(std::string)>& onShown);
    void preloadAllPages();
    // For the rest of the run.
    void disableAdPage(const std::string& page);
    bool _isAdPageDisabled(const std::string& page) const;
    bool isShowing() const { return _showing; }

    void onIntersitialAdShown(AdAdapter* adapter) override;
    void onIntersitialAdShowFailed(std::string error) override;
    void onIntersitialAdClosed(AdAdapter* adapter) override;
    void onIntersitialAdClicked(AdAdapter* adapter) override;

private:
    // The ad manager owns its one instance outright, outside the autorelease pool.
    friend class AdUtils;
    AdUtilsInterstitial();
    void endShow();

    std::function<void()> _closeCallback;
    std::function<void(std::string)> _shownCallback;
    std::map<std::string, bool> _disabledPages;
    bool _showing = false;
};

}  // namespace ad
