/*
 * Builds item records in two ways, from live values with a fresh running number or from a record's
 * JSON text, and turns them back into JSON. The fields shared with purchase records live in the
 * stamp; this code adds the count under "pc".
 */
#include "gtuser2/GTDataProp.h"

#include <new>

#include "engine/base/Ref.h"

namespace gtuser2 {

GTDataProp* GTDataProp::create(int placement, int id, int count, const std::vector<int>& indexList,
                               int extra1, int extra2, int level, int dayIndex, int playSeconds,
                               int firstLoginTime) {
    auto* record = new (std::nothrow) GTDataProp();
    if (!record) return nullptr;
    return engine::finishCreate(record, record->init(placement, id, count, indexList, extra1, extra2, level,
                                                     dayIndex, playSeconds, firstLoginTime));
}

GTDataProp* GTDataProp::create(const std::string& text) {
    auto* record = new (std::nothrow) GTDataProp();
    if (!record) return nullptr;
    return engine::finishCreate(record, record->init(text));
}

// Takes a new number from the stored counter on each call, so running it twice on one record uses
// up two numbers.
bool GTDataProp::init(int placement, int id, int count, const std::vector<int>& indexList, int extra1,
                      int extra2, int level, int dayIndex, int playSeconds, int firstLoginTime) {
    _pc = count;
    _stamp.stamp(placement, id, indexList, extra1, extra2, level, dayIndex, playSeconds, firstLoginTime,
                 _newAutoIndex());
    return true;
}

// Only a parse error fails; JSON that is not an object gives a record whose numbers all read 0.
bool GTDataProp::init(const std::string& text) {
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    if (!error.empty()) return false;
    _stamp.read(json);
    _pc = json["pc"].int_value();
    return true;
}

json11::Json GTDataProp::toJson() const {
    json11::Json::object out;
    _stamp.write(out);
    out["pc"] = _pc;
    return out;
}

}  // namespace gtuser2
