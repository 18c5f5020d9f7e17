/*
 * Carries one house ad from its resource record to a closed screen. An opener sets the ad type,
 * placement and adapter, then changeInterstitialAdIndexLayer swaps the resource record and
 * schedules open, which loads the resources and asks the screen class to show itself. The screen
 * calls back for show, click and close, and the close frees the resources. A touch in the icon
 * strip enters at changeInterstitialAdIndexLayer again, keeping placement and adapter. The current
 * index and record are shared by these steps, so a switch must free the old record before it
 * stores the new one.
 */
#include "QuorvidAd/house/ZuvAdLayerController.h"

#include <algorithm>

#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/house/QuorvidAd.h"
#include "QuorvidAd/house/QuorvidAdController.h"
#include "QuorvidAd/house/QuorvidIconAdController.h"
#include "QuorvidAd/house/QuorvidInterstitialAd.h"
#include "QuorvidAd/house/QuorvidTableViewAdController.h"
#include "QuorvidAd/house/ZuvInterstitialAdLayer.h"
#include "QuorvidAd/layer/AdAdapterQuorvid.h"
#include "QuorvidAd/layer/AdConditionGameResume.h"
#include "QuorvidDelegate.h"
#include "QuorvidSdk.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "analytics/ZuvGoogleAnalytics.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"

namespace {

ZuvAdLayerController*& instanceSlot() {
    static ZuvAdLayerController* instance = nullptr;
    return instance;
}

// Runs f on each text of element index of the resource record, when that element is an array.
template <class F>
void eachName(const json11::Json& data, size_t index, F f) {
    // A record too short for the index gives a null element, so that kind of resource is skipped.
    const json11::Json& part = data[index];
    if (!part.is_array()) return;
    for (const json11::Json& item : part.array_items())
        if (item.is_string()) f(item.string_value());
}

// Turns "packs/a" into "packs/a/" and leaves an empty path or one that ends in a slash as it is.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

}  // namespace

ZuvAdLayerController* ZuvAdLayerController::getInstance() {
    ZuvAdLayerController*& slot = instanceSlot();
    if (!slot) {
        slot = new ZuvAdLayerController();
        REGISTER_SINGLETON_RESET(ZuvAdLayerController);
    }
    return slot;
}

void ZuvAdLayerController::resetForTest() {
    ZuvAdLayerController*& slot = instanceSlot();
    if (slot) slot->release();
    slot = nullptr;
}

ZuvAdLayerController::~ZuvAdLayerController() {
    // Asks for a director only if one exists, so that teardown creates none; a pending open is
    // dropped with the object it would use.
    if (engine::Director* director = engine::Director::getInstanceIfCreated())
        director->getScheduler()->unscheduleAllForTarget(this);
    engine::safeRelease(_curAdapter);
}

void ZuvAdLayerController::setAdapter(ad::AdAdapterQuorvid* adapter) {
    // The new adapter is retained before the old one is released, so passing the same adapter
    // again cannot drop its last reference.
    if (adapter) adapter->retain();
    engine::safeRelease(_curAdapter);
    _curAdapter = adapter;
}

void ZuvAdLayerController::openInterstitialAdLayer(QuorvidAdType type, QuorvidAd* quorvidAd, int index,
                                                   ad::AdAdapterQuorvid* adapter) {
    _curAdType = type;
    _quorvidAd = quorvidAd;
    setAdapter(adapter);
    changeInterstitialAdIndexLayer(index);
}

void ZuvAdLayerController::changeInterstitialAdIndexLayer(int index) {
    _curAdIndex = index;
    // removeAdRes works from the stored record, so it has to run before the next line overwrites
    // it.
    if (!_curAdResData.is_null()) removeAdRes();
    _curAdResData = _quorvidAd ? _quorvidAd->getAdResData(index) : json11::Json();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (_curAdResData.is_null()) {
        // An open still pending would find no resources.
        scheduler->unschedule(kOpenKey, this);
        // A screen still up ends the show with its close; with none up the
        // opener hears now that nothing comes.
        if (!ZuvInterstitialAdLayer::getInstance())
            failShow("house interstitial " + std::to_string(index) + " is not ready");
        return;
    }
    // Showing takes down the current screen, and a switch can come from a touch inside that
    // screen, so the work waits for a later tick. open reads the fields when it runs, so it shows
    // the index set last.
    scheduler->schedule(
        [](float) {
            ZuvAdLayerController* controller = ZuvAdLayerController::getInstance();
            engine::Director::getInstance()->getScheduler()->unschedule(kOpenKey, controller);
            controller->open();
        },
        this, 0.f, 0u, kOpenDelaySec, false, kOpenKey);
}

