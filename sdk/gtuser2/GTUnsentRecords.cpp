/*
 * Keeps the waiting records of one kind as a JSON array in the settings and reads that text afresh
 * for each operation, so the settings are the one source of the list. add stores a record,
 * takeForUpload hands out and marks those not yet under way, and each take must be answered by
 * accepted or failed with the same numbers. The marks live in memory only, so after a restart the
 * whole stored list is due again.
 */
#include "gtuser2/GTUnsentRecords.h"

#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

namespace gtuser2 {

json11::Json::array GTUnsentRecords::stored() const {
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(_key, "");
    json11::Json::array out;
    if (text.empty()) return out;
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    if (!error.empty() || !json.is_array()) {
        engine::logError("unsent records \"%s\": not a JSON array (%zu bytes), read as none", _key.c_str(),
                         text.size());
        return out;
    }
    size_t dropped = 0;
    for (const json11::Json& item : json.array_items()) {
        if (item.is_object())
            out.push_back(item);
        else
            ++dropped;
    }
    if (dropped)
        engine::logError("unsent records \"%s\": %zu items are no record, dropped", _key.c_str(), dropped);
    return out;
}

void GTUnsentRecords::_store(const json11::Json::array& records) const {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // An empty list is stored as empty text, which stored() takes as none without parsing.
    settings->setStringForKey(_key, records.empty() ? std::string() : json11::Json(records).dump());
    settings->flush();
}

void GTUnsentRecords::add(const json11::Json& record) {
    json11::Json::array records = stored();
    records.push_back(record);
    _store(records);
}

json11::Json::array GTUnsentRecords::takeForUpload() {
    json11::Json::array out;
    for (const json11::Json& record : stored()) {
        const int number = record["ai"].int_value();
        if (_inFlight.count(number)) continue;
        out.push_back(record);
    }
    for (int number : numbersOf(out)) _inFlight.insert(number);
    return out;
}

void GTUnsentRecords::accepted(const std::set<int>& numbers) {
    for (int number : numbers) _inFlight.erase(number);
    json11::Json::array kept;
    // Read again rather than taken from the upload: with 4 and 5 carried and 6 added meanwhile, 6
    // is kept.
    for (const json11::Json& record : stored())
        if (!numbers.count(record["ai"].int_value())) kept.push_back(record);
    _store(kept);
}

void GTUnsentRecords::failed(const std::set<int>& numbers) {
    for (int number : numbers) _inFlight.erase(number);
}

std::set<int> GTUnsentRecords::numbersOf(const json11::Json::array& records) {
    std::set<int> out;
    for (const json11::Json& record : records) out.insert(record["ai"].int_value());
    return out;
}

}  // namespace gtuser2
