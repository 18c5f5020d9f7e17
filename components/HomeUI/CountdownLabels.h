#pragma once
// Countdowns shown in labels of a screen, each part "%02d" and floored at 0.
#include <algorithm>
#include <cstdio>
#include <string>

#include "ccb/QCoreLayer.h"
#include "engine/2d/Label.h"

namespace CountdownLabels {

inline std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", std::max(value, 0));
    return text;
}

inline void setLabel(QCoreLayer* screen, const char* name, const std::string& text) {
    if (auto* label = screen->getCcbVarByName<engine::Label>(name)) label->setString(text);
}

struct HourMinuteSecondNames {
    const char* hour;
    const char* minute;
    const char* second;
};

// Hours, minutes and seconds of seconds left.
inline void showHoursMinutesSeconds(QCoreLayer* screen, const HourMinuteSecondNames& names, int seconds) {
    setLabel(screen, names.hour, twoDigits(seconds / 3600));
    setLabel(screen, names.minute, twoDigits(seconds % 3600 / 60));
    setLabel(screen, names.second, twoDigits(seconds % 60));
}

// Minutes and seconds of seconds left.
inline void showMinutesSeconds(QCoreLayer* screen, const char* minute, const char* second, int seconds) {
    setLabel(screen, minute, twoDigits(seconds / 60));
    setLabel(screen, second, twoDigits(seconds % 60));
}

}  // namespace CountdownLabels
