#pragma once
// The item or purchase records of one kind not yet accepted by the
// statistics gateway, kept in the stored settings as the JSON text of an
// array under the kind's key. A record is stored (and the store written)
// before any upload carries it; an upload carries the stored records no other
// upload in flight carries; an accepted upload removes exactly the records it
// carried, by their running number "ai"; a failed one leaves them for the
// next upload. A kill at any moment thus loses no stored record, and a record
// whose removal reached the disk is never sent again. Engine thread.
#include <set>
#include <string>

#include "json11/json11.h"

namespace gtuser2 {

class GTUnsentRecords {
public:
    explicit GTUnsentRecords(std::string storeKey) : _key(std::move(storeKey)) {}

    // The stored list; an empty text reads as none, one that is not a JSON
    // array is logged and reads as none, items that are not objects are dropped.
    json11::Json::array stored() const;
    // Adds the record to the stored list and writes the store at once.
    void add(const json11::Json& record);
    // The stored records no upload in flight carries, marked as carried now.
    json11::Json::array takeForUpload();
    // The upload that carried these numbers was accepted: they leave the list.
    void accepted(const std::set<int>& numbers);
    // It was not: they wait for the next upload.
    void failed(const std::set<int>& numbers);
    bool inFlight(int number) const { return _inFlight.count(number) != 0; }

    static std::set<int> numbersOf(const json11::Json::array& records);
    const std::string& key() const { return _key; }

private:
    void _store(const json11::Json::array& records) const;

    std::string _key;
    std::set<int> _inFlight;
};

}  // namespace gtuser2
