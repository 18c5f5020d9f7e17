#include "json11/json11.h"

#include <rapidjson/error/en.h>
#include <rapidjson/stream.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <variant>

namespace json11 {

// A number built from an int remembers that, so it is written as "%d".
struct JsonInt {
    int value;
};

class JsonData {
public:
    using Value = std::variant<std::nullptr_t, double, JsonInt, bool, std::string, Json::array, Json::object>;

    // Built in place: a moved-in temporary variant trips false warnings.
    template <class T, class... Args>
    explicit JsonData(std::in_place_type_t<T> tag, Args&&... args)
        : value(tag, std::forward<Args>(args)...) {}

    template <class T, class... Args>
    static std::shared_ptr<const JsonData> make(Args&&... args) {
        return std::make_shared<const JsonData>(std::in_place_type<T>, std::forward<Args>(args)...);
    }

    Json::Type type() const {
        switch (value.index()) {
            case 0:
                return Json::NUL;
            case 1:
            case 2:
                return Json::NUMBER;
            case 3:
                return Json::BOOL;
            case 4:
                return Json::STRING;
            case 5:
                return Json::ARRAY;
            default:
                return Json::OBJECT;
        }
    }
    double number() const {
        if (auto d = std::get_if<double>(&value)) return *d;
        if (auto i = std::get_if<JsonInt>(&value)) return i->value;
        return 0;
    }

    static const JsonData& of(const Json& json) { return *json._data; }

    // A value whose control block and data the allocator places.
    template <class T, class Alloc, class... Args>
    static Json makeWith(const Alloc& alloc, Args&&... args) {
        Json json;
        json._data = std::allocate_shared<const JsonData>(alloc, std::in_place_type<T>, std::forward<Args>(args)...);
        return json;
    }

    const Value value;
};

namespace {

const std::shared_ptr<const JsonData>& sharedNull() {
    static const auto null = JsonData::make<std::nullptr_t>(nullptr);
    return null;
}
const std::shared_ptr<const JsonData>& sharedTrue() {
    static const auto v = JsonData::make<bool>(true);
    return v;
}
const std::shared_ptr<const JsonData>& sharedFalse() {
    static const auto v = JsonData::make<bool>(false);
    return v;
}
const Json& staticNull() {
    static const Json null;
    return null;
}
const std::string& emptyString() {
    static const std::string s;
    return s;
}
const Json::array& emptyArray() {
    static const Json::array a;
    return a;
}
const Json::object& emptyObject() {
    static const Json::object o;
    return o;
}

// ---- writing -------------------------------------------------------------------

struct Layout {
    const char* itemSeparator;
    const char* keySeparator;
};
constexpr Layout kSpaced{", ", ": "};
constexpr Layout kCompact{",", ":"};

void writeNumber(double value, std::string& out) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Same digits as "%.17g", without the locale's decimal point.
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 17);
    out.append(buf, result.ptr);
}

