#pragma once
// What an item record and a purchase record share: where and what changed,
// the player's level, day and play time, the time zone, the creation time, the
// record kind's running number and the related item records' numbers. Stamped
// once at creation; read back from a record's JSON.
#include <string>
#include <vector>

#include "json11/json11.h"

namespace gtuser2 {

struct GTDataStamp {
    int pltid = 0;
    int pid = 0;
    int ci1 = 0;
    int ci2 = 0;
    int flt = 0;
    int lsl = 0;
    int cml = 0;
    int cdi = 0;
    int ptm = 0;
    int lth = 0;
    int pt = 0;
    int ai = 0;
    std::vector<int> gais;

    // The creation stamp: the values passed in, then the SDK's highest level,
    // the play minutes, the time zone, now and the record's running number.
    void stamp(int placement, int id, const std::vector<int>& indexList, int extra1, int extra2, int level,
               int dayIndex, int playSeconds, int firstLoginTime, int autoIndex);
    // Every shared key of the JSON object; a missing or non-numeric one reads 0.
    void read(const json11::Json& json);
    // The shared keys, with the device id and the installation id of now.
    void write(json11::Json::object& out) const;

    // The next running number under the key (from 1; the counter is kept in
    // the engine's stored settings): reads it, adds 1, stores and answers it.
    static int newAutoIndex(const char* autoIndexKey);
};

}  // namespace gtuser2
