#pragma once
// The launch hook run as the installed app runs it: a scripted Java side with
// its key-value store, the sample data, a device, and restarts that keep only
// the files and the Java store.
#include <regex>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "AppSingletons.h"
#include "AppTestSupport.h"
#include "core/gamedata/HotAssetsModule.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

struct Device {
    int maxTextureSize = 4096;
    bool memoryKnown = true;
    int memory = 3000;
};

class LaunchFixture : public AppTestFixture {
protected:
    void SetUp() override {
        AppTestFixture::SetUp();
        engine::Director::resetForTest();
        useSampleData();
        installJavaStore();
        java().setAnswer(kPlatformClass, "getPackageName",
                         platform::JavaValue(std::string("game.fizzlemarch.puzzle")));
        for (const char* method : {"setMultipleTouchEnabled", "setLogMode"})
            java().addMethod(kPlatformClass, method);
        java().setAnswer(kNativeUtilsClass, "GetCacheDir", platform::JavaValue(tempDir() + "cache"));
        for (const char* method : {"SetIsGameMap", "buglyLog"}) java().addMethod(kNativeUtilsClass, method);
    }
    void TearDown() override {
        resetAppSingletons();
        engine::Director::resetForTest();
        engine::Application::setCurrentLanguageCode("en");
        AppTestFixture::TearDown();
    }

    // One process start of the installed app on the given device.
    bool launch(const Device& device = Device()) {
        if (device.memoryKnown) {
            java().setAnswer(kNativeUtilsClass, "getTotalMemorySize",
                             platform::JavaValue(int32_t(device.memory)));
        } else {
            java().removeMethod(kNativeUtilsClass, "getTotalMemorySize");
        }
        engine::GLView* view = engine::GLView::create("Bubble");
        view->setMaxTextureSize(device.maxTextureSize);
        engine::Director::getInstance()->setOpenGLView(view);
        // No traffic leaves the machine: the level-update check fails at once.
        HotAssetsModule::getInstance()->setGatewayHost("http://127.0.0.1:9");
        return _app.launch();
    }
    // What a new process would start from: only files and the Java store remain.
    void restartProcess() {
        resetAppSingletons();
        engine::Director::resetForTest();
        const std::string writable = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::resetForTest();
        engine::FileUtils::getInstance()->setWritablePath(writable);
        useSampleData();
        const std::string settings = engine::UserDefault::getFilePath();
        engine::UserDefault::resetForTest();
        engine::UserDefault::setFilePath(settings);
        if (!_javaStoreFile.empty()) java().installKeyValueStore(kPlatformClass, _javaStoreFile);
        java().clearCalls();
    }
    // The Java side's store kept in file, as a phone keeps it: a restart reads
    // back what the file holds, so a killed process loses what it did not write.
    void keepJavaStoreIn(const std::string& file) {
        _javaStoreFile = file;
        java().installKeyValueStore(kPlatformClass, file);
    }

    static std::vector<int> launchSteps(const engine::LogCapture& capture) {
        std::vector<int> steps;
        const std::regex step("launch +([0-9]+)/19: .*");
        for (const std::string& line : capture.lines()) {
            std::smatch m;
            if (std::regex_search(line, m, step)) steps.push_back(std::stoi(m[1]));
        }
        return steps;
    }
    // Position of the first recorded Java call of method (with a first argument), or -1.
    static int callIndex(const std::string& method, const std::string& firstArg = "") {
        const auto& calls = java().calls();
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].method != method) continue;
            if (!firstArg.empty() && (calls[i].args.empty() || calls[i].args[0].asString() != firstArg))
                continue;
            return static_cast<int>(i);
        }
        return -1;
    }
    static size_t searchPathIndex(const std::string& suffix) {
        const auto& paths = engine::FileUtils::getInstance()->getSearchPaths();
        for (size_t i = 0; i < paths.size(); ++i) {
            if (paths[i].size() >= suffix.size() &&
                paths[i].compare(paths[i].size() - suffix.size(), suffix.size(), suffix) == 0)
                return i;
        }
        return paths.size();
    }

    AppDelegate _app;
    std::string _javaStoreFile;
};
