#pragma once
// The rewarded-video pages of the ad configuration: is a page's video
// ready, preload it, show it with a reward callback and a close callback. A
// show's reward callback runs at most once, however often its reward is
// reported, and never without a report; its close callback runs once when
// the video closes, its reward is cancelled or nothing could show (a show
// that failed: no delegate close, no click counted). The
// manager is the show listener of all its pages. Made and held by the ad
// manager; engine thread only.
#include <functional>
#include <string>

#include "QuorvidAd/AdFullScreenPages.h"
#include "QuorvidAd/layer/AdListeners.h"
#include "engine/base/Ref.h"
#include "engine/base/RefVector.h"
#include "engine/base/WeakRef.h"
#include "json11/json11.h"

namespace ad {

class AdUtilsVideo : public AdVideoShowListener, public AdFullScreenPages, public engine::Ref {
public:
    // Autoreleased, with no pages.
    static AdUtilsVideo* create();
    ~AdUtilsVideo() override;

    // Reads the "videos" section in place of what an earlier read made; preloads nothing.
    void init(const json11::Json& section);
    // False for a name no page bears.
    bool hasVideo(const std::string& page);
    // onLoaded runs after each ad of the page that loads; nothing for a name no page bears.
    void preload(const std::string& page, const std::function<void()>& onLoaded);
    void preloadAllPages();
    // Refused (no callback runs) while a video of this manager is on screen.
    // Nothing ready, conditions unmet or no page of the name: onClose runs before this returns.
    void showVideo(const std::string& page, const std::function<void()>& onReward,
                   const std::function<void()>& onClose);
    bool isShowing() const { return _showing; }

    void onVideoAdShown(AdAdapter* adapter) override;
    void onVideoAdRewardGot(AdAdapter* adapter) override;
    void onVideoAdRewardCanceled(AdAdapter* adapter) override;
    void onVideoAdClosed(AdAdapter* adapter) override;
    void onVideoAdClicked(AdAdapter* adapter) override;

private:
    // The ad manager owns its one instance outright, outside the autorelease pool.
    friend class AdUtils;
    AdUtilsVideo();
    void clearShowing();
    // The show's close callback, once.
    void runClose();
    // The show ends with nothing on screen: the close callback only, no
    // delegate close and no click judged.
    void endUnshown(const std::string& reason);

    std::function<void()> _rewardCallback;  // cleared once run: one reward a show
    std::function<void()> _closeCallback;   // cleared once run
    bool _showing = false;
};

}  // namespace ad
