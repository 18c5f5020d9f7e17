#pragma once
// One item record: one change of an inventory item's count, stamped at
// creation with the player's level, day, play time, time zone, creation time
// and its running number, and turned into the JSON of the usage client's
// upload. Immutable after creation; autoreleased, kept by retaining it.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "gtuser2/GTDataStamp.h"
#include "json11/json11.h"

namespace gtuser2 {

class GTDataProp : public engine::Ref {
public:
    static GTDataProp* create(int placement, int id, int count, const std::vector<int>& indexList, int extra1,
                              int extra2, int level, int dayIndex, int playSeconds, int firstLoginTime);
    // Read back from a record's JSON text; null when the text is not JSON. Takes no running number.
    static GTDataProp* create(const std::string& text);

    bool init(int placement, int id, int count, const std::vector<int>& indexList, int extra1, int extra2,
              int level, int dayIndex, int playSeconds, int firstLoginTime);
    bool init(const std::string& text);

    // Built afresh each call, "deviceId" and "randomUUID" read now.
    json11::Json toJson() const;

    const GTDataStamp& stamp() const { return _stamp; }
    int pc() const { return _pc; }

    static constexpr const char* kAutoIndexKey = "user_data_gt_autIndex_prop_202";

private:
    GTDataProp() = default;
    int _newAutoIndex() const { return GTDataStamp::newAutoIndex(kAutoIndexKey); }

    GTDataStamp _stamp;
    int _pc = 0;
};

}  // namespace gtuser2
