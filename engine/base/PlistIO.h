#pragma once
// Property-list reading (XML and binary) and writing (XML) between bytes and
// engine values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Value.h"

namespace engine {

class PlistIO {
public:
    // Largest plist image read (bytes); bigger inputs are refused.
    static constexpr size_t kMaxPlistBytes = 64u * 1024u * 1024u;
    // Most containers nested in one another (the root counts); deeper
    // documents are refused before the plist library reads them, since it
    // recurses once per level.
    static constexpr size_t kMaxNesting = 256;

    // Parses an XML or binary plist into *out; false (logged, *out untouched)
    // when the bytes are not a plist. Dates read as seconds since 1970 (double),
    // data blocks as their raw bytes in a string, uids as integers.
    static bool parse(const uint8_t* data, size_t size, Value* out, const char* what = "plist");
    // XML text of a value; map keys are written in sorted order.
    static std::string toXml(const Value& root);
};

}  // namespace engine
