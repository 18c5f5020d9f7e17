// A placement's choice of the ad to show: a page of 4 pools (2 units each)
// and 8 bidders, every unit and bidder ready with its price; one decision
// builds the candidates, sorts them by price and takes the best ready one.
#include <benchmark/benchmark.h>

#include <string>

#include "AppSingletons.h"
#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "QuorvidAd/layer/AdBidderFactory.h"
#include "QuorvidAd/layer/AdPlatformUtils.h"
#include "QuorvidAd/layer/AdUnitReports.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "json11/json11.h"
#include "platform/HostJavaSide.h"

namespace {

// Builds the configuration in memory, so no file is read. The page's list names the 4 pools first
// and then the 8 bidders, 12 names that stand for 16 candidates, as a pool brings two units.
json11::Json pageOf4PoolsAnd8Bidders() {
    json11::Json::object pools, strategies, bidders;
    json11::Json::array names;
    for (int p = 0; p < 4; ++p) {
        const std::string pool = "pool" + std::to_string(p);
        json11::Json::object items, nodes;
        for (int u = 0; u < 2; ++u) {
            const std::string key = pool + "_unit" + std::to_string(u);
            items[key] = u + 1;
            nodes[key] = json11::Json::object{{"platform", u ? "facebook" : "admob"}};
        }
        pools[pool] = items;
        // The root must be a key of the strategy's nodes: pool0 starts at pool0_unit0. The nodes
        // give a platform and no following unit.
        strategies[pool] = json11::Json::object{{"root", pool + "_unit0"}, {"strategy", nodes}};
        names.push_back(pool);
    }
    for (int b = 0; b < 8; ++b) {
        // The page lists the key, such as bidder3, while the benchmark fetches the bidder by the
        // value, bid3. Both spellings have to stay in step with the code below.
        bidders["bidder" + std::to_string(b)] = "bid" + std::to_string(b);
        names.push_back("bidder" + std::to_string(b));
    }
    const json11::Json::object empty{{"pools", json11::Json::object{}},
                                     {"pools_load_strategy", json11::Json::object{}},
                                     {"pages", json11::Json::object{}}};
    json11::Json::object pages{
        {"I-LevelFinish", json11::Json::object{{"ctrl", json11::Json::object{}}, {"pools", names}}}};
    return json11::Json::object{
        {"platform_ids", json11::Json::array{}},
        {"global", json11::Json::object{{"showGap", 0}, {"bci", 50}}},
        {"banners", empty},
        {"interstitials",
         json11::Json::object{
             {"pools", pools}, {"pools_load_strategy", strategies}, {"bidders", bidders}, {"pages", pages}}},
        {"videos", empty}};
}

// Sets up in order: clean singletons, the Java methods, the clock and the unit prices, then the
// configuration, and last the loaded states and bids. The timed loop covers the choice alone.
void BM_ChooseTheAdOfAPageWith4PoolsAnd8Bidders(benchmark::State& state) {
    resetAppSingletons();
    platform::HostJavaSide::resetForTest();
    for (const char* method : {"init", "preload", "show", "bidQueryPrice", "bidNotifyWin", "bidNotifyLoss"})
        platform::HostJavaSide::getInstance().addMethod(ad::AdPlatformUtils::kClassPath, method);
    engine::Clock::getInstance().setUnixTimeForTest(1798452000.0);
    // Prices a unit by the length of its key: pool0_unit0 has 11 characters, 11 % 7 is 4, so 4.5.
    // The eight unit keys are equally long and so get equal prices.
    ad::AdUnitReports::get().ecpmForAdKey = [](const std::string& key) {
        return static_cast<float>(key.size() % 7) + 0.5f;
    };
    if (!ad::AdUtils::shared()->applyAdConfig(pageOf4PoolsAnd8Bidders()))
        state.SkipWithError("configuration refused");
    ad::AdPage* page = ad::AdUtils::shared()->getInterstitial()->getPage("I-LevelFinish");
    // No real SDK answers here, so the loaded callback is called by hand for both units of the
    // four pools.
    for (int p = 0; p < 4; ++p)
        for (int u = 0; u < 2; ++u)
            ad::AdAdapterFactory::getInstance()
                ->getAdapter("pool" + std::to_string(p) + "_unit" + std::to_string(u))
                ->sdkCallbackOnAdLoaded();
    for (int b = 0; b < 8; ++b) {
        ad::AdBidder* bidder = ad::AdBidderFactory::getInstance()->getBidder("bid" + std::to_string(b));
        bidder->adapter->sdkCallbackOnAdLoaded();
        bidder->bidState = ad::AdBidState_Loaded;
        // Multiplying by 5 modulo 8 gives distinct prices out of order: 0.25, 5.25, 2.25, 7.25,
        // 4.25, 1.25, 6.25, 3.25. Bidder 3 has the highest, above the units' 4.5.
        bidder->price = static_cast<float>((b * 5) % 8) + 0.25f;
    }
    size_t candidates = page->_sortBiddableByPrice().size();
    // 4 pools of 2 units plus 8 bidders make 16; a change to the configuration's sizes must change
    // this number too.
    if (candidates != 16) state.SkipWithError("not every unit and bidder is a candidate");
    for (auto _ : state) {
        ad::AdBiddable best = page->_getMaxPriceBiddable();
        benchmark::DoNotOptimize(best.adapter);
    }
    engine::Director::resetForTest();
    resetAppSingletons();
    platform::HostJavaSide::resetForTest();
}
BENCHMARK(BM_ChooseTheAdOfAPageWith4PoolsAnd8Bidders);

}  // namespace
