#include "json11/json11.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#include <rapidjson/stream.h>

#include <atomic>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <new>
#include <string_view>

namespace json11 {

namespace {

// Arena blocks of finished parses, kept for the next ones: a parse in steady
// state asks the C library for no large room (a large request also makes it
// sweep every small freed chunk together, which the members' nodes pay for).
class BlockPool {
public:
    static constexpr size_t kBlockBytes = 32 * 1024;

    // Never destroyed: the values of a parse may go after static destructors.
    static BlockPool& shared() {
        static BlockPool* const pool = new BlockPool;
        return *pool;
    }

    std::unique_ptr<unsigned char[]> take() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (!_free.empty()) {
                std::unique_ptr<unsigned char[]> block = std::move(_free.back());
                _free.pop_back();
                return block;
            }
        }
        return std::unique_ptr<unsigned char[]>(new unsigned char[kBlockBytes]);
    }

    void give(std::unique_ptr<unsigned char[]> block) {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_free.size() < kKept) _free.push_back(std::move(block));
    }

private:
    static constexpr size_t kKept = 64;  // 2 MB
    std::mutex _mutex;
    std::vector<std::unique_ptr<unsigned char[]>> _free;
};

}  // namespace

// The room of one parse's shared values (the records below, the items of its
// lists and the nodes of its objects' members, not their texts): carved from
// large blocks, never handed back one by one, freed whole when the last record
// of the parse goes. Records are counted without atomics while the parse makes
// them; the live count starts far above zero so no release during the parse
// can end it, and seal() turns it into the true count when the parse is over.
// A document of which no value was ever copied goes in one step when its
// result goes: the room its values hold outside the arena (long texts and
// keys) is listed as it is made, and only that is freed.
class ParseArena {
public:
    ParseArena() = default;
    ParseArena(const ParseArena&) = delete;
    ParseArena& operator=(const ParseArena&) = delete;
    ~ParseArena() {
        for (auto& block : _blocks) BlockPool::shared().give(std::move(block));
    }

    void* allocate(size_t bytes, size_t align) {
        size_t at = (_used + align - 1) & ~(align - 1);
        if (_blocks.empty() || at + bytes > kBlockBytes) {
            if (bytes > kBlockBytes) {
                _large.emplace_back(new unsigned char[bytes]);
                return _large.back().get();
            }
            _blocks.push_back(BlockPool::shared().take());
            at = 0;
        }
        _used = at + bytes;
        return _blocks.back().get() + at;
    }

    // A record now lives in the room allocated for it.
    void madeRecord() { ++_made; }

    // A value of the parse holds room of its own outside the arena.
    void heldOutside(std::string* text) {
        _outside = new (allocate(sizeof(Outside), alignof(Outside))) Outside{_outside, text};
    }

    // The record the parse answered with.
    void setResult(const void* record) { _result = record; }

    // A count was taken on one of the parse's records (any thread): from now
    // on each record goes by its own count.
    void shared() {
        if (!_shared.load(std::memory_order_relaxed)) _shared.store(true, std::memory_order_relaxed);
    }

    // Whether the record going is the parse's result and with it every record
    // of the parse goes: none was ever shared, none has gone before.
    bool goesWhole(const void* record) const {
        return record == _result && !_shared.load(std::memory_order_relaxed) &&
               _live.load(std::memory_order_acquire) == _made;
    }

    // Every record at once, without their destructors: what they hold in the
    // arena goes with it, the rest was listed.
    void dropWhole() {
        for (const Outside* o = _outside; o; o = o->next) o->text->~basic_string();
        delete this;
    }

    // The parse is over: from now on the last record dropped frees the room.
    void seal() {
        const std::ptrdiff_t change = _made - kOpen;
        if (_live.fetch_add(change, std::memory_order_acq_rel) + change == 0) delete this;
    }

    // Records gone (any thread).
    void drop(std::ptrdiff_t count) {
        if (_live.fetch_sub(count, std::memory_order_acq_rel) == count) delete this;
    }

private:
    struct Outside {
        const Outside* next;
        std::string* text;
    };

