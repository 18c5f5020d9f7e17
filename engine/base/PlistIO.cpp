/*
 * Turns property-list bytes into engine values, and engine values into XML text, with libplist
 * handling the format itself. Reading passes a fixed row of gates: the size, a scan of the raw
 * bytes that bounds nesting (and cycles and expansion in the binary form), the library's reader,
 * then a recursive copy of its node tree into a Value. The raw scan has to precede the reader, and
 * the zero-byte check has to precede the copy. The caller's value is assigned last, so a refusal
 * at any gate leaves it alone. Writing builds a node tree from the value and lets the library
 * print it. No state is kept between calls.
 */
#include "engine/base/PlistIO.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Seconds between 1970-01-01 and the plist epoch 2001-01-01.
constexpr double kPlistEpochOffset = 978307200.0;

// Owns the root of a node tree. Freeing the root frees its children too, so each early return in
// parse() needs no cleanup of its own.
struct PlistHolder {
    plist_t node = nullptr;
    ~PlistHolder() {
        if (node) plist_free(node);
    }
};

// Keeps a number as int when it fits 32 bits and falls back to double otherwise: 2147483647 stays
// an int, 2147483648 becomes a double. Beyond 2^53 a double no longer holds every integer exactly.
Value fromInteger(int64_t v) {
    if (v >= INT32_MIN && v <= INT32_MAX) return Value(static_cast<int>(v));
    return Value(static_cast<double>(v));
}

// Copies one library node, and by recursion its children, into *out. depth is the level of this
// node, 1 for the root. On false the half-built containers are dropped and *out keeps what it
// held.
bool convert(plist_t node, Value* out, size_t depth) {
    if (depth > PlistIO::kMaxNesting) return false;
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            uint8_t b = 0;
            plist_get_bool_val(node, &b);
            *out = Value(b != 0);
            return true;
        }
        // The 64 bits are read as signed, so a node holding 2^64-1 comes out as -1. build() stores
        // negative ints by the matching cast.
        case PLIST_UINT: {
            uint64_t v = 0;
            plist_get_uint_val(node, &v);
            *out = fromInteger(static_cast<int64_t>(v));
            return true;
        }
        case PLIST_UID: {
            uint64_t v = 0;
            plist_get_uid_val(node, &v);
            *out = fromInteger(static_cast<int64_t>(v));
            return true;
        }
        case PLIST_REAL: {
            double d = 0;
            plist_get_real_val(node, &d);
            *out = Value(d);
            return true;
        }
        case PLIST_DATE: {
            // The library counts dates from 2001, hence the epoch offset: sec 86400 with usec
            // 500000 gives 978393600.5.
            int32_t sec = 0, usec = 0;
            plist_get_date_val(node, &sec, &usec);
            *out = Value(kPlistEpochOffset + sec + usec / 1e6);
            return true;
        }
        case PLIST_STRING: {
            // By pointer: the copying getter asserts on text with a zero byte.
            uint64_t len = 0;
            // The pointer belongs to the node and must not be freed here. strnlen() ends the text
            // at a zero byte, or at len when there is none.
            const char* s = plist_get_string_ptr(node, &len);
            *out = Value(s ? std::string(s, strnlen(s, static_cast<size_t>(len))) : std::string());
            return true;
        }
        case PLIST_DATA: {
            char* d = nullptr;
            uint64_t len = 0;
            // Unlike the string pointer above, this is a copy handed to the caller, so it is
            // released with free(). Building the string by length keeps zero bytes inside the
            // block.
            plist_get_data_val(node, &d, &len);
            *out = Value(std::string(d ? d : "", d ? static_cast<size_t>(len) : 0));
            free(d);
            return true;
        }
        case PLIST_ARRAY: {
            ValueVector vec;
            const uint32_t n = plist_array_get_size(node);
            // The reservation is capped, so a huge element count does not claim memory up front;
            // longer arrays simply grow as items arrive.
            vec.reserve(std::min<uint32_t>(n, 4096));
            for (uint32_t i = 0; i < n; ++i) {
                Value item;
                plist_t child = plist_array_get_item(node, i);
                if (!child || !convert(child, &item, depth + 1)) return false;
                vec.push_back(std::move(item));
            }
            *out = Value(std::move(vec));
            return true;
        }
        case PLIST_DICT: {
            ValueMap map;
            plist_dict_iter it = nullptr;
            plist_dict_new_iter(node, &it);
            if (!it) return false;
            bool ok = true;
            // A failing child clears ok instead of returning, so that the key and the iterator are
            // still freed below.
            while (ok) {
                char* key = nullptr;
                plist_t child = nullptr;
                plist_dict_next_item(node, it, &key, &child);
                // A null child marks the end of the dictionary.
                if (!child) {
                    free(key);
                    break;
                }
                Value item;
                ok = convert(child, &item, depth + 1);
                // A repeated key overwrites the earlier entry, and a missing key is stored under
                // the empty string.
                if (ok) map[key ? key : ""] = std::move(item);
                free(key);
            }
            free(it);
            if (!ok) return false;
            *out = Value(std::move(map));
            return true;
        }
        // Node types without a counterpart become an empty Value and count as success, so one such
        // entry does not spoil the document.
        default:
            *out = Value();
            return true;
    }
}

