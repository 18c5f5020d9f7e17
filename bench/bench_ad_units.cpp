// The ad unit layer's two hot steps: one walk of a 20-unit preload strategy
// whose units are all loaded (each passes at once, so the walk runs on one
// call stack), and one auction of 8 bidders (queries sent, prices taken, the
// highest told it won and the rest they lost, the winner shown).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AppSingletons.h"
#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "QuorvidAd/layer/AdBidderFactory.h"
#include "QuorvidAd/layer/AdPlatformUtils.h"
#include "QuorvidAd/layer/AdPreloader.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "json11/json11.h"
#include "platform/HostJavaSide.h"

namespace {

// Shared set-up of both benchmarks, called after the singletons are reset. The Java side is reset
// first, since a reset after the loop would come after the methods were added.
void scriptJavaAdLayer() {
    platform::HostJavaSide::resetForTest();
    for (const char* method : {"init", "preload", "show", "bidQueryPrice", "bidNotifyWin", "bidNotifyLoss"})
        platform::HostJavaSide::getInstance().addMethod(ad::AdPlatformUtils::kClassPath, method);
    engine::Clock::getInstance().setUnixTimeForTest(1798452000.0);
}

void BM_PreloadWalkOf20Units(benchmark::State& state) {
    resetAppSingletons();
    scriptJavaAdLayer();
    json11::Json::object entries;
    for (int i = 0; i < 20; ++i) {
        json11::Json::object entry{{"platform", i % 2 ? "admob" : "unity"}};
        // Links the units into a chain, u0 to u1 and on to u19. The last has no successor, which
        // ends the walk.
        if (i < 19) {
            entry["suc"] = 1;
            entry["suc_next"] = "u" + std::to_string(i + 1);
        }
        entries["u" + std::to_string(i)] = entry;
    }
    ad::PreloadStrategy* strategy = ad::PreloadStrategy::create();
    strategy->init(json11::Json::object{{"root", "u0"}, {"strategy", entries}});
    // The adapters have to exist before the next loop looks them up by key and reports them
    // loaded.
    ad::AdAdapterFactory::getInstance()->createAllAdaptersFromStrategy(strategy, ad::AdShowType_Interstitial);
    for (int i = 0; i < 20; ++i)
        ad::AdAdapterFactory::getInstance()->getAdapter("u" + std::to_string(i))->sdkCallbackOnAdLoaded();
    ad::AdPreloader* preloader = ad::AdPreloader::create(strategy);
    // Holds the preloader through all the iterations; the release after the loop pairs with it.
    preloader->retain();
    size_t loaded = 0;
    for (auto _ : state) {
        // The callback writes to a local by reference, and the count is read as soon as start
        // returns. That works because loaded units let the walk finish inside the call.
        preloader->start([&](engine::RefVector<ad::AdAdapter>& list) { loaded = list.size(); }, nullptr);
        benchmark::DoNotOptimize(loaded);
    }
    if (loaded != 20) state.SkipWithError("the walk did not load all 20 units");
    preloader->release();
    resetAppSingletons();
    platform::HostJavaSide::resetForTest();
}
BENCHMARK(BM_PreloadWalkOf20Units);

void BM_AuctionOf8Bidders(benchmark::State& state) {
    resetAppSingletons();
    scriptJavaAdLayer();
    std::vector<ad::AdBidder*> bidders;
    // Creates the bidders once, outside the timing, with platforms alternating from facebook; the
    // same eight are auctioned again in each iteration.
    for (int i = 0; i < 8; ++i)
        bidders.push_back(ad::AdBidderFactory::getInstance()->getOrCreateAdapter(
            ad::AdShowType_Interstitial, i % 2 ? "criteo" : "facebook", "bid" + std::to_string(i)));
    int answered = 0;
    const std::function<void()> onPrice = [&answered] { ++answered; };
    for (auto _ : state) {
        // Drops the calls recorded in the previous iteration, so the record does not grow with the
        // iteration count.
        platform::HostJavaSide::getInstance().clearCalls();
        for (ad::AdBidder* bidder : bidders) bidder->requestPrice(onPrice);
        // Answers the queries by hand, with prices in scrambled order: bid0 gets 0.25, bid1 5.25,
        // bid2 2.25 and bid3 7.25, the highest of the eight.
        for (size_t i = 0; i < bidders.size(); ++i)
            bidders[i]->nativeCallbackOnPriceReady(static_cast<float>((i * 5) % 8) + 0.25f);
        ad::AdBidder* winner = nullptr;
        // Bidders without a ready price are passed over. The comparison is strict, so on equal
        // prices the earlier bidder would stay the winner.
        for (ad::AdBidder* bidder : bidders)
            if (bidder->bidState == ad::AdBidState_PriceReady && (!winner || bidder->price > winner->price))
                winner = bidder;
        for (ad::AdBidder* bidder : bidders) bidder == winner ? bidder->notifyWin() : bidder->notifyLoss();
        winner->onIntersitialAdShown(winner->adapter);
        benchmark::DoNotOptimize(winner);
    }
    // The counter runs over the whole benchmark, eight answers an iteration: 1,000 iterations must
    // give 8,000. A callback that is lost or runs twice shows up here.
    if (answered != static_cast<int>(8 * state.iterations())) state.SkipWithError("a bidder did not answer");
    engine::Director::resetForTest();
    resetAppSingletons();
    platform::HostJavaSide::resetForTest();
}
BENCHMARK(BM_AuctionOf8Bidders);

}  // namespace
