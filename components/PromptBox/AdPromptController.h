#pragma once
// Opens the ad prompt the Java side asks for (its natives "nativeShowAdPrompt",
// "nativeAdPromptCount", "nativeMaxAdPromptNum") and keeps the two numbers the
// Java side sets. At most one prompt: a request while one is opening or shown
// is ignored. Created on first use.
#include <memory>

#include "components/PromptBox/AdPromptLayer.h"
#include "engine/base/WeakRef.h"

class AdPromptController {
public:
    static constexpr const char* kShowNative = "Java_org_utils_lib_NativeUtils_nativeShowAdPrompt";
    static constexpr const char* kCountNative = "Java_org_utils_lib_NativeUtils_nativeAdPromptCount";
    static constexpr const char* kMaxNative = "Java_org_utils_lib_NativeUtils_nativeMaxAdPromptNum";
    static constexpr int kZOrder = 2000;
    static constexpr float kOpenDelay = 0.1f;

    static AdPromptController* getInstance();
    static void resetForTest();
    // The three natives reach open, adPromptCount and maxAdPromptNum. Called once at launch.
    static void registerNatives();

    // The prompt 0.1 s later on the level scene, else the home scene.
    void open();
    void open_delay(engine::Node* node);
    // Removes the held prompt and puts the banner back; nothing without one.
    void close();
    void closeCurrentDayAd();

    void adPromptCount(int n) { _adPromptCount = n; }
    void maxAdPromptNum(int n) { _maxAdPromptNum = n; }
    int getAdPromptCount() const { return _adPromptCount; }
    int getMaxAdPromptNum() const { return _maxAdPromptNum; }
    AdPromptLayer* getLayer() const { return _layer.get(); }

private:
    engine::WeakRef<AdPromptLayer> _layer;
    int _adPromptCount = 0;
    int _maxAdPromptNum = 0;
    engine::WeakRef<engine::Node> _pendingOpen;
};
