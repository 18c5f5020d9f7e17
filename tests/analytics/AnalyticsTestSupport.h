#pragma once
// A fresh install for the analytics tests: the platform class scripted with
// an in-memory key-value store and the analytics send, stored settings in a
// folder of their own, the clock frozen on a known second in UTC.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "AppSingletons.h"
#include "QuorvidPlatform.h"
#include "engine/base/Clock.h"
#include "engine/base/Ref.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"
#include "platform/HostJavaSide.h"

class AnalyticsFixture : public ::testing::Test {
protected:
    // Mon 2026-12-28 10:00:00 UTC.
    static constexpr double kNow = 1798452000.0;

    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        resetAppSingletons();
        platform::HostJavaSide::resetForTest();
        javaSide().installKeyValueStore(QuorvidPlatform::kClassPath);
        javaSide().addMethod(QuorvidPlatform::kClassPath, "SendGoogleAnalyticsEventLog");
        javaSide().addMethod(QuorvidPlatform::kClassPath, "SetGoogleAnalyticsUserID");
        _folder = "/tmp/test_analytics_XXXXXX";
        ASSERT_NE(mkdtemp(_folder.data()), nullptr);
        engine::UserDefault::setFilePath(_folder + "/UserDefault.xml");
        engine::Clock::getInstance().setUnixTimeForTest(kNow);
    }
    void TearDown() override {
        resetAppSingletons();
        // What the modules autoreleased goes, as at the end of a frame: these tests step none.
        engine::AutoreleasePool::getInstance()->clear();
        platform::HostJavaSide::resetForTest();
        engine::UserDefault::resetForTest();
        engine::UserDefault::setFilePath("");
        engine::FileUtils::getInstance()->removeDirectory(_folder + "/");
        engine::Clock::resetForTest();
    }
    static platform::HostJavaSide& javaSide() { return platform::HostJavaSide::getInstance(); }
    static void answer(const char* method, platform::JavaValue value) {
        javaSide().setAnswer(QuorvidPlatform::kClassPath, method, std::move(value));
    }
    // A new run on the same install: the stores stay, every native object goes.
    static void relaunch() {
        resetAppSingletons();
        engine::UserDefault::resetForTest();
    }

    struct Sent {
        int type;
        std::string text;
    };
    static std::vector<Sent> sent() {
        std::vector<Sent> out;
        for (const auto& call : javaSide().callsTo("SendGoogleAnalyticsEventLog"))
            out.push_back({call.args.at(0).asInt(), call.args.at(1).asString()});
        return out;
    }
    static std::string lastText() {
        const auto all = sent();
        return all.empty() ? std::string("<none>") : all.back().text;
    }

    std::string _folder;
};

#include "json11/json11.h"

// The event's own fields of a record text, written again compactly: the
// record minus its seven common fields.
inline std::string ownFields(const std::string& text) {
    std::string err;
    const json11::Json record = json11::Json::parse(text, err);
    if (!err.empty()) return "<unreadable: " + err + ">";
    json11::Json::object own = record.object_items();
    for (const char* key : {"id", "idx", "user_id", "time", "local_time", "ver", "group"}) own.erase(key);
    return json11::Json(own).dumpCompact();
}
