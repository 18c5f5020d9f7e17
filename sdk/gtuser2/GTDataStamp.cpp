/*
 * Fills, reads and writes the fields that item and purchase records share, and hands out their
 * running numbers. A live record goes through newAutoIndex, then stamp, then write; one read back
 * goes through read and takes no number. write adds the device and installation ids, which are not
 * fields here, so read does not restore them.
 */
#include "gtuser2/GTDataStamp.h"

#include "DeviceIdUtils.h"
#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "QuorvidUserData.h"
#include "Tool/ToolFunctions.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/UserDefault.h"

namespace gtuser2 {

void GTDataStamp::stamp(int placement, int id, const std::vector<int>& indexList, int extra1, int extra2,
                        int level, int dayIndex, int playSeconds, int firstLoginTime, int autoIndex) {
    pltid = placement;
    pid = id;
    ci1 = extra1;
    ci2 = extra2;
    flt = firstLoginTime;
    lsl = level;
    cdi = dayIndex;
    cml = QuorvidUserData::getInstance()->getMaxLevel();
    // Play time arrives in seconds and is kept in minutes: 180 gives 3.
    ptm = engine::clampedCast<int>(playSeconds / 60.0);
    lth = QuorvidPlatform::getLocalTimeZoneHour();
    pt = getTime();
    ai = autoIndex;
    gais = indexList;
}

void GTDataStamp::read(const json11::Json& json) {
    pltid = json["pltid"].int_value();
    pid = json["pid"].int_value();
    ci1 = json["ci1"].int_value();
    ci2 = json["ci2"].int_value();
    flt = json["flt"].int_value();
    lsl = json["lsl"].int_value();
    cml = json["cml"].int_value();
    cdi = json["cdi"].int_value();
    ptm = json["ptm"].int_value();
    lth = json["lth"].int_value();
    pt = json["pt"].int_value();
    ai = json["ai"].int_value();
    gais.clear();
    // int_value gives 0 for an item that is not a number, which would look like a related record
    // numbered 0, so such items are skipped.
    for (const json11::Json& item : json["gais"].array_items())
        if (item.is_number()) gais.push_back(item.int_value());
}

void GTDataStamp::write(json11::Json::object& out) const {
    out["pltid"] = pltid;
    out["pid"] = pid;
    out["ci1"] = ci1;
    out["ci2"] = ci2;
    out["flt"] = flt;
    out["lsl"] = lsl;
    out["cml"] = cml;
    out["cdi"] = cdi;
    out["ptm"] = ptm;
    out["lth"] = lth;
    out["pt"] = pt;
    out["ai"] = ai;
    out["gais"] = json11::Json::array(gais.begin(), gais.end());
    out["deviceId"] = DeviceIdUtils::getDeviceId();
    out["randomUUID"] = QuorvidFile::getInstance()->getRandomUUID();
}

int GTDataStamp::newAutoIndex(const char* autoIndexKey) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // The sum is made in 64 bits, so a counter at 2147483647 stays there instead of overflowing;
    // with nothing stored the first number is 1.
    const int index = engine::clampedCast<int>(int64_t{settings->getIntegerForKey(autoIndexKey, 0)} + 1);
    settings->setIntegerForKey(autoIndexKey, index);
    // A number handed out is in the file before the record can leave: a kill
    // never hands it out again. A running number needs no sync to the disk.
    settings->flush(engine::UserDefault::Flush::Written);
    return index;
}

}  // namespace gtuser2
