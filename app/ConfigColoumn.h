#pragma once
// One typed column of a configuration table: values by row id. Only the map of
// the column's own type is ever filled.
#include <cstdint>
#include <map>
#include <string>

enum ConfigFieldType {
    CONFIG_FIELD_NONE = 0,  // header cell without a known type: nothing is stored
    CONFIG_FIELD_INT32 = 1,
    CONFIG_FIELD_STRING = 2,
    CONFIG_FIELD_FLOAT = 3,
};

class ConfigColoumn {
public:
    ConfigColoumn(std::string name, ConfigFieldType type);

    const std::string& getFieldName() const { return _name; }
    ConfigFieldType getFieldType() const { return _type; }

    bool hasValue(int32_t id) const;
    // A row the column does not hold answers 0 / 0.0f / "wrong!" and is logged.
    int32_t getInt(int32_t id) const;
    float getFloat(int32_t id) const;
    std::string getStr(int32_t id) const;

    void setInt(int32_t id, int32_t value) { _ints[id] = value; }
    void setFloat(int32_t id, float value) { _floats[id] = value; }
    void setStr(int32_t id, std::string text) { _strings[id] = std::move(text); }

    // Text answered for a missing string cell.
    static const char* const kMissingText;

private:
    std::string _name;
    ConfigFieldType _type;
    std::map<int32_t, std::string> _strings;
    std::map<int32_t, int32_t> _ints;
    std::map<int32_t, float> _floats;
};