    // Below the size the C library maps pages for.
    static constexpr size_t kBlockBytes = BlockPool::kBlockBytes;
    static constexpr std::ptrdiff_t kOpen = PTRDIFF_MAX / 2;
    std::vector<std::unique_ptr<unsigned char[]>> _blocks;
    std::vector<std::unique_ptr<unsigned char[]>> _large;
    size_t _used = 0;
    std::ptrdiff_t _made = 0;
    std::atomic<std::ptrdiff_t> _live{kOpen};
    const Outside* _outside = nullptr;
    const void* _result = nullptr;
    std::atomic<bool> _shared{false};
};

namespace {

// Whether a text's characters are held apart from the string itself.
bool holdsRoomOutside(const std::string& text) {
    const std::less<const char*> before;
    const char* self = reinterpret_cast<const char*>(&text);
    return before(text.data(), self) || !before(text.data(), self + sizeof text);
}

}  // namespace

void* allocateInArena(ParseArena* arena, size_t bytes, size_t align) {
    return arena->allocate(bytes, align);
}

// The shared part of a text, list or object value: a count of the values
// holding it and, for a parse's values, the room it was made in.
class JsonData {
public:
    explicit JsonData(ParseArena* arena) : _arena(arena) {}

    template <class T>
    static T& of(const Json& json) {
        return *static_cast<T*>(json._u.data);
    }

    // A value holding a new record of type T (JsonText, JsonList, JsonMembers),
    // in the arena when one is given.
    template <class T, class... Args>
    static Json make(Json::Kind kind, ParseArena* arena, Args&&... args) {
        JsonData* data = nullptr;
        if (arena) {
            data = new (arena->allocate(sizeof(T), alignof(T))) T(arena, std::forward<Args>(args)...);
            arena->madeRecord();
        } else {
            data = new T(arena, std::forward<Args>(args)...);
        }
        Json json;
        json._kind = kind;
        json._u.data = data;
        return json;
    }

    static Json text(ParseArena* arena, const char* s, size_t length);
    static Json list(ParseArena* arena, Json::array&& items);
    static Json members(ParseArena* arena, Json::object&& members);
    // The members of a value made by members(), to be filled while it is
    // still the only holder.
    static Json::object& membersToFill(Json& json);
    static bool isInt(const Json& json) { return json._kind == Json::kInt; }
    static bool sameRecord(const Json& a, const Json& b) {
        return a._kind >= Json::kString && a._kind == b._kind && a._u.data == b._u.data;
    }

    static void retain(const Json& json) {
        JsonData* data = json._u.data;
        data->_refs.fetch_add(1, std::memory_order_relaxed);
        if (data->_arena) data->_arena->shared();
    }
    // A parse's answer: its record (if any) may take the whole parse with it.
    static void setResult(const Json& json) {
        if (json._kind >= Json::kString) json._u.data->_arena->setResult(json._u.data);
    }
    static void release(Json& json);

private:
    template <class T>
    static void destroy(JsonData* data) {
        ParseArena* arena = data->_arena;
        if (!arena) {
            delete static_cast<T*>(data);
            return;
        }
        // A record going while another of its arena is torn down on this
        // thread leaves its drop to that one, which keeps the arena alive:
        // a whole document gives its arena one count back, not one per record.
        Teardown& current = currentTeardown();
        if (current.arena == arena) {
            static_cast<T*>(data)->~T();
            ++current.records;
            return;
        }
        const Teardown outer = current;
        current = Teardown{arena, 1};
        static_cast<T*>(data)->~T();
        const std::ptrdiff_t records = current.records;
        current = outer;
        arena->drop(records);
    }

    struct Teardown {
        ParseArena* arena = nullptr;
        std::ptrdiff_t records = 0;
    };
    // This thread's outermost teardown of a parse's record.
    static Teardown& currentTeardown() {
        thread_local Teardown current;
        return current;
    }

