/*
 * Builds purchase records from live values or from JSON text and turns them into JSON, the shared
 * fields going through the stamp and the price under "pm".
 */
#include "gtuser2/GTDataPurchase.h"

#include <new>

#include "engine/base/Ref.h"

namespace gtuser2 {

GTDataPurchase* GTDataPurchase::create(int placement, int id, float price, const std::vector<int>& indexList,
                                       int extra1, int extra2, int level, int dayIndex, int playSeconds,
                                       int firstLoginTime) {
    auto* record = new (std::nothrow) GTDataPurchase();
    if (!record) return nullptr;
    return engine::finishCreate(record, record->init(placement, id, price, indexList, extra1, extra2, level,
                                                     dayIndex, playSeconds, firstLoginTime));
}

GTDataPurchase* GTDataPurchase::create(const std::string& text) {
    auto* record = new (std::nothrow) GTDataPurchase();
    if (!record) return nullptr;
    return engine::finishCreate(record, record->init(text));
}

// Purchases count under their own key, so a purchase and an item record can carry the same running
// number; a number identifies a record only within its kind.
bool GTDataPurchase::init(int placement, int id, float price, const std::vector<int>& indexList, int extra1,
                          int extra2, int level, int dayIndex, int playSeconds, int firstLoginTime) {
    _pm = price;
    _stamp.stamp(placement, id, indexList, extra1, extra2, level, dayIndex, playSeconds, firstLoginTime,
                 _newAutoIndex());
    return true;
}

bool GTDataPurchase::init(const std::string& text) {
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    if (!error.empty()) return false;
    _stamp.read(json);
    _pm = static_cast<float>(json["pm"].number_value());
    return true;
}

json11::Json GTDataPurchase::toJson() const {
    json11::Json::object out;
    _stamp.write(out);
    // json11 holds the price as a double, so the text shows the float's own value: 4.99 goes out
    // as about 4.98999977, and init narrows it back to the same float.
    out["pm"] = static_cast<double>(_pm);
    return out;
}

}  // namespace gtuser2