void ZuvAdLayerController::open() {
    // The screen is read from files by Show, so the pack's folder and images have to be in place
    // first.
    cacheAdRes();
    // Read before Show, which empties the slot of the old screen even when it then fails.
    const bool replacing = ZuvInterstitialAdLayer::getInstance() != nullptr;
    if (ZuvInterstitialAdLayer::Show()) {
        if (_quorvidAd)
            zuvAnalytics::ZuvGoogleAnalytics::getInstance()->onInternalAdInterstitialShow(
                _quorvidAd->getAdPlacementId(), _quorvidAd->getAdPlacementIdByMapIndex(_curAdIndex),
                _curAdIndex);
        return;
    }
    engine::log("house interstitial %d could not be shown", _curAdIndex);
    // The screen a switch took down was shown: its show ends as a close.
    if (replacing) {
        closeInterstitial();
        return;
    }
    failShow("house interstitial could not be shown");
}

void ZuvAdLayerController::failShow(const std::string& reason) {
    // The opener hears of the failure: the page is not left waiting for a
    // close that never comes, and resume ads are not kept blocked.
    if (_curAdapter) _curAdapter->sdkCallbackOnAdShowFailed(reason);
}

// The record holds the pack folder in slot 0, sprite frame files in 1, images in 2, sounds in 3
// and images to reload in 4. The folder goes in first so that the names after it can be found
// there.
void ZuvAdLayerController::cacheAdRes() {
    const json11::Json& data = _curAdResData;
    if (data[0].is_string()) {
        engine::FileUtils::getInstance()->addSearchPath(data[0].string_value(), true);
        QuorvidTool::AdLog("ZuvAdLayerController_addSearchPath:%s", data[0].string_value().c_str());
    }
    eachName(data, 1, [](const std::string& name) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name);
        QuorvidTool::AdLog("ZuvAdLayerController_addSpriteFramesWithFile:%s", name.c_str());
    });
    eachName(data, 2, [](const std::string& name) {
        engine::TextureCache::getInstance()->addImage(name);
        QuorvidTool::AdLog("ZuvAdLayerController_addImage:%s", name.c_str());
    });
    eachName(data, 3, [](const std::string& name) {
        engine::AudioEngine::preload(name);
        QuorvidTool::AdLog("ZuvAdLayerController_preloadEffect:%s", name.c_str());
    });
    eachName(data, 4, [](const std::string& name) {
        // A picture cached under that name before is read again from its file.
        engine::TextureCache* textures = engine::TextureCache::getInstance();
        textures->removeTextureForKey(name);
        textures->addImage(name);
        QuorvidTool::AdLog("ZuvAdLayerController_reloadTexture:%s", name.c_str());
    });
}

// Undoes cacheAdRes slot by slot and leaves a null record, so a second call finds nothing to
// remove.
void ZuvAdLayerController::removeAdRes() {
    const json11::Json data = _curAdResData;
    eachName(data, 1, [](const std::string& name) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(name);
        QuorvidTool::AdLog("ZuvAdLayerController_removeSpriteFramesFromFile:%s", name.c_str());
    });
    eachName(data, 2,
             [](const std::string& name) { engine::TextureCache::getInstance()->removeTextureForKey(name); });
    eachName(data, 3, [](const std::string& name) {
        engine::AudioEngine::uncache(name);
        QuorvidTool::AdLog("ZuvAdLayerController_unloadEffect:%s", name.c_str());
    });
    eachName(data, 4, [](const std::string& name) {
        engine::TextureCache::getInstance()->removeTextureForKey(name);
        QuorvidTool::AdLog("ZuvAdLayerController_removeTextureForKey:%s", name.c_str());
    });
    if (data[0].is_string()) {
        // Only the search path that is the pack folder goes, compared whole:
        // another path that merely contains its text stays.
        engine::FileUtils* files = engine::FileUtils::getInstance();
        std::vector<std::string> paths = files->getSearchPaths();
        const std::string folder = withSlash(data[0].string_value());
        // "packs/a" is looked up as "packs/a/", so "packs/ab/" and "packs/a/img/" stay in the
        // list.
        const auto it = std::find(paths.begin(), paths.end(), folder);
        if (it != paths.end()) {
            QuorvidTool::AdLog("ZuvAdLayerController_removeSearchPaths:%s", it->c_str());
            paths.erase(it);
        }
        files->setSearchPaths(paths);
    }
    _curAdResData = json11::Json();
}

