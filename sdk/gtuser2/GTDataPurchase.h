#pragma once
// One purchase record: a shop item bought, with its price in US dollars, stamped at
// creation with the player's level, day, play time, time zone, creation time
// and its running number, and turned into the JSON of the usage client's
// upload. Immutable after creation; autoreleased, kept by retaining it.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "gtuser2/GTDataStamp.h"
#include "json11/json11.h"

namespace gtuser2 {

class GTDataPurchase : public engine::Ref {
public:
    static GTDataPurchase* create(int placement, int id, float price, const std::vector<int>& indexList,
                                  int extra1, int extra2, int level, int dayIndex, int playSeconds,
                                  int firstLoginTime);
    // Read back from a record's JSON text; null when the text is not JSON. Takes no running number.
    static GTDataPurchase* create(const std::string& text);

    bool init(int placement, int id, float price, const std::vector<int>& indexList, int extra1, int extra2,
              int level, int dayIndex, int playSeconds, int firstLoginTime);
    bool init(const std::string& text);

    // Built afresh each call, "deviceId" and "randomUUID" read now.
    json11::Json toJson() const;

    const GTDataStamp& stamp() const { return _stamp; }
    float pm() const { return _pm; }

    static constexpr const char* kAutoIndexKey = "user_data_gt_autIndex_purchase_202";

private:
    GTDataPurchase() = default;
    int _newAutoIndex() const { return GTDataStamp::newAutoIndex(kAutoIndexKey); }

    GTDataStamp _stamp;
    float _pm = 0;
};

}  // namespace gtuser2