void writeString(const std::string& value, std::string& out) {
    out += '"';
    const size_t n = value.size();
    size_t plain = 0;  // start of the run of bytes copied as they are
    for (size_t i = 0; i < n; ++i) {
        const auto byte = static_cast<unsigned char>(value[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\' && byte != 0xe2) continue;
        const char* escape = nullptr;
        char buf[8];
        size_t width = 1;
        switch (byte) {
            case '\\':
                escape = "\\\\";
                break;
            case '"':
                escape = "\\\"";
                break;
            case '\b':
                escape = "\\b";
                break;
            case '\f':
                escape = "\\f";
                break;
            case '\n':
                escape = "\\n";
                break;
            case '\r':
                escape = "\\r";
                break;
            case '\t':
                escape = "\\t";
                break;
            case 0xe2:
                // Line and paragraph separators break script readers of the text.
                if (i + 2 < n && static_cast<unsigned char>(value[i + 1]) == 0x80) {
                    const auto last = static_cast<unsigned char>(value[i + 2]);
                    if (last == 0xa8) escape = "\\u2028";
                    if (last == 0xa9) escape = "\\u2029";
                    width = 3;
                }
                break;
            default:
                std::snprintf(buf, sizeof buf, "\\u%04x", byte);
                escape = buf;
                break;
        }
        if (!escape) continue;
        out.append(value, plain, i - plain);
        out += escape;
        i += width - 1;
        plain = i + 1;
    }
    out.append(value, plain, n - plain);
    out += '"';
}

void write(const JsonData& data, const Layout& layout, std::string& out) {
    struct Visitor {
        const Layout& layout;
        std::string& out;
        void operator()(std::nullptr_t) const { out += "null"; }
        void operator()(double d) const { writeNumber(d, out); }
        void operator()(JsonInt i) const {
            char buf[16];
            const auto result = std::to_chars(buf, buf + sizeof buf, i.value);
            out.append(buf, result.ptr);
        }
        void operator()(bool b) const { out += b ? "true" : "false"; }
        void operator()(const std::string& s) const { writeString(s, out); }
        void operator()(const Json::array& a) const {
            out += '[';
            bool first = true;
            for (const Json& item : a) {
                if (!first) out += layout.itemSeparator;
                first = false;
                write(JsonData::of(item), layout, out);
            }
            out += ']';
        }
        void operator()(const Json::object& o) const {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : o) {
                if (!first) out += layout.itemSeparator;
                first = false;
                writeString(key, out);
                out += layout.keySeparator;
                write(JsonData::of(item), layout, out);
            }
            out += '}';
        }
    };
    std::visit(Visitor{layout, out}, data.value);
}

// ---- parsing -------------------------------------------------------------------

// The room of one parse's values (their control blocks and data, not the
// strings, lists and members they own): carved from large blocks, never
// handed back one by one, freed whole when the last value of the parse goes.
class ParseArena {
public:
    void* allocate(size_t bytes, size_t align) {
        size_t at = (_used + align - 1) & ~(align - 1);
        if (_blocks.empty() || at + bytes > kBlockBytes) {
            if (bytes > kBlockBytes) {
                _large.emplace_back(new unsigned char[bytes]);
                return _large.back().get();
            }
            _blocks.emplace_back(new unsigned char[kBlockBytes]);
            at = 0;
        }
        _used = at + bytes;
        return _blocks.back().get() + at;
    }

private:
    // Below the size the C library maps pages for.
    static constexpr size_t kBlockBytes = 32 * 1024;
    std::vector<std::unique_ptr<unsigned char[]>> _blocks;
    std::vector<std::unique_ptr<unsigned char[]>> _large;
    size_t _used = 0;
};

template <class T>
struct ArenaAllocator {
    using value_type = T;
    explicit ArenaAllocator(std::shared_ptr<ParseArena> a) : arena(std::move(a)) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) : arena(other.arena) {}
    T* allocate(size_t n) { return static_cast<T*>(arena->allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T*, size_t) noexcept {}
    template <class U>
    bool operator==(const ArenaAllocator<U>& other) const {
        return arena == other.arena;
    }
    template <class U>
    bool operator!=(const ArenaAllocator<U>& other) const {
        return arena != other.arena;
    }
    // Every value made keeps the arena alive.
    std::shared_ptr<ParseArena> arena;
};

// Builds values from RapidJSON's events. Finished values wait on one stack
// until their array or object ends, which then takes them in one piece: an
// array gets its exact room once, an object its members in order (ascending
// keys, the common case, go in at the end without a search). The reader
// recurses once per open array or object; the builder refuses to open more
// than kMaxDepth, which bounds that recursion.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    bool Null() { return add(Json(nullptr)); }
    bool Bool(bool b) { return add(Json(b)); }
    // RapidJSON checks the grammar; the conversion is the standard library's,
    // exact to the last bit.
    bool RawNumber(const char* s, rapidjson::SizeType length, bool) {
        double d = 0;
        const auto [end, ec] = std::from_chars(s, s + length, d);
        if (ec == std::errc::result_out_of_range) {
            const std::string_view text(s, length);
            const size_t e = text.find_first_of("eE");
            const bool tiny = e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
            if (!tiny) {
                _outOfRange = true;
                return false;
            }
            d = text[0] == '-' ? -0.0 : 0.0;
        } else if (ec != std::errc() || end != s + length) {
            _outOfRange = true;
            return false;
        }
        return add(JsonData::makeWith<double>(_alloc, d));
    }
    bool String(const char* s, rapidjson::SizeType length, bool) {
        return add(JsonData::makeWith<std::string>(_alloc, s, length));
    }
    bool Key(const char* s, rapidjson::SizeType length, bool) {
        _keys.emplace_back(s, length);
        return true;
    }
    bool StartObject() { return open(); }
    bool StartArray() { return open(); }
    bool EndObject(rapidjson::SizeType count) {
        --_depth;
        const size_t first = _values.size() - count;
        const size_t firstKey = _keys.size() - count;
        Json::object members;
        for (size_t i = 0; i < count; ++i) {
            std::string& key = _keys[firstKey + i];
            Json& value = _values[first + i];
            // Placed at the end when it sorts last; a repeated key, left
            // untouched, keeps its last value.
            const size_t before = members.size();
            auto at = members.try_emplace(members.end(), std::move(key), std::move(value));
            if (members.size() == before) at->second = std::move(value);
        }
        _values.resize(first);
        _keys.resize(firstKey);
        return add(JsonData::makeWith<Json::object>(_alloc, std::move(members)));
    }
    bool EndArray(rapidjson::SizeType count) {
        --_depth;
        const size_t first = _values.size() - count;
        Json::array items(std::make_move_iterator(_values.begin() + static_cast<long>(first)),
                          std::make_move_iterator(_values.end()));
        _values.resize(first);
        return add(JsonData::makeWith<Json::array>(_alloc, std::move(items)));
    }

    bool tooDeep() const { return _tooDeep; }
    bool outOfRange() const { return _outOfRange; }
    Json result() { return std::move(_root); }

private:
    bool open() {
        if (_depth >= Json::kMaxDepth) {
            _tooDeep = true;
            return false;
        }
        ++_depth;
        return true;
    }
    bool add(Json value) {
        if (_depth == 0) {
            _root = std::move(value);
        } else {
            _values.push_back(std::move(value));
        }
        return true;
    }

    ArenaAllocator<JsonData> _alloc{std::make_shared<ParseArena>()};
    // Values waiting for their array or object to end, and the members' keys.
    std::vector<Json> _values;
    std::vector<std::string> _keys;
    int _depth = 0;
    Json _root;
    bool _tooDeep = false;
    bool _outOfRange = false;
};

}  // namespace

