#pragma once
// The SDK started with one interstitial page "I" of one admob unit, and a
// scripted gateway backing only the one the test talks to.
#include <memory>
#include <vector>

#include "ads/AdMediationSupport.h"
#include "engine/network/HttpClient.h"
#include "sdk/GatewayTestSupport.h"

class AdGatewayFixture : public AdMediationFixture {
protected:
    explicit AdGatewayFixture(Gateway backed) : _backed(backed) {}

    void SetUp() override {
        AdMediationFixture::SetUp();
        java().setAnswer(QuorvidPlatform::kClassPath, "getPackageName", platform::JavaValue("game pkg"));
        apply(document(R"({"pools": {"p": {"U": 1}},
                "pools_load_strategy": {"p": {"root": "U", "strategy": {"U": {"platform": "admob"}}}},
                "pages": {"I": {"ctrl": {}, "pools": ["p"]}}})"));
        _gateway = std::make_unique<ScriptedGateway>(std::vector<Gateway>{_backed});
    }
    void TearDown() override {
        engine::HttpClient::resetForTest();
        _gateway.reset();
        AdMediationFixture::TearDown();
    }

    std::unique_ptr<ScriptedGateway> _gateway;

private:
    Gateway _backed;
};