    std::atomic<unsigned> _refs{1};
    ParseArena* const _arena;
};

namespace {

template <class T>
struct JsonRecord : JsonData {
    template <class... Args>
    explicit JsonRecord(ParseArena* arena, Args&&... args)
        : JsonData(arena), value(std::forward<Args>(args)...) {}
    T value;
};
using JsonText = JsonRecord<std::string>;
using JsonList = JsonRecord<Json::array>;
using JsonMembers = JsonRecord<Json::object>;

}  // namespace

void JsonData::release(Json& json) {
    JsonData* data = json._u.data;
    // The only holder: no other thread can take a count meanwhile.
    if (data->_refs.load(std::memory_order_acquire) != 1 &&
        data->_refs.fetch_sub(1, std::memory_order_acq_rel) != 1) {
        return;
    }
    if (data->_arena && data->_arena->goesWhole(data)) {
        data->_arena->dropWhole();
        return;
    }
    switch (json._kind) {
        case Json::kString:
            destroy<JsonText>(data);
            break;
        case Json::kArray:
            destroy<JsonList>(data);
            break;
        default:
            destroy<JsonMembers>(data);
            break;
    }
}

Json JsonData::text(ParseArena* arena, const char* s, size_t length) {
    Json json = make<JsonText>(Json::kString, arena, s, length);
    std::string& text = of<JsonText>(json).value;
    if (arena && holdsRoomOutside(text)) arena->heldOutside(&text);
    return json;
}

Json JsonData::list(ParseArena* arena, Json::array&& items) {
    return make<JsonList>(Json::kArray, arena, std::move(items));
}

Json JsonData::members(ParseArena* arena, Json::object&& members) {
    return make<JsonMembers>(Json::kObject, arena, std::move(members));
}

Json::object& JsonData::membersToFill(Json& json) {
    return of<JsonMembers>(json).value;
}

void Json::retain() const noexcept {
    JsonData::retain(*this);
}

void Json::release() noexcept {
    JsonData::release(*this);
}

namespace {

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

void write(const Json& json, const Layout& layout, std::string& out) {
    switch (json.type()) {
        case Json::NUL:
            out += "null";
            break;
        case Json::NUMBER:
            if (JsonData::isInt(json)) {
                char buf[16];
                const auto result = std::to_chars(buf, buf + sizeof buf, json.int_value());
                out.append(buf, result.ptr);
            } else {
                writeNumber(json.number_value(), out);
            }
            break;
        case Json::BOOL:
            out += json.bool_value() ? "true" : "false";
            break;
        case Json::STRING:
            writeString(json.string_value(), out);
            break;
        case Json::ARRAY: {
            out += '[';
            bool first = true;
            for (const Json& item : json.array_items()) {
                if (!first) out += layout.itemSeparator;
                first = false;
                write(item, layout, out);
            }
            out += ']';
            break;
        }
        case Json::OBJECT: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : json.object_items()) {
                if (!first) out += layout.itemSeparator;
                first = false;
                writeString(key, out);
                out += layout.keySeparator;
                write(item, layout, out);
            }
            out += '}';
            break;
        }
    }
}

// ---- parsing -------------------------------------------------------------------

// Exactly the double nearest to the decimal text of a JSON number, without
// the general conversion when the digits fit 2^53 and the fraction is at most
// 22 digits: both are then exact doubles and one division rounds correctly.
// Answers false for every other text (exponents, long digit runs).
bool quickNumber(const char* s, size_t length, double& out) {
    static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (length > 18) return false;  // more than 16 digits
    const char* p = s;
    const char* end = s + length;
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    uint64_t digits = 0;  // at most 18 digits: no overflow
    int count = 0;
    const char* point = nullptr;
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit <= 9) {
            digits = digits * 10 + digit;
            ++count;
        } else if (*p == '.' && !point) {
            point = p;
        } else {
            return false;
        }
    }
    const long fraction = point ? end - point - 1 : 0;
    if (count == 0 || count > 16 || digits > (uint64_t{1} << 53) || fraction > 22) return false;
    const double value = static_cast<double>(digits) / kTens[fraction];
    out = negative ? -value : value;
    return true;
}

