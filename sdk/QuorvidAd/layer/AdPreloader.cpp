/*
 * A walk alternates between two partners: the strategy names the current entry, and that entry's
 * adapter answers through the listener methods. Each answer moves the strategy on and re-enters
 * _preloadCurrentAd, until the strategy stops running and _finish hands over the adapters
 * collected so far.
 */
#include "QuorvidAd/layer/AdPreloader.h"

#include <new>

#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/Log.h"

namespace ad {

AdPreloader* AdPreloader::create(PreloadStrategy* strategy) {
    AdPreloader* preloader = new (std::nothrow) AdPreloader();
    if (!preloader) return nullptr;
    return engine::finishCreate(preloader, preloader->init(strategy));
}

AdPreloader::~AdPreloader() {
    // Adapters were handed this object as their listener in preload, so it has to be withdrawn
    // before the memory goes.
    if (AdAdapterFactory* factory = AdAdapterFactory::getInstanceIfCreated())
        factory->forgetListener(static_cast<AdPreloadListener*>(this));
    if (_strategy) _strategy->release();
}

bool AdPreloader::init(PreloadStrategy* strategy) {
    _onFinish = nullptr;
    _onOneLoaded = nullptr;
    _busy = false;
    // Retain comes before release: if the same strategy is passed again, releasing first could
    // free it.
    if (strategy) strategy->retain();
    if (_strategy) _strategy->release();
    _strategy = strategy;
    return true;
}

void AdPreloader::start(const FinishCallback& onFinish, const OneLoadedCallback& onOneLoaded) {
    _onOneLoaded = onOneLoaded;
    if (_busy) {
        QuorvidTool::AdLog("AdPreloader::start while a walk runs: it goes on");
        return;
    }
    // Set before the first step, because a walk whose entries answer at once reaches _finish,
    // which clears the flag, inside this call.
    _busy = true;
    _onFinish = onFinish;
    _loadedAdapters.clear();
    if (_strategy) _strategy->start();
    _preloadCurrentAd();
}

void AdPreloader::_preloadCurrentAd() {
    // Each entry is visited at most once a walk, so these steps end: at most
    // one pass per entry, those answered at once nesting on this stack.
    if (!_strategy || !_strategy->isRunning()) {
        _finish();
        return;
    }
    AdAdapter* adapter = AdAdapterFactory::getInstance()->getAdapter(_strategy->getCurrentAdKey());
    if (!adapter) {
        engine::log("preloader: no adapter for strategy entry \"%s\", counted as a failed load",
                    _strategy->getCurrentAdKey().c_str());
        _strategy->onAdPreloadFailed(_strategy->getCurrentAdKey());
        _preloadCurrentAd();
        return;
    }
    // Tested before isReady, so an adapter that may not load counts as failed even if it holds a
    // ready ad.
    if (!adapter->isCanLoad()) {
        onLoadFail(adapter);
    } else if (adapter->isReady()) {
        onLoadSuccess(adapter);
    } else {
        adapter->preload(this);
    }
}

void AdPreloader::onLoadSuccess(AdAdapter* adapter) {
    if (_onOneLoaded) _onOneLoaded();
    // Stored before the strategy moves on, since the step below may end the walk and report the
    // list.
    _loadedAdapters.pushBack(adapter);
    if (!_strategy) return;
    _strategy->onAdPreloadSuccess(adapter ? adapter->getAdKey() : std::string());
    _preloadCurrentAd();
}

void AdPreloader::onLoadFail(AdAdapter* adapter) {
    if (!_strategy) return;
    _strategy->onAdPreloadFailed(adapter ? adapter->getAdKey() : std::string());
    _preloadCurrentAd();
}

void AdPreloader::_finish() {
    // Cleared before the callback; otherwise a start() made from inside it would be turned away as
    // busy.
    _busy = false;
    if (_onFinish) {
        // A copy: the callback may start the next walk, which empties the list.
        FinishCallback onFinish = _onFinish;
        onFinish(_loadedAdapters);
    }
}

}  // namespace ad