// Called by the screen at the end of its build, before it joins the scene, so each switch to
// another ad counts as a new show for the placement and the opener.
void ZuvAdLayerController::showInterstitial() {
    if (_quorvidAd) _quorvidAd->showAd(_curAdIndex);
    if (_curAdapter) {
        _curAdapter->sdkCallbackOnAdShow();
    } else {
        ad::AdConditionGameResume::shared()->houseAdShowing = true;
        if (QuorvidDelegate* delegate = QuorvidSdk::getInstance()->getQuorvidDelegate())
            delegate->quorvidInterstitialAdOpen();
    }
    ad::AdUtils::shared()->getBanner()->visibleHide();
}

void ZuvAdLayerController::clickInterstitial() {
    if (_quorvidAd) _quorvidAd->clickAd(_curAdIndex);
    if (_curAdapter) _curAdapter->sdkCallbackOnAdClicked();
}

void ZuvAdLayerController::closeInterstitial() {
    if (_quorvidAd) _quorvidAd->closeAd();
    if (_curAdapter) {
        // The listener may drop the last other reference to the adapter.
        ad::AdAdapterQuorvid* adapter = _curAdapter;
        // The local pointer pairs this retain with its release even if the callback puts another
        // adapter in the field.
        adapter->retain();
        adapter->sdkCallbackOnAdClosed();
        adapter->release();
    } else {
        ad::AdConditionGameResume::shared()->houseAdShowing = false;
        if (QuorvidDelegate* delegate = QuorvidSdk::getInstance()->getQuorvidDelegate())
            delegate->quorvidInterstitialAdClose();
    }
    removeAdRes();
    ad::AdUtils::shared()->getBanner()->visibleShow();
}

void ZuvAdLayerController::openCallbackAdLayer(const std::string& position) {
    QuorvidInterstitialAd* ad = QuorvidAdController::getInstance()->getQuorvidInterstitialAd(position);
    // getValidAdResData also moves the show index, so it has to run before the index is read: at 1
    // with ad 1 not ready and ad 2 ready, ad 2 opens.
    if (!ad || ad->getValidAdResData().is_null()) return;
    openInterstitialAdLayer(QuorvidAdType_Interstitial, ad, ad->getCurShowAdIndex(), nullptr);
}

// No adapter is passed, so show and close go to the delegate. A missing placement ends at the null
// record without an open.
void ZuvAdLayerController::openIconAdLayer() {
    QuorvidIconAdController* icons = QuorvidIconAdController::getInstance();
    openInterstitialAdLayer(QuorvidAdType_Icon, icons->getQuorvidAd(), icons->getCurShowAdIndex(), nullptr);
}

void ZuvAdLayerController::openTableViewAdLayer(int listIndex) {
    QuorvidAd* placement = QuorvidTableViewAdController::getInstance()->getQuorvid();
    if (!placement) return;
    const std::vector<IconCcbiPathData> icons = placement->getIconCcbiPathArray();
    // The list position is turned into an ad index: with icons for ads 0, 2 and 3, position 1
    // opens ad 2.
    if (listIndex < 0 || static_cast<size_t>(listIndex) >= icons.size()) return;
    openInterstitialAdLayer(QuorvidAdType_TableView, placement, icons[static_cast<size_t>(listIndex)].adIndex,
                            nullptr);
}