// Builds values from RapidJSON's events. Finished values wait on one stack
// until their array or object ends, which then takes them in one piece: an
// array gets its exact room once, an object its members in order (ascending
// keys, the common case, go in without a search). Keys are read
// where they stand in the parsed text, which outlives the builder. The reader
// recurses once per open array or object; the builder refuses to open more
// than kMaxDepth, which bounds that recursion.
// Room one thread's parses reuse: the copy of the text read in place and the
// builder's stacks. Kept between parses up to a bound.
struct ParseScratch {
    std::string text;
    // Values waiting for their array or object to end, and the members' keys.
    std::vector<Json> values;
    std::vector<std::string_view> keys;

    void trim() {
        constexpr size_t kKeptBytes = 1 << 20;
        if (text.capacity() > kKeptBytes) std::string().swap(text);
        if (values.capacity() * sizeof(Json) > kKeptBytes) std::vector<Json>().swap(values);
        if (keys.capacity() * sizeof(std::string_view) > kKeptBytes)
            std::vector<std::string_view>().swap(keys);
    }
};

class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    explicit TreeBuilder(ParseScratch& scratch) : _values(scratch.values), _keys(scratch.keys) {}
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;
    ~TreeBuilder() {
        // Values still waiting (a failed parse) go before the room is sealed.
        _values.clear();
        _keys.clear();
        _root = Json();
        _arena->seal();
    }

    bool Null() { return add(Json(nullptr)); }
    bool Bool(bool b) { return add(Json(b)); }
    // RapidJSON checks the grammar; the conversion is exact to the last bit.
    bool RawNumber(const char* s, rapidjson::SizeType length, bool) {
        double d = 0;
        if (quickNumber(s, length, d)) return add(Json(d));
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
        return add(Json(d));
    }
    bool String(const char* s, rapidjson::SizeType length, bool) {
        return add(JsonData::text(_arena, s, length));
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
        Json value = JsonData::members(_arena, Json::object(Json::object::allocator_type(_arena)));
        Json::object& members = JsonData::membersToFill(value);
        // Taken from the last member back: a key that sorts before every key
        // so far goes in at the front, which the map takes with one key
        // comparison (at the back it makes two). The first one seen of a
        // repeated key is its last value, which stays.
        std::string_view least;
        for (size_t i = count; i-- > 0;) {
            const std::string_view key = _keys[firstKey + i];
            Json& item = _values[first + i];
            if (i + 1 == count || KeyLess::before(key, least)) {
                const auto at = members.emplace_hint(members.begin(), std::piecewise_construct,
                                                     std::forward_as_tuple(key.data(), key.size()),
                                                     std::forward_as_tuple(std::move(item)));
                if (holdsRoomOutside(at->first)) _arena->heldOutside(const_cast<std::string*>(&at->first));
                least = key;
            } else {
                const auto [at, added] = members.try_emplace(std::string(key), std::move(item));
                if (added && holdsRoomOutside(at->first)) {
                    _arena->heldOutside(const_cast<std::string*>(&at->first));
                }
            }
        }
        _values.resize(first);
        _keys.resize(firstKey);
        return add(std::move(value));
    }
    bool EndArray(rapidjson::SizeType count) {
        --_depth;
        const size_t first = _values.size() - count;
        Json::array items(std::make_move_iterator(_values.begin() + static_cast<long>(first)),
                          std::make_move_iterator(_values.end()), Json::array::allocator_type(_arena));
        _values.resize(first);
        return add(JsonData::list(_arena, std::move(items)));
    }

    bool tooDeep() const { return _tooDeep; }
    bool outOfRange() const { return _outOfRange; }
    Json result() {
        JsonData::setResult(_root);
        return std::move(_root);
    }

