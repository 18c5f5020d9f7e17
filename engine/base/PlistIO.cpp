#include "engine/base/PlistIO.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Seconds between 1970-01-01 and the plist epoch 2001-01-01.
constexpr double kPlistEpochOffset = 978307200.0;
// Nesting deeper than this is refused (hostile files, reference cycles).
constexpr int kMaxDepth = 256;

struct PlistHolder {
    plist_t node = nullptr;
    ~PlistHolder() {
        if (node) plist_free(node);
    }
};

Value fromInteger(int64_t v) {
    if (v >= INT32_MIN && v <= INT32_MAX) return Value(static_cast<int>(v));
    return Value(static_cast<double>(v));
}

bool convert(plist_t node, Value* out, int depth) {
    if (depth > kMaxDepth) return false;
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            uint8_t b = 0;
            plist_get_bool_val(node, &b);
            *out = Value(b != 0);
            return true;
        }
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
            int32_t sec = 0, usec = 0;
            plist_get_date_val(node, &sec, &usec);
            *out = Value(kPlistEpochOffset + sec + usec / 1e6);
            return true;
        }
        case PLIST_STRING: {
            // By pointer: the copying getter asserts on text with a zero byte.
            uint64_t len = 0;
            const char* s = plist_get_string_ptr(node, &len);
            *out = Value(s ? std::string(s, strnlen(s, static_cast<size_t>(len))) : std::string());
            return true;
        }
        case PLIST_DATA: {
            char* d = nullptr;
            uint64_t len = 0;
            plist_get_data_val(node, &d, &len);
            *out = Value(std::string(d ? d : "", d ? static_cast<size_t>(len) : 0));
            free(d);
            return true;
        }
        case PLIST_ARRAY: {
            ValueVector vec;
            const uint32_t n = plist_array_get_size(node);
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
            while (ok) {
                char* key = nullptr;
                plist_t child = nullptr;
                plist_dict_next_item(node, it, &key, &child);
                if (!child) {
                    free(key);
                    break;
                }
                Value item;
                ok = convert(child, &item, depth + 1);
                if (ok) map[key ? key : ""] = std::move(item);
                free(key);
            }
            free(it);
            if (!ok) return false;
            *out = Value(std::move(map));
            return true;
        }
        default:
            *out = Value();
            return true;
    }
}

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
            return plist_new_string(v.asString().c_str());
        case Value::Type::VECTOR: {
            plist_t arr = plist_new_array();
            for (const Value& item : v.asValueVector()) plist_array_append_item(arr, build(item));
            return arr;
        }
        case Value::Type::MAP: {
            plist_t dict = plist_new_dict();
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

// The XML writer copies texts by their length, zero bytes included.
bool hasZeroInText(plist_t node) {
    char* xml = nullptr;
    uint32_t len = 0;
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
    if (size > kMaxPlistBytes) {
        log("%s: property list too large (%zu bytes)", what, size);
        return false;
    }
    // The plist library asserts on reading text that holds a zero byte, which
    // only hostile files carry: such input is refused before it is walked.
    PlistHolder root;
    if (size >= 8 && std::memcmp(data, "bplist00", 8) == 0) {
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
        plist_from_xml(reinterpret_cast<const char*>(data), static_cast<uint32_t>(size), &root.node);
    }
    if (!root.node) {
        log("%s: not a property list (%zu bytes)", what, size);
        return false;
    }
    Value v;
    if (!convert(root.node, &v, 0)) {
        log("%s: property list nests too deeply or is malformed (%zu bytes)", what, size);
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
    std::string text(xml ? xml : "", xml ? len : 0);
    if (xml) plist_to_xml_free(xml);
    return text;
}

}  // namespace engine
