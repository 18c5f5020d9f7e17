#pragma once
// A fresh Java side for SDK tests: the platform class scripted with an
// in-memory key-value store, and every SDK singleton back at its first use.
#include <gtest/gtest.h>

#include "AppSingletons.h"
#include "QuorvidPlatform.h"
#include "platform/HostJavaSide.h"

class SdkTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetAppSingletons();
        platform::HostJavaSide::resetForTest();
        javaSide().installKeyValueStore(QuorvidPlatform::kClassPath);
    }
    void TearDown() override {
        resetAppSingletons();
        platform::HostJavaSide::resetForTest();
    }
    static platform::HostJavaSide& javaSide() { return platform::HostJavaSide::getInstance(); }
    static void answer(const char* method, platform::JavaValue value) {
        javaSide().setAnswer(QuorvidPlatform::kClassPath, method, std::move(value));
    }
    // A new run of the app on the same installation: the store stays, every
    // native cache goes.
    static void relaunch() { resetAppSingletons(); }
};