private:
    bool open() {
        if (_depth >= Json::kMaxDepth) {
            _tooDeep = true;
            return false;
        }
        ++_depth;
        return true;
    }
    bool add(Json&& value) {
        if (_depth == 0) {
            _root = std::move(value);
        } else {
            _values.push_back(std::move(value));
        }
        return true;
    }

    // Sealed (and freed, once no value holds it) when the builder goes.
    ParseArena* const _arena = new ParseArena;
    std::vector<Json>& _values;
    std::vector<std::string_view>& _keys;
    int _depth = 0;
    Json _root;
    bool _tooDeep = false;
    bool _outOfRange = false;
};

Json parseText(const std::string& in, ParseScratch& scratch, std::string& err) {
    // Read in place from a copy: texts are unescaped where they stand instead
    // of through the reader's own stack. The copy ends with a NUL, as the
    // reader's end of text.
    scratch.text.assign(in);
    rapidjson::InsituStringStream stream(scratch.text.data());
    rapidjson::Reader reader;
    TreeBuilder builder(scratch);
    constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseInsituFlag;
    const rapidjson::ParseResult ok = reader.Parse<kFlags>(stream, builder);
    if (!ok) {
        if (builder.tooDeep()) {
            err = "exceeded maximum nesting depth (" + std::to_string(Json::kMaxDepth) + ") at offset " +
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

}  // namespace

// ---- construction ----------------------------------------------------------------

Json::Json(const std::string& value) : Json(JsonData::text(nullptr, value.data(), value.size())) {}
Json::Json(std::string&& value) : Json(JsonData::make<JsonText>(kString, nullptr, std::move(value))) {}
Json::Json(const char* value) : Json(value ? std::string(value) : std::string()) {}
Json::Json(const array& values) : Json(JsonData::list(nullptr, array(values))) {}
Json::Json(array&& values) : Json(JsonData::list(nullptr, std::move(values))) {}
Json::Json(const object& values) : Json(JsonData::members(nullptr, object(values))) {}
Json::Json(object&& values) : Json(JsonData::members(nullptr, std::move(values))) {}

// ---- access -------------------------------------------------------------------------

Json::Type Json::type() const {
    static constexpr Type kTypes[] = {NUL, NUMBER, NUMBER, BOOL, STRING, ARRAY, OBJECT};
    return kTypes[_kind];
}

double Json::number_value() const {
    if (_kind == kDouble) return _u.number;
    if (_kind == kInt) return _u.integer;
    return 0;
}

int Json::int_value() const {
    if (_kind == kInt) return _u.integer;
    if (_kind != kDouble) return 0;
    const double d = _u.number;
    if (std::isnan(d)) return 0;
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
}

bool Json::bool_value() const {
    return _kind == kBool && _u.flag;
}

const std::string& Json::string_value() const {
    return _kind == kString ? JsonData::of<JsonText>(*this).value : emptyString();
}

const Json::array& Json::array_items() const {
    return _kind == kArray ? JsonData::of<JsonList>(*this).value : emptyArray();
}

const Json::object& Json::object_items() const {
    return _kind == kObject ? JsonData::of<JsonMembers>(*this).value : emptyObject();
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
    if (JsonData::sameRecord(*this, rhs)) return true;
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
    if (JsonData::sameRecord(*this, rhs)) return false;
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
    write(*this, kSpaced, out);
}

std::string Json::dumpCompact() const {
    std::string out;
    dumpCompact(out);
    return out;
}

void Json::dumpCompact(std::string& out) const {
    write(*this, kCompact, out);
}

Json Json::parse(const std::string& in, std::string& err) {
    thread_local ParseScratch scratch;
    Json result = parseText(in, scratch, err);
    scratch.trim();
    return result;
}

Json Json::parse(const char* in, std::string& err) {
    if (!in) {
        err = "null input";
        return Json();
    }
    return parse(std::string(in), err);
}

}  // namespace json11