// ---- construction ----------------------------------------------------------------

Json::Json() noexcept : _data(sharedNull()) {}
Json::Json(std::nullptr_t) noexcept : _data(sharedNull()) {}
Json::Json(double value) : _data(JsonData::make<double>(value)) {}
Json::Json(int value) : _data(JsonData::make<JsonInt>(JsonInt{value})) {}
Json::Json(bool value) : _data(value ? sharedTrue() : sharedFalse()) {}
Json::Json(const std::string& value) : _data(JsonData::make<std::string>(value)) {}
Json::Json(std::string&& value) : _data(JsonData::make<std::string>(std::move(value))) {}
Json::Json(const char* value) : _data(JsonData::make<std::string>(value ? value : "")) {}
Json::Json(const array& values) : _data(JsonData::make<array>(values)) {}
Json::Json(array&& values) : _data(JsonData::make<array>(std::move(values))) {}
Json::Json(const object& values) : _data(JsonData::make<object>(values)) {}
Json::Json(object&& values) : _data(JsonData::make<object>(std::move(values))) {}

// ---- access -------------------------------------------------------------------------

Json::Type Json::type() const {
    return _data->type();
}

double Json::number_value() const {
    return _data->number();
}

int Json::int_value() const {
    if (auto i = std::get_if<JsonInt>(&_data->value)) return i->value;
    const double d = _data->number();
    if (std::isnan(d)) return 0;
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
}

