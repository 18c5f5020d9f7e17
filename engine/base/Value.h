#pragma once
// A dynamically typed value: what property lists and engine dictionaries hold.
// Null, bool, int, float, double, string, vector of values or map by string key.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, FLOAT, DOUBLE, STRING, VECTOR, MAP };

    static const Value Null;

    Value() = default;
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    ~Value();
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::NONE; }

    // Conversions between scalar kinds follow the engine's rules: numbers parse
    // from strings, "true"/"yes"/non-zero read as true; anything else gives the
    // fallback (0, false, "").
    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0.f) const;
    double asDouble(double fallback = 0.0) const;
    std::string asString() const;

    // The container of a VECTOR or MAP value; an empty shared one otherwise.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    // Mutable access turns the value into an (empty) container of that kind first
    // when it is of another kind.
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    // Readable text of the value (nested, for logs and tests).
    std::string getDescription() const;

private:
    void clear();
    void copyFrom(const Value& other);

    Type _type = Type::NONE;
    union {
        bool b;
        int i;
        float f;
        double d;
    } _num{};
    std::string _str;
    std::unique_ptr<ValueVector> _vec;
    std::unique_ptr<ValueMap> _map;
};

// The value under key, or Value::Null when the map has none.
const Value& valueForKey(const ValueMap& map, const std::string& key);

}  // namespace engine
