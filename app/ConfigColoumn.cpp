/*
 * Answers lookups by row id from three maps, one per value type. hasValue consults the map that
 * the column's type selects, while each getter searches the map of its own return type, so reading
 * a column as another type finds nothing, logs and yields the default.
 */
#include "ConfigColoumn.h"

#include "engine/base/Log.h"

const char* const ConfigColoumn::kMissingText = "wrong!";

ConfigColoumn::ConfigColoumn(std::string name, ConfigFieldType type) : _name(std::move(name)), _type(type) {}

bool ConfigColoumn::hasValue(int32_t id) const {
    switch (_type) {
        case CONFIG_FIELD_INT32:
            return _ints.count(id) != 0;
        case CONFIG_FIELD_STRING:
            return _strings.count(id) != 0;
        case CONFIG_FIELD_FLOAT:
            return _floats.count(id) != 0;
        default:
            // A CONFIG_FIELD_NONE column has no map of its own, so no row counts as present.
            return false;
    }
}

int32_t ConfigColoumn::getInt(int32_t id) const {
    const auto it = _ints.find(id);
    if (it == _ints.end()) {
        engine::log("config column %s: no int value for row %d, answering 0", _name.c_str(), id);
        return 0;
    }
    return it->second;
}

float ConfigColoumn::getFloat(int32_t id) const {
    const auto it = _floats.find(id);
    if (it == _floats.end()) {
        engine::log("config column %s: no float value for row %d, answering 0", _name.c_str(), id);
        return 0.0f;
    }
    return it->second;
}

// Returns a copy, so the caller's text stays usable after the table is reloaded.
std::string ConfigColoumn::getStr(int32_t id) const {
    const auto it = _strings.find(id);
    if (it == _strings.end()) {
        engine::log("config column %s: no text for row %d, answering \"%s\"", _name.c_str(), id,
                    kMissingText);
        return kMissingText;
    }
    return it->second;
}
