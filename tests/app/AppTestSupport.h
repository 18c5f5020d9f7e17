#pragma once
// Shared fixture of the application-core tests: a fresh writable folder and
// stored settings per test, every app singleton back to its start state, and
// rand() seeded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "AppSingletons.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"
#include "platform/HostJavaSide.h"

class AppTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/test_app_XXXXXX";
        const char* dir = mkdtemp(pattern);
        ASSERT_NE(dir, nullptr);
        _dir = std::string(dir) + "/";
        resetAppSingletons();
        platform::HostJavaSide::resetForTest();
        engine::FileUtils::resetForTest();
        engine::FileUtils::getInstance()->setWritablePath(_dir + "writable/");
        engine::UserDefault::setFilePath(_dir + "UserDefault.xml");
        srand(1);
    }
    void TearDown() override {
        resetAppSingletons();
        platform::HostJavaSide::resetForTest();
        engine::UserDefault::resetForTest();
        engine::FileUtils::getInstance()->removeDirectory(_dir);
        engine::FileUtils::resetForTest();
    }

    // Packaged assets come from the sample data assembled by the build.
    void useSampleData() {
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(TEST_BUILD_DIR "/data");
    }

    std::string writablePath(const std::string& name) const {
        return engine::FileUtils::getInstance()->getWritablePath() + name;
    }
    void writeWritableFile(const std::string& name, const std::string& bytes) const {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(bytes, writablePath(name)));
    }
    std::string tempDir() const { return _dir; }

    static platform::HostJavaSide& java() { return platform::HostJavaSide::getInstance(); }
    static constexpr const char* kPlatformClass = "a/a/a/platform";
    static constexpr const char* kNativeUtilsClass = "org/utils/lib/NativeUtils";
    // The Java side's key-value store, as an installed app has it.
    static void installJavaStore() { java().installKeyValueStore(kPlatformClass); }

private:
    std::string _dir;
};
