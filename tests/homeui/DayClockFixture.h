#pragma once
// The home page launched on the fixture's Monday, with the local midnight
// before it known, and the server time and the device clock moved together.
#include <cstdint>

#include "HomeFixture.h"
#include "TimeModule.h"
#include "engine/base/Clock.h"

class DayClockFixture : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        launchToHomePage();
        TimeModule::Date date;
        TimeModule::getTimeDate(static_cast<int64_t>(kMonday), &date);
        midnight = static_cast<int64_t>(kMonday) - date.hour * 3600 - date.minute * 60 - date.second;
    }
    // The server time and the device clock at t.
    static void at(int64_t t) {
        engine::Clock::getInstance().setUnixTimeForTest(static_cast<double>(t));
        TimeModule::getInstance()->onServerTime(t);
    }

    int64_t midnight = 0;
};
