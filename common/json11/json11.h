#pragma once
// The shared JSON value type: an immutable value (null, number, bool, string,
// array, object) that is cheap to copy: null, numbers and flags are held in
// the value itself, texts, lists and objects are shared (counted, safe to
// copy and drop on any thread). Objects keep their members in
// ascending byte order of the keys, so every text written from them lists the
// keys in that order. Parsing goes through RapidJSON; numbers are doubles.
#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace json11 {

class JsonData;
class ParseArena;

// Room for a value of the parse that owns an arena (never handed back one by
// one); without an arena, the ordinary allocator.
void* allocateInArena(ParseArena* arena, size_t bytes, size_t align);

// The allocator of a list's items and an object's members. A parsed list or
// object keeps them in its parse's room; every copy of a list or object (and
// every one built by callers) uses ordinary room, so no copy depends on a parse.
template <class T>
class MemberAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    MemberAllocator() noexcept = default;
    explicit MemberAllocator(ParseArena* arena) noexcept : _arena(arena) {}
    template <class U>
    MemberAllocator(const MemberAllocator<U>& other) noexcept : _arena(other.arena()) {}

    T* allocate(size_t n) {
        if (_arena) return static_cast<T*>(allocateInArena(_arena, n * sizeof(T), alignof(T)));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, size_t n) noexcept {
        if (!_arena) std::allocator<T>().deallocate(p, n);
    }
    MemberAllocator select_on_container_copy_construction() const noexcept { return MemberAllocator(); }

    ParseArena* arena() const noexcept { return _arena; }
    template <class U>
    bool operator==(const MemberAllocator<U>& other) const noexcept {
        return _arena == other.arena();
    }
    template <class U>
    bool operator!=(const MemberAllocator<U>& other) const noexcept {
        return _arena != other.arena();
    }

private:
    ParseArena* _arena = nullptr;
};

// The order of std::string's own comparison (bytes as unsigned, then length),
// inline: keys are short, a library call per comparison costs more.
struct KeyLess {
    static bool before(std::string_view a, std::string_view b) noexcept {
        const size_t n = a.size() < b.size() ? a.size() : b.size();
        for (size_t i = 0; i < n; ++i) {
            if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
        }
        return a.size() < b.size();
    }
    bool operator()(const std::string& a, const std::string& b) const noexcept { return before(a, b); }
};

class Json final {
public:
    enum Type { NUL, NUMBER, BOOL, STRING, ARRAY, OBJECT };

    typedef std::vector<Json, MemberAllocator<Json>> array;
    typedef std::map<std::string, Json, KeyLess, MemberAllocator<std::pair<const std::string, Json>>> object;

    // Nesting deeper than this is refused by parse().
    static constexpr int kMaxDepth = 200;

    Json() noexcept : _kind(kNull) {}
    Json(std::nullptr_t) noexcept : _kind(kNull) {}
    Json(double value) noexcept : _kind(kDouble) { _u.number = value; }
    Json(int value) noexcept : _kind(kInt) { _u.integer = value; }
    Json(bool value) noexcept : _kind(kBool) { _u.flag = value; }
    Json(const std::string& value);
    Json(std::string&& value);
    Json(const char* value);  // a null pointer gives the empty string
    Json(const array& values);
    Json(array&& values);
    Json(const object& values);
    Json(object&& values);

    // Anything with a to_json() member.
    template <class T, class = decltype(&T::to_json)>
    Json(const T& t) : Json(t.to_json()) {}

    // Maps with string-like keys and Json-like values (std::map, std::unordered_map).
    template <class M,
              typename std::enable_if<
                  std::is_constructible<std::string, decltype(std::declval<M>().begin()->first)>::value &&
                      std::is_constructible<Json, decltype(std::declval<M>().begin()->second)>::value,
                  int>::type = 0>
    Json(const M& m) : Json(object(m.begin(), m.end())) {}

    // Sequences of Json-like values (std::vector, std::list, std::set).
    template <class V, typename std::enable_if<
                           std::is_constructible<Json, decltype(*std::declval<V>().begin())>::value &&
                               !std::is_same<V, array>::value,
                           int>::type = 0>
    Json(const V& v) : Json(array(v.begin(), v.end())) {}

    // Pointers would otherwise turn into bool.
    Json(void*) = delete;

    Json(const Json& other) noexcept : _kind(other._kind), _u(other._u) {
        if (_kind >= kString) retain();
    }
    Json(Json&& other) noexcept : _kind(other._kind), _u(other._u) { other._kind = kNull; }
    Json& operator=(const Json& other) noexcept {
        Json copy(other);
        swap(copy);
        return *this;
    }
    Json& operator=(Json&& other) noexcept {
        Json moved(std::move(other));
        swap(moved);
        return *this;
    }
    ~Json() {
        if (_kind >= kString) release();
    }

    Type type() const;
    bool is_null() const { return type() == NUL; }
    bool is_number() const { return type() == NUMBER; }
    bool is_bool() const { return type() == BOOL; }
    bool is_string() const { return type() == STRING; }
    bool is_array() const { return type() == ARRAY; }
    bool is_object() const { return type() == OBJECT; }

    // Wrong-type accessors answer 0, false, or an empty string, array or object.
    double number_value() const;
    // The number cut toward zero, clamped to the int range; NaN gives 0.
    int int_value() const;
    bool bool_value() const;
    const std::string& string_value() const;
    const array& array_items() const;
    const object& object_items() const;

    // Out of range, missing key or wrong type: a shared null value.
    const Json& operator[](size_t i) const;
    const Json& operator[](const std::string& key) const;

    // json11's layout: "[1, 2]" and "{\"a\": 1, \"b\": 2}".
    std::string dump() const;
    void dump(std::string& out) const;  // appends

    // The compact layout every stored or sent text uses: no spaces at all,
    // "[1,2]" and "{\"a\":1,\"b\":2}".
    std::string dumpCompact() const;
    void dumpCompact(std::string& out) const;  // appends

    // One JSON document, optionally surrounded by whitespace. On failure
    // answers null and sets err to what went wrong and where; err is
    // cleared on success. The shared values of one parse (texts, lists,
    // objects, their items and member nodes: not their texts) share one block
    // of room, freed when the last of them goes.
    static Json parse(const std::string& in, std::string& err);
    static Json parse(const char* in, std::string& err);

    bool operator==(const Json& rhs) const;
    bool operator<(const Json& rhs) const;
    bool operator!=(const Json& rhs) const { return !(*this == rhs); }
    bool operator<=(const Json& rhs) const { return !(rhs < *this); }
    bool operator>(const Json& rhs) const { return rhs < *this; }
    bool operator>=(const Json& rhs) const { return !(*this < rhs); }

private:
    friend class JsonData;

    // kInt remembers a number built from an int, written as one.
    enum Kind : unsigned char { kNull, kDouble, kInt, kBool, kString, kArray, kObject };
    union Payload {
        double number;
        int integer;
        bool flag;
        JsonData* data;  // kString, kArray, kObject: one count held
    };

    void retain() const noexcept;
    void release() noexcept;
    void swap(Json& other) noexcept {
        std::swap(_kind, other._kind);
        std::swap(_u, other._u);
    }

    Kind _kind;
    Payload _u{};
};

}  // namespace json11
