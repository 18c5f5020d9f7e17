/*
 * Implements a tagged value that holds nothing, a boolean, a number, a string, a list or a map,
 * and converts between them on request. _type says which member counts: _num for the scalars, _str
 * for text, _vec and _map for the containers, which live on the heap because a Value can contain
 * other Values. A container type goes with a non-null pointer, and the constructors, moves, clear
 * and the mutable accessors keep that true, since comparing and describing follow the pointer
 * unchecked. Conversions do not throw on unsuitable content but return the caller's fallback.
 */
#include "engine/base/Value.h"
#include "engine/base/ClampedCast.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace engine {

const Value Value::Null;

// Returns a reference, either into the map or to the shared Null, so nothing is copied; it must
// not outlive the map's entry.
const Value& valueForKey(const ValueMap& map, const std::string& key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : Value::Null;
}

namespace {
// Shared empties that let the const accessors return a reference even when the value holds no
// container.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;

bool parseLong(const std::string& s, long long* out) {
    if (s.empty()) return false;
    // strtoll sets errno on overflow but does not clear it on success, so an older ERANGE would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    // end has not moved when no digits were found. Text after the digits is accepted, and out is
    // written on success only.
    if (end == s.c_str() || errno == ERANGE) return false;
    *out = v;
    return true;
}

bool parseDouble(const std::string& s, double* out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str()) return false;
    *out = v;
    return true;
}

int clampToInt(double v) {
    return clampedCast<int>(v);
}

std::string formatDouble(double v) {
    std::ostringstream os;
    // Seventeen significant digits bring any double back unchanged when parsed; 0.1 prints as
    // 0.10000000000000001.
    os.precision(17);
    os << v;
    return os.str();
}
}  // namespace

Value::Value(bool v) : _type(Type::BOOLEAN) {
    _num.b = v;
}
Value::Value(int v) : _type(Type::INTEGER) {
    _num.i = v;
}
Value::Value(float v) : _type(Type::FLOAT) {
    _num.f = v;
}
Value::Value(double v) : _type(Type::DOUBLE) {
    _num.d = v;
}
// A null pointer becomes an empty string, because constructing std::string from null is undefined.
Value::Value(const char* v) : _type(Type::STRING), _str(v ? v : "") {}
Value::Value(std::string v) : _type(Type::STRING), _str(std::move(v)) {}
Value::Value(ValueVector v) : _type(Type::VECTOR), _vec(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : _type(Type::MAP), _map(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) {
    copyFrom(other);
}

Value::Value(Value&& other) noexcept
    : _type(other._type),
      _num(other._num),
      _str(std::move(other._str)),
      _vec(std::move(other._vec)),
      _map(std::move(other._map)) {
    // The pointers have been moved out, so the source must not stay a VECTOR or MAP: its accessors
    // would follow a null pointer.
    other._type = Type::NONE;
}

Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copies first and moves the copy in, so that assigning an element of this value's own
        // list works: the element is copied before the list holding it is destroyed.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        _type = other._type;
        _num = other._num;
        _str = std::move(other._str);
        _vec = std::move(other._vec);
        _map = std::move(other._map);
        other._type = Type::NONE;
    }
    return *this;
}

void Value::clear() {
    _type = Type::NONE;
    _num = {};
    _str.clear();
    _vec.reset();
    _map.reset();
}

// A deep copy: the containers are duplicated along with everything nested in them, so the two
// values share nothing afterwards.
void Value::copyFrom(const Value& other) {
    _type = other._type;
    _num = other._num;
    _str = other._str;
    _vec = other._vec ? std::make_unique<ValueVector>(*other._vec) : nullptr;
    _map = other._map ? std::make_unique<ValueMap>(*other._map) : nullptr;
}

bool Value::asBool(bool fallback) const {
    switch (_type) {
        case Type::BOOLEAN:
            return _num.b;
        case Type::INTEGER:
            return _num.i != 0;
        case Type::FLOAT:
            return _num.f != 0.f;
        case Type::DOUBLE:
            return _num.d != 0.0;
        case Type::STRING: {
            // These spellings match exactly, case included. Other text is tried as a number, so
            // "0.0" is false and "2" is true, while "maybe" gives the fallback.
            if (_str == "true" || _str == "yes" || _str == "YES") return true;
            if (_str == "false" || _str == "no" || _str == "NO" || _str == "0") return false;
            double d = 0;
            return parseDouble(_str, &d) ? d != 0.0 : fallback;
        }
        default:
            return fallback;
    }
}