// Builds a new node tree for v, which the caller owns. Adding a node to an array or dictionary
// hands it to that parent, so freeing the root is enough.
plist_t build(const Value& v) {
    switch (v.getType()) {
        case Value::Type::BOOLEAN:
            return plist_new_bool(v.asBool() ? 1 : 0);
        case Value::Type::INTEGER:
            return plist_new_uint(static_cast<uint64_t>(static_cast<int64_t>(v.asInt())));
        case Value::Type::FLOAT:
        case Value::Type::DOUBLE:
            return plist_new_real(v.asDouble());
        case Value::Type::STRING:
            // Passing c_str() means the text ends at its first zero byte.
            return plist_new_string(v.asString().c_str());
        case Value::Type::VECTOR: {
            plist_t arr = plist_new_array();
            for (const Value& item : v.asValueVector()) plist_array_append_item(arr, build(item));
            return arr;
        }
        case Value::Type::MAP: {
            plist_t dict = plist_new_dict();
            // Sorts pointers to the entries rather than copies of them, so nested values are not
            // duplicated. They stay valid because the map is not changed meanwhile. A fixed key
            // order gives equal values the same text.
            std::vector<const ValueMap::value_type*> entries;
            for (const auto& e : v.asValueMap()) entries.push_back(&e);
            std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
            for (const auto* e : entries) plist_dict_set_item(dict, e->first.c_str(), build(e->second));
            return dict;
        }
        case Value::Type::NONE:
            break;
    }
    // A plist has no null; an empty string stands in.
    return plist_new_string("");
}

// Tags as the plist library's XML reader finds them: a tag ends at the first
// '>', comments, processing instructions, declarations and CDATA sections are
// skipped. Every element counts as a level and only a close tag matching the
// innermost open one ends it, so the count is never below the reader's own.
bool xmlNestingWithin(const char* p, const char* end, size_t maxLevels) {
    // Returns the position just after the marker, or end when it is absent, which finishes the
    // scan.
    auto skipPast = [&](const char* from, const char* marker) {
        const size_t n = std::strlen(marker);
        for (const char* q = from; q + n <= end; ++q)
            if (std::memcmp(q, marker, n) == 0) return q + n;
        return end;
    };
    auto startsWith = [&](const char* q, const char* marker) {
        const size_t n = std::strlen(marker);
        return static_cast<size_t>(end - q) >= n && std::memcmp(q, marker, n) == 0;
    };
    // A slash ends a name too, so "<a/>" and "<a>" both give "a".
    auto isNameEnd = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '>' || c == '/'; };
    // The names point into the scanned text, which must outlive the scan; nothing is copied.
    std::vector<std::pair<const char*, size_t>> open;  // names of the open elements
    // For "<plist><dict><array/></dict></plist>" the open count runs 1, 2, 2, 1, 0: the
    // self-closed array adds no level.
    while (p < end) {
        p = static_cast<const char*>(std::memchr(p, '<', static_cast<size_t>(end - p)));
        if (!p) break;
        // The longer markers are tried before the plain "<!". Otherwise a comment would end at the
        // first ">" inside it, and tags in the rest of it would be counted.
        if (startsWith(p, "<!--")) {
            p = skipPast(p + 4, "-->");
        } else if (startsWith(p, "<![CDATA[")) {
            p = skipPast(p + 9, "]]>");
        } else if (startsWith(p, "<?")) {
            p = skipPast(p + 2, "?>");
        } else if (startsWith(p, "<!")) {
            p = skipPast(p + 2, ">");
        } else {
            const bool closing = startsWith(p, "</");
            const char* name = p + (closing ? 2 : 1);
            const char* nameEnd = name;
            while (nameEnd < end && !isNameEnd(*nameEnd)) ++nameEnd;
            const char* tagEnd = static_cast<const char*>(std::memchr(name, '>', static_cast<size_t>(end - name)));
            // A tag cut off by the end of the text opens nothing more, so the depth found so far
            // stands.
            if (!tagEnd) break;
            const size_t len = static_cast<size_t>(nameEnd - name);
            if (closing) {
                // A close tag that does not match is ignored, which can only leave the count too
                // high, not too low.
                if (!open.empty() && open.back().second == len && std::memcmp(open.back().first, name, len) == 0)
                    open.pop_back();
            } else if (tagEnd[-1] != '/') {
                open.emplace_back(name, len);
                // Stopping here also bounds the list of open names.
                if (open.size() > maxLevels) return false;
            }
            p = tagEnd + 1;
        }
    }
    // True speaks of depth alone; broken or truncated XML gets here too and is left to the
    // library's reader.
    return true;
}

