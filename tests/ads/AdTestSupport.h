#pragma once
// The ad unit layer under test: a scripted Java ad layer that records every
// call, the platform class's key-value store, the wall clock frozen and
// moved only by the test or the frame steps, and every singleton fresh.
#include <string>
#include <vector>

#include "QuorvidAd/layer/AdPlatformUtils.h"
#include "QuorvidPlatform.h"
#include "QuorvidSdk.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "json11/json11.h"
#include "platform/HostJavaSide.h"
#include "platform/NativeCallbacks.h"
#include "support/ScriptedJavaFixture.h"

class AdTestFixture : public ScriptedJavaFixture {
protected:
    static constexpr double kStartClock = 1798452000.0;

    AdTestFixture() : ScriptedJavaFixture("ads") {}

    void SetUp() override {
        ScriptedJavaFixture::SetUp();
        engine::Clock::getInstance().setUnixTimeForTest(kStartClock);
        for (const char* method :
             {"init", "preload", "show", "showBanner", "hideBanner", "nativeAdShow", "nativeAdClicked",
              "nativeAdClosed", "nativeAdChoiceClicked", "bidQueryPrice", "bidNotifyWin", "bidNotifyLoss"})
            java().addMethod(ad::AdPlatformUtils::kClassPath, method);
        // The SDK's first use registers the ad natives, as the launch does.
        QuorvidSdk::getInstance();
    }

    // The Java ad layer's calls of one method, each as its key argument.
    static std::vector<std::string> javaCalls(const std::string& method) {
        std::vector<std::string> keys;
        for (const auto& call : java().callsTo(method))
            if (call.classPath == ad::AdPlatformUtils::kClassPath && !call.args.empty())
                keys.push_back(call.args[0].asString());
        return keys;
    }

    // A native of the Java ad helper, delivered on the next frame as from Java.
    static void javaSays(const std::string& callback, platform::NativeArgs args) {
        platform::NativeCallbacks::dispatch(("Java_com_facebook_appevents_a_AdJniHelper_" + callback).c_str(),
                                            args);
        engine::Director::getInstance()->stepFrame(0.f);
    }

    // Engine time (and the wall clock with it) in quarter-second frames.
    static void step(double seconds) {
        for (int frames = static_cast<int>(seconds * 4 + 0.5); frames > 0; --frames)
            engine::Director::getInstance()->stepFrame(0.25f);
    }

    static json11::Json::object object(const std::string& text) {
        std::string error;
        const json11::Json json = json11::Json::parse(text, error);
        EXPECT_TRUE(error.empty()) << error << " in " << text;
        return json.object_items();
    }
};