int Value::asInt(int fallback) const {
    switch (_type) {
        case Type::BOOLEAN:
            return _num.b ? 1 : 0;
        case Type::INTEGER:
            return _num.i;
        case Type::FLOAT:
            return clampToInt(_num.f);
        case Type::DOUBLE:
            return clampToInt(_num.d);
        case Type::STRING: {
            long long v = 0;
            // The detour through double rounds only beyond 2^53, far outside the range of int, so
            // no value that fits is altered.
            if (parseLong(_str, &v)) return clampToInt(static_cast<double>(v));
            // Reached when the text has no leading integer, such as ".5", or one that overflows 64
            // bits.
            double d = 0;
            return parseDouble(_str, &d) ? clampToInt(d) : fallback;
        }
        default:
            return fallback;
    }
}

// A float is returned as it is, and the types with no number give the fallback directly; the rest
// goes through asDouble and is narrowed once.
float Value::asFloat(float fallback) const {
    switch (_type) {
        case Type::FLOAT:
            return _num.f;
        case Type::NONE:
        case Type::VECTOR:
        case Type::MAP:
            return fallback;
        default:
            return static_cast<float>(asDouble(fallback));
    }
}

double Value::asDouble(double fallback) const {
    switch (_type) {
        case Type::BOOLEAN:
            return _num.b ? 1.0 : 0.0;
        case Type::INTEGER:
            return _num.i;
        case Type::FLOAT:
            return _num.f;
        case Type::DOUBLE:
            return _num.d;
        case Type::STRING: {
            double d = 0;
            return parseDouble(_str, &d) ? d : fallback;
        }
        default:
            return fallback;
    }
}

std::string Value::asString() const {
    switch (_type) {
        case Type::BOOLEAN:
            return _num.b ? "true" : "false";
        case Type::INTEGER:
            return std::to_string(_num.i);
        case Type::FLOAT: {
            std::ostringstream os;
            // Nine significant digits are enough to restore any float; 0.1f prints as 0.100000001.
            os.precision(9);
            os << _num.f;
            return os.str();
        }
        case Type::DOUBLE:
            return formatDouble(_num.d);
        case Type::STRING:
            return _str;
        default:
            return "";
    }
}

// Reading a value of another type as a list gives the shared empty list and changes nothing,
// unlike the mutable version below.
const ValueVector& Value::asValueVector() const {
    return _type == Type::VECTOR ? *_vec : kEmptyVector;
}
const ValueMap& Value::asValueMap() const {
    return _type == Type::MAP ? *_map : kEmptyMap;
}

// Turns the value into an empty list when it is anything else, discarding what it held: calling
// this on a string loses the text. The map version works alike, which lets a fresh Value be filled
// straight away.
ValueVector& Value::asValueVector() {
    if (_type != Type::VECTOR) {
        clear();
        _type = Type::VECTOR;
        _vec = std::make_unique<ValueVector>();
    }
    return *_vec;
}

ValueMap& Value::asValueMap() {
    if (_type != Type::MAP) {
        clear();
        _type = Type::MAP;
        _map = std::make_unique<ValueMap>();
    }
    return *_map;
}

// Types must match before contents are looked at, so the integer 1 and the double 1.0 are unequal.
// Lists and maps compare by content through this same operator, at any depth.
bool Value::operator==(const Value& other) const {
    if (_type != other._type) return false;
    switch (_type) {
        case Type::NONE:
            return true;
        case Type::BOOLEAN:
            return _num.b == other._num.b;
        case Type::INTEGER:
            return _num.i == other._num.i;
        case Type::FLOAT:
            return _num.f == other._num.f;
        case Type::DOUBLE:
            return _num.d == other._num.d;
        case Type::STRING:
            return _str == other._str;
        case Type::VECTOR:
            return *_vec == *other._vec;
        case Type::MAP:
            return *_map == *other._map;
    }
    return false;
}

std::string Value::getDescription() const {
    switch (_type) {
        case Type::NONE:
            return "null";
        case Type::STRING:
            return "\"" + _str + "\"";
        case Type::VECTOR: {
            std::string s = "[";
            for (size_t i = 0; i < _vec->size(); ++i) s += (i ? ", " : "") + (*_vec)[i].getDescription();
            return s + "]";
        }
        case Type::MAP: {
            std::vector<const ValueMap::value_type*> entries;
            for (const auto& e : *_map) entries.push_back(&e);
            // Sorted by key through pointers, so the text comes out the same whatever order the
            // map keeps, and no entry is copied. A map of b to "x" and a to 1 reads {a: 1, b:
            // "x"}.
            std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
            std::string s = "{";
            for (size_t i = 0; i < entries.size(); ++i)
                s += (i ? ", " : "") + entries[i]->first + ": " + entries[i]->second.getDescription();
            return s + "}";
        }
        default:
            return asString();
    }
}

}  // namespace engine