enum class BinaryShape { Ok, TooDeep, Cycle, TooMany, Malformed };

// Walks a binary plist's object references (without the plist library) and
// tells whether containers nest at most maxNesting deep, without cycles, and
// expand to at most maxNodes nodes (shared objects count once per use).
BinaryShape binaryShape(const uint8_t* data, size_t size, size_t maxNesting, uint64_t maxNodes) {
    // The file is an 8-byte header, the objects, the offset table and a 32-byte trailer; at least
    // one byte must lie between header and trailer.
    constexpr size_t kHeader = 8, kTrailer = 32;
    if (size < kHeader + kTrailer + 1) return BinaryShape::Malformed;
    // Reads a big-endian number of up to 8 bytes, so 01 02 gives 258. It checks no bounds: callers
    // must have proved the range lies in the data.
    auto be = [&](size_t at, size_t bytes) {
        uint64_t v = 0;
        for (size_t i = 0; i < bytes; ++i) v = (v << 8) | data[at + i];
        return v;
    };
    const uint8_t* trailer = data + size - kTrailer;
    const size_t offsetSize = trailer[6], refSize = trailer[7];
    const uint64_t count = be(size - kTrailer + 8, 8), top = be(size - kTrailer + 16, 8),
                   table = be(size - kTrailer + 24, 8);
    const size_t body = size - kTrailer;
    // The order matters: table is compared with body before it is subtracted, and dividing avoids
    // the overflow count * offsetSize could have. With body 100, table 80 and 2-byte offsets, at
    // most 10 objects pass.
    if (offsetSize < 1 || offsetSize > 8 || refSize < 1 || refSize > 8 || count == 0 || top >= count ||
        table < kHeader || table > body || count > (body - table) / offsetSize)
        return BinaryShape::Malformed;

    // Children of object i: where its references start and how many; false when malformed.
    auto children = [&](uint64_t i, size_t* at, uint64_t* n) {
        const uint64_t off = be(static_cast<size_t>(table + i * offsetSize), offsetSize);
        *n = 0;
        // Objects must lie between the header and the offset table.
        if (off < kHeader || off >= table) return false;
        const uint8_t marker = data[off];
        const uint8_t kind = marker >> 4;
        if (kind != 0xA && kind != 0xB && kind != 0xC && kind != 0xD) return true;  // not a container
        size_t pos = static_cast<size_t>(off) + 1;
        uint64_t items = marker & 0x0F;
        // A low nibble of 15 means the count follows as an integer object. For AF 11 01 00 the 11
        // announces two bytes, the count is 256, and the references start after them.
        if (items == 0x0F) {
            if (pos >= table || (data[pos] >> 4) != 0x1 || (data[pos] & 0x0F) > 3) return false;
            const size_t bytes = size_t(1) << (data[pos] & 0x0F);
            if (pos + 1 + bytes > table) return false;
            items = be(pos + 1, bytes);
            pos += 1 + bytes;
        }
        if (kind == 0xD) {
            // Checked before doubling, so the multiplication cannot overflow.
            if (items > (table - pos) / 2) return false;
            items *= 2;  // keys, then values
        }
        if (items > (table - pos) / refSize) return false;
        *at = pos;
        *n = items;
        return true;
    };

    // Open marks an object on the current path. Meeting it again from below is a cycle, while
    // meeting a Done one is plain sharing.
    enum : uint8_t { Unseen, Open, Done };
    std::vector<uint8_t> state(static_cast<size_t>(count), Unseen);
    // height is the number of container levels from an object down, 0 for a leaf; nodes counts the
    // object and its whole expansion. Once an object is Done both are final, so a shared object is
    // walked once and its totals reused. The table check keeps count below the file's size, which
    // bounds these arrays.
    std::vector<uint32_t> height(static_cast<size_t>(count), 0);
    std::vector<uint64_t> nodes(static_cast<size_t>(count), 1);
    // One open container: refs is the offset of its first reference, total their number and next
    // the one to read. An explicit stack keeps deep files off the call stack.
    struct Frame {
        uint64_t object;
        size_t refs;
        uint64_t total, next;
    };
    std::vector<Frame> stack;
    // Starts on object i, which must be below count. Leaves and empty containers are finished at
    // once; others are pushed and finish in the loop.
    auto enter = [&](uint64_t i) {
        Frame f{i, 0, 0, 0};
        if (!children(i, &f.refs, &f.total)) return BinaryShape::Malformed;
        if (f.total == 0) {
            state[i] = Done;
            // An empty container still takes up one level, a leaf none.
            const uint8_t kind = data[be(static_cast<size_t>(table + i * offsetSize), offsetSize)] >> 4;
            height[i] = (kind >= 0xA && kind <= 0xD) ? 1 : 0;
            return BinaryShape::Ok;
        }
        if (stack.size() >= maxNesting) return BinaryShape::TooDeep;
        state[i] = Open;
        stack.push_back(f);
        return BinaryShape::Ok;
    };
    BinaryShape r = enter(top);
    while (r == BinaryShape::Ok && !stack.empty()) {
        // This reference dies when enter() pushes and the vector reallocates, so the code after
        // enter() fetches the parent afresh.
        Frame& f = stack.back();
        if (f.next == f.total) {
            const uint64_t i = f.object;
            stack.pop_back();
            state[i] = Done;
            // Heights catch depth that the stack misses: a shared container finished at a shallow
            // place may be used again further down, where it is not walked a second time.
            if (height[i] + 1 > maxNesting) return BinaryShape::TooDeep;
            height[i] += 1;  // heights of the children so far, plus this level
            if (!stack.empty()) {
                Frame& parent = stack.back();
                height[parent.object] = std::max(height[parent.object], height[i]);
                // Clamping at one past the limit keeps the sum from wrapping. If each container
                // refers twice to the next, the counts go 1, 3, 7, 15, and thirty levels pass two
                // billion.
                nodes[parent.object] = std::min(maxNodes + 1, nodes[parent.object] + nodes[i]);
            }
            continue;
        }
        const uint64_t child = be(f.refs + static_cast<size_t>(f.next * refSize), refSize);
        ++f.next;
        if (child >= count) return BinaryShape::Malformed;
        if (state[child] == Open) return BinaryShape::Cycle;
        if (state[child] == Unseen) {
            r = enter(child);
            // A child that was pushed is still Open; its totals reach the parent when it is
            // popped. One finished at once falls through and is added like a shared one.
            if (r != BinaryShape::Ok || state[child] != Done) continue;
        }
        Frame& parent = stack.back();
        height[parent.object] = std::max(height[parent.object], height[child]);
        nodes[parent.object] = std::min(maxNodes + 1, nodes[parent.object] + nodes[child]);
        if (nodes[parent.object] > maxNodes) return BinaryShape::TooMany;
    }
    if (r != BinaryShape::Ok) return r;
    if (height[top] > maxNesting) return BinaryShape::TooDeep;
    return nodes[top] > maxNodes ? BinaryShape::TooMany : BinaryShape::Ok;
}

