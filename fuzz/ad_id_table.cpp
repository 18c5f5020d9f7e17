// The ad-id table from an arbitrary ad configuration: every record stands
// under its own key, and every query answers without overflow.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzScratch.h"
#include "engine/base/Ref.h"
#include "engine/base/UserDefault.h"
#include "json11/json11.h"
#include "sdk/QuorvidAd/worth/AdWorthDataUtils.h"
#include "sdk/QuorvidAd/worth/AdWorthStatistic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static's initializer runs once per process, on the first input, so the store path is set
    // before either statistics singleton is first requested here.
    static const bool kStore = [] {
        engine::UserDefault::setFilePath(fuzz_scratch::folder("ad_id_table") + "UserDefault.xml");
        return true;
    }();
    (void)kStore;
    std::string error;
    const json11::Json document =
        json11::Json::parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!error.empty()) return 0;
    ad::AdWorthStatistic* statistics = ad::AdWorthStatistic::getInstance();
    statistics->init();
    // For valid JSON that is not an object, such as 7 or [1], object_items() gives an empty map,
    // so the steps below also run on an empty configuration.
    statistics->initWithAdJson(document.object_items());
    for (const auto& [key, info] : statistics->table()) {
        if (info.sdkId != key) __builtin_trap();
        ad::AdWorthDataUtils::getInstance()->addUserTotalAdWorthForAdType(key, 1.5f);
        (void)statistics->adInterstitialAdWorthLevel(key);
    }
    (void)statistics->statisticMap();
    for (ad::AdWorthLevel level : {ad::AdWorthLevel_Low, ad::AdWorthLevel_Middle, ad::AdWorthLevel_High})
        (void)statistics->adInterstitialShowNum(level);
    (void)statistics->adShow_Max(ad::AdShowType_Interstitial, "admob");
    // Both singletons are reset so that the next input builds its table and totals anew. The pool
    // is then cleared by hand because no frame loop runs here to do it.
    ad::AdWorthStatistic::resetForTest();
    ad::AdWorthDataUtils::resetForTest();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
