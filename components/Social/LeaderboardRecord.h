#pragma once
// The star tournament's save file: the one way its record is written, so that a
// row's stars of -0.0 go out as 0 (no field 1) while a NaN is still written.
#include "ProtoCommon.pb.h"

class LeaderboardRecord {
public:
    static constexpr const char* kSaveFileName = "eb43131c-e5e5-44ee-9bfd-b7a02d47e470.dat";

    // Turns every row's -0.0 stars into 0, in place.
    static void normaliseStars(ProtoCommon::LeaderboardData& data);
    // Normalises, then writes the record whole; false, logged, when the write failed.
    static bool save(ProtoCommon::LeaderboardData& data);
};
