#pragma once
// Shared fixture of the application-core tests: the game fixture (fresh folder,
// stored settings and singletons, seeded rand()) with a fresh scripted Java side.
#include <string>

#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "platform/HostJavaSide.h"
#include "support/GameTestFixture.h"

class AppTestFixture : public GameTestFixture {
protected:
    AppTestFixture() : GameTestFixture("app") {}
    void SetUp() override {
        GameTestFixture::SetUp();
        platform::HostJavaSide::resetForTest();
    }
    void TearDown() override {
        // No frame drains what the test's own calls autoreleased.
        engine::AutoreleasePool::getInstance()->clear();
        GameTestFixture::TearDown();
        platform::HostJavaSide::resetForTest();
    }

    // Packaged assets come from the sample data assembled by the build.
    void useSampleData() {
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(TEST_BUILD_DIR "/data");
    }

    void writeWritableFile(const std::string& name, const std::string& bytes) const {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(bytes, writablePath(name)));
    }

    static platform::HostJavaSide& java() { return platform::HostJavaSide::getInstance(); }
    static constexpr const char* kPlatformClass = "a/a/a/platform";
    static constexpr const char* kNativeUtilsClass = "org/utils/lib/NativeUtils";
    // The Java side's key-value store, as an installed app has it.
    static void installJavaStore() { java().installKeyValueStore(kPlatformClass); }
};