// The XML writer copies texts by their length, zero bytes included.
bool hasZeroInText(plist_t node) {
    char* xml = nullptr;
    uint32_t len = 0;
    // Data blocks are written as Base64, so zero bytes inside them do not show up here; only those
    // in texts do.
    plist_to_xml(node, &xml, &len);
    const bool zero = xml && std::memchr(xml, 0, len) != nullptr;
    if (xml) plist_to_xml_free(xml);
    return zero;
}

}  // namespace

bool PlistIO::parse(const uint8_t* data, size_t size, Value* out, const char* what) {
    if (!data || size == 0) {
        log("%s: empty property list", what);
        return false;
    }
    // This limit also makes the casts of size to 32 bits below lossless.
    if (size > kMaxPlistBytes) {
        log("%s: property list too large (%zu bytes)", what, size);
        return false;
    }
    // The plist library asserts on reading text that holds a zero byte, which
    // only hostile files carry: such input is refused before it is walked.
    PlistHolder root;
    // The eight magic bytes alone select the binary reader; anything else is treated as XML.
    if (size >= 8 && std::memcmp(data, "bplist00", 8) == 0) {
        // Shared objects expand once per use: a tree of a few hundred bytes
        // could otherwise stand for billions of nodes.
        const uint64_t maxNodes = 2 * static_cast<uint64_t>(size) + 65536;
        // The allowance grows with the file: 300 bytes may expand to 66136 nodes.
        switch (binaryShape(data, size, kMaxNesting, maxNodes)) {
            case BinaryShape::Ok:
                break;
            case BinaryShape::TooDeep:
                log("%s: binary property list nests deeper than %zu levels (%zu bytes)", what, kMaxNesting, size);
                return false;
            case BinaryShape::Cycle:
                log("%s: binary property list nests itself in a cycle (%zu bytes)", what, size);
                return false;
            case BinaryShape::TooMany:
                log("%s: binary property list expands to too many objects (%zu bytes)", what, size);
                return false;
            case BinaryShape::Malformed:
                log("%s: not a property list: malformed binary object table (%zu bytes)", what, size);
                return false;
        }
        plist_from_bin(reinterpret_cast<const char*>(data), static_cast<uint32_t>(size), &root.node);
        if (root.node && hasZeroInText(root.node)) {
            log("%s: binary property list has text with a zero byte (%zu bytes)", what, size);
            return false;
        }
    } else {
        if (std::memchr(data, 0, size)) {
            log("%s: not a property list: zero byte in XML text (%zu bytes)", what, size);
            return false;
        }
        // The document's element, the containers, and one leaf element.
        const char* text = reinterpret_cast<const char*>(data);
        // With 256 containers that makes 258 levels: 1 + 256 + 1.
        if (!xmlNestingWithin(text, text + size, kMaxNesting + 2)) {
            log("%s: XML property list nests deeper than %zu levels (%zu bytes)", what, kMaxNesting, size);
            return false;
        }
        plist_from_xml(reinterpret_cast<const char*>(data), static_cast<uint32_t>(size), &root.node);
    }
    // Both readers leave the node null when they cannot make sense of the bytes.
    if (!root.node) {
        log("%s: not a property list (%zu bytes)", what, size);
        return false;
    }
    // Filled locally first, so a failure midway does not leave the caller with part of a document.
    Value v;
    if (!convert(root.node, &v, 1)) {
        log("%s: property list nests deeper than %zu levels or is malformed (%zu bytes)", what, kMaxNesting, size);
        return false;
    }
    *out = std::move(v);
    return true;
}

std::string PlistIO::toXml(const Value& root) {
    PlistHolder node;
    node.node = build(root);
    char* xml = nullptr;
    uint32_t len = 0;
    plist_to_xml(node.node, &xml, &len);
    // The text is copied by length before the library's buffer is freed; no buffer gives an empty
    // string.
    std::string text(xml ? xml : "", xml ? len : 0);
    if (xml) plist_to_xml_free(xml);
    return text;
}

}  // namespace engine
