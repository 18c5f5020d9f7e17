#pragma once
// The heading of a direction as the custom actions turn their nodes: degrees
// clockwise from straight up (the engine's rotation turns clockwise); 0 for no
// movement or straight up, 180 straight down, 90 right, -90 left.
#include <cmath>

inline double actionHeading(double dx, double dy) {
    if (dx == 0.0) return dy >= 0.0 ? 0.0 : 180.0;
    if (dy == 0.0) return dx > 0.0 ? 90.0 : -90.0;
    const double a = std::fabs(std::atan(dy / dx)) * 57.29578;
    if (dx > 0.0 && dy > 0.0) return 90.0 - a;
    if (dx < 0.0 && dy > 0.0) return a - 90.0;
    if (dx < 0.0 && dy < 0.0) return -90.0 - a;
    return a + 90.0;
}
