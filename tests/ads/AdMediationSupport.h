#pragma once
// The ad layer above its units under test: the configuration applied as the
// SDK's start applies it, a recording delegate, eCPMs by key, and units
// loaded, shown, rewarded and closed by the Java ad helper's natives.
#include <map>
#include <string>
#include <vector>

#include "AdTestSupport.h"
#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "QuorvidAd/layer/AdBidderFactory.h"
#include "QuorvidAd/layer/AdUnitReports.h"
#include "QuorvidDelegate.h"
#include "QuorvidFile.h"
#include "engine/platform/FileUtils.h"

class RecordingDelegate : public QuorvidDelegate {
public:
    void quorvidInterstitialAdOpen() override { ++opens; }
    void quorvidInterstitialAdClose() override { ++closes; }
    int opens = 0;
    int closes = 0;
};

class AdMediationFixture : public AdTestFixture {
protected:
    void SetUp() override {
        AdTestFixture::SetUp();
        for (const char* method : {"initPlatformAdpters", "isReady"})
            java().addMethod(ad::AdPlatformUtils::kClassPath, method);
        // The SDK's start reads the packaged sample configuration.
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(TEST_BUILD_DIR "/data");
        QuorvidSdk::getInstance()->init(&_delegate, 0, 0);
        ad::AdUnitReports::get().ecpmForAdKey = [this](const std::string& key) {
            const auto it = _ecpm.find(key);
            return it == _ecpm.end() ? 0.f : it->second;
        };
        java().clearCalls();
    }

    static ad::AdUtils* root() { return ad::AdUtils::shared(); }
    static ad::AdUtilsInterstitial* interstitials() { return root()->getInterstitial(); }
    static ad::AdUtilsVideo* videos() { return root()->getVideo(); }
    static ad::AdAdapter* unit(const std::string& key) {
        return ad::AdAdapterFactory::getInstance()->getAdapter(key);
    }
    static ad::AdBidder* bidderOf(const std::string& key) {
        return ad::AdBidderFactory::getInstance()->getBidder(key);
    }

    // A document with the three sections; an empty section has no pools, strategies or pages.
    static json11::Json document(const std::string& interstitialsText, const std::string& videosText = "",
                                 const std::string& global = R"({"showGap": 0, "bci": 50})") {
        const std::string empty = R"({"pools": {}, "pools_load_strategy": {}, "pages": {}})";
        const std::string text = R"({"platform_ids": [], "global": )" + global + R"(, "banners": )" + empty +
                                 R"(, "interstitials": )" +
                                 (interstitialsText.empty() ? empty : interstitialsText) + R"(, "videos": )" +
                                 (videosText.empty() ? empty : videosText) + "}";
        std::string error;
        const json11::Json json = json11::Json::parse(text, error);
        EXPECT_TRUE(error.empty()) << error << " in " << text;
        return json;
    }
    static void apply(const json11::Json& ad) {
        std::string reason;
        ASSERT_TRUE(root()->applyAdConfig(ad, &reason)) << reason;
    }
    static void loaded(const std::string& key) { javaSays("nativeOnAdLoaded", {key}); }

    std::map<std::string, float> _ecpm;
    RecordingDelegate _delegate;
};