bool Json::bool_value() const {
    auto b = std::get_if<bool>(&_data->value);
    return b ? *b : false;
}

const std::string& Json::string_value() const {
    auto s = std::get_if<std::string>(&_data->value);
    return s ? *s : emptyString();
}

const Json::array& Json::array_items() const {
    auto a = std::get_if<array>(&_data->value);
    return a ? *a : emptyArray();
}

const Json::object& Json::object_items() const {
    auto o = std::get_if<object>(&_data->value);
    return o ? *o : emptyObject();
}

const Json& Json::operator[](size_t i) const {
    const array& items = array_items();
    return i < items.size() ? items[i] : staticNull();
}

const Json& Json::operator[](const std::string& key) const {
    const object& members = object_items();
    auto it = members.find(key);
    return it != members.end() ? it->second : staticNull();
}

// ---- comparison ---------------------------------------------------------------------

bool Json::operator==(const Json& rhs) const {
    if (_data == rhs._data) return true;
    const Type t = type();
    if (t != rhs.type()) return false;
    switch (t) {
        case NUL:
            return true;
        case NUMBER:
            return number_value() == rhs.number_value();
        case BOOL:
            return bool_value() == rhs.bool_value();
        case STRING:
            return string_value() == rhs.string_value();
        case ARRAY:
            return array_items() == rhs.array_items();
        default:
            return object_items() == rhs.object_items();
    }
}

bool Json::operator<(const Json& rhs) const {
    if (_data == rhs._data) return false;
    const Type t = type();
    const Type u = rhs.type();
    if (t != u) return t < u;
    switch (t) {
        case NUL:
            return false;
        case NUMBER:
            return number_value() < rhs.number_value();
        case BOOL:
            return bool_value() < rhs.bool_value();
        case STRING:
            return string_value() < rhs.string_value();
        case ARRAY:
            return array_items() < rhs.array_items();
        default:
            return object_items() < rhs.object_items();
    }
}

// ---- text -------------------------------------------------------------------------------

std::string Json::dump() const {
    std::string out;
    dump(out);
    return out;
}

void Json::dump(std::string& out) const {
    write(*_data, kSpaced, out);
}

std::string Json::dumpCompact() const {
    std::string out;
    dumpCompact(out);
    return out;
}

void Json::dumpCompact(std::string& out) const {
    write(*_data, kCompact, out);
}

Json Json::parse(const std::string& in, std::string& err) {
    // Read in place from a copy: texts are unescaped where they stand instead
    // of through the reader's own stack. The copy ends with a NUL, as the
    // reader's end of text.
    std::string text(in);
    rapidjson::InsituStringStream stream(text.data());
    rapidjson::Reader reader;
    TreeBuilder builder;
    constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseInsituFlag;
    const rapidjson::ParseResult ok = reader.Parse<kFlags>(stream, builder);
    if (!ok) {
        if (builder.tooDeep()) {
            err = "exceeded maximum nesting depth (" + std::to_string(kMaxDepth) + ") at offset " +
                  std::to_string(ok.Offset());
        } else if (builder.outOfRange()) {
            err = "number out of range at offset " + std::to_string(ok.Offset());
        } else {
            err = std::string(rapidjson::GetParseError_En(ok.Code())) + " at offset " +
                  std::to_string(ok.Offset());
        }
        return Json();
    }
    if (stream.Tell() != in.size()) {
        // RapidJSON takes a NUL byte for the end of the text.
        err = "unexpected trailing NUL byte at offset " + std::to_string(stream.Tell());
        return Json();
    }
    err.clear();
    return builder.result();
}

Json Json::parse(const char* in, std::string& err) {
    if (!in) {
        err = "null input";
        return Json();
    }
    return parse(std::string(in), err);
}

}  // namespace json11
