#pragma once
// Checked reading of the members of the JSON documents of skeletons and
// atlases: every member has the kind it must have, numbers are finite, lists
// are bounded. The first failure is logged with the file it came from.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/base/Log.h"
#include "json11/json11.h"

namespace engine::spine {

class JsonFields {
public:
    JsonFields(std::string source, const char* what) : _source(std::move(source)), _what(what) {}

    // The list under key, at most maxCount long; none when missing (an error
    // only when required), of another kind or too long.
    const json11::Json::array* array(const json11::Json& object, const char* key, size_t maxCount,
                                     bool required) {
        const json11::Json& v = object[key];
        if (v.is_null() && !required && object.is_object()) return &kEmpty();
        if (!v.is_array()) return fail("\"%s\" must be a list", key), nullptr;
        if (v.array_items().size() > maxCount) {
            return fail("\"%s\" holds %zu entries, more than %zu", key, v.array_items().size(), maxCount),
                   nullptr;
        }
        return &v.array_items();
    }
    // Missing and not required: out keeps its value.
    bool text(const json11::Json& object, const char* key, std::string& out, bool required = false) {
        const json11::Json& v = object[key];
        if (v.is_null() && !required && object.is_object()) return true;
        if (!v.is_string()) return fail("\"%s\" must be a text", key);
        out = v.string_value();
        return true;
    }
    bool number(const json11::Json& object, const char* key, float& out, bool required = false) {
        const json11::Json& v = object[key];
        if (v.is_null() && !required && object.is_object()) return true;
        const double d = v.number_value();
        if (!v.is_number() || !(d >= -1e9 && d <= 1e9))
            return fail("\"%s\" must be a number within range", key);
        out = static_cast<float>(d);
        return true;
    }
    bool integer(const json11::Json& object, const char* key, int& out) {
        float f = static_cast<float>(out);
        if (!number(object, key, f)) return false;
        out = object[key].is_null() ? out : object[key].int_value();
        return true;
    }
    bool flag(const json11::Json& object, const char* key, bool& out) {
        const json11::Json& v = object[key];
        if (v.is_null() && object.is_object()) return true;
        if (!v.is_bool()) return fail("\"%s\" must be true or false", key);
        out = v.bool_value();
        return true;
    }

    // Logs the first failure only; always answers false.
    bool fail(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        if (_failed) return false;
        _failed = true;
        char buf[512];
        va_list args;
        va_start(args, format);
        std::vsnprintf(buf, sizeof buf, format, args);
        va_end(args);
        log("%s %s: %s", _what, _source.c_str(), buf);
        return false;
    }
    bool failed() const { return _failed; }

private:
    static const json11::Json::array& kEmpty() {
        static const json11::Json::array empty;
        return empty;
    }
    std::string _source;
    const char* _what;
    bool _failed = false;
};

}  // namespace engine::spine
