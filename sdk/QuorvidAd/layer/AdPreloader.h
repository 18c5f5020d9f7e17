#pragma once
// Walks a pool's preload strategy: asks each entry's adapter to load, waits
// for its answer as the adapter's preload listener, keeps the adapters that
// loaded and reports the list when the walk ends. One walk at a time; an
// answer that comes after its time-out still reaches the preloader and, once
// the walk has ended, reports the longer list again. Engine thread only.
#include <functional>

#include "QuorvidAd/layer/AdAdapter.h"
#include "QuorvidAd/layer/PreloadStrategy.h"
#include "engine/base/RefVector.h"

namespace ad {

class AdPreloader : public AdPreloadListener, public engine::Ref {
public:
    using FinishCallback = std::function<void(engine::RefVector<AdAdapter>& loaded)>;
    using OneLoadedCallback = std::function<void()>;

    static AdPreloader* create(PreloadStrategy* strategy);
    ~AdPreloader() override;
    bool init(PreloadStrategy* strategy);

    // onOneLoaded always replaces the stored one; while a walk runs nothing else
    // happens (its first onFinish stays). Otherwise the list is emptied and a walk starts.
    void start(const FinishCallback& onFinish, const OneLoadedCallback& onOneLoaded);

    void onLoadSuccess(AdAdapter* adapter) override;
    void onLoadDelay(AdAdapter*) override {}
    void onLoadTimeout(AdAdapter* adapter) override { onLoadFail(adapter); }
    void onLoadFail(AdAdapter* adapter) override;

    bool isBusy() const { return _busy; }
    const engine::RefVector<AdAdapter>& getLoadedAdapters() const { return _loadedAdapters; }
    PreloadStrategy* getStrategy() const { return _strategy; }

private:
    AdPreloader() = default;
    void _preloadCurrentAd();
    void _finish();

    PreloadStrategy* _strategy = nullptr;
    engine::RefVector<AdAdapter> _loadedAdapters;
    FinishCallback _onFinish;
    OneLoadedCallback _onOneLoaded;
    bool _busy = false;
};

}  // namespace ad
