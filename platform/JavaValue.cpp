/*
 * Reads, builds and prints the tagged value that carries JNI arguments and results. The kind is
 * the index of the alternative the variant holds, so the order of JavaType and that of the
 * variant's types must stay the same. Reading the wrong kind is no error: the accessors fall back
 * to a zero value, which lets callers read an answer without checking its kind first.
 */
#include "platform/JavaValue.h"

#include <cstdio>

namespace platform {

namespace {
// asString and asBytes return references, so their fallback needs objects that outlive the call.
const std::string kEmptyString;
const JavaBytes kEmptyBytes;
}  // namespace

bool JavaValue::asBool() const {
    auto v = std::get_if<bool>(&_value);
    return v ? *v : false;
}

int32_t JavaValue::asInt() const {
    auto v = std::get_if<int32_t>(&_value);
    return v ? *v : 0;
}

int64_t JavaValue::asLong() const {
    if (auto v = std::get_if<int64_t>(&_value)) return *v;
    // Reached for every kind but Long: an Int 7 reads as 7, and the rest become 0 through asInt.
    return asInt();
}

float JavaValue::asFloat() const {
    auto v = std::get_if<float>(&_value);
    return v ? *v : 0.f;
}

double JavaValue::asDouble() const {
    if (auto v = std::get_if<double>(&_value)) return *v;
    // Only a Float widens here; an Int 7 read as a double gives 0, not 7.
    return asFloat();
}

const std::string& JavaValue::asString() const {
    auto v = std::get_if<std::string>(&_value);
    return v ? *v : kEmptyString;
}

const JavaBytes& JavaValue::asBytes() const {
    auto v = std::get_if<JavaBytes>(&_value);
    return v ? *v : kEmptyBytes;
}

JavaValue JavaValue::zeroOf(JavaType type) {
    switch (type) {
        case JavaType::Void:
            return JavaValue();
        case JavaType::Bool:
            return JavaValue(false);
        case JavaType::Int:
            return JavaValue(int32_t{0});
        case JavaType::Long:
            // The explicit 64-bit type selects the Long constructor; a plain 0 would make an Int.
            return JavaValue(int64_t{0});
        case JavaType::Float:
            return JavaValue(0.f);
        case JavaType::Double:
            return JavaValue(0.0);
        case JavaType::String:
            return JavaValue(std::string());
        case JavaType::Bytes:
            return JavaValue(JavaBytes());
    }
    // Reached only when type holds a number outside the enumerators.
    return JavaValue();
}

std::string JavaValue::describe() const {
    // Wide enough for the numeric forms; the longest long, -9223372036854775808, takes 25
    // characters with its prefix. Strings have no bound and so bypass the buffer.
    char buf[64];
    switch (type()) {
        case JavaType::Void:
            return "void";
        case JavaType::Bool:
            return asBool() ? "bool true" : "bool false";
        case JavaType::Int:
            std::snprintf(buf, sizeof buf, "int %d", asInt());
            return buf;
        case JavaType::Long:
            std::snprintf(buf, sizeof buf, "long %lld", static_cast<long long>(asLong()));
            return buf;
        case JavaType::Float:
            std::snprintf(buf, sizeof buf, "float %g", static_cast<double>(asFloat()));
            return buf;
        case JavaType::Double:
            std::snprintf(buf, sizeof buf, "double %g", asDouble());
            return buf;
        case JavaType::String:
            return "string \"" + asString() + "\"";
        case JavaType::Bytes:
            // Prints the byte count only, so three bytes read as "bytes [3]".
            std::snprintf(buf, sizeof buf, "bytes [%zu]", asBytes().size());
            return buf;
    }
    return "?";
}

// Returns string literals, so the pointer stays valid and the caller must not free it.
const char* javaTypeCode(JavaType type) {
    switch (type) {
        case JavaType::Void:
            return "V";
        case JavaType::Bool:
            return "Z";
        case JavaType::Int:
            return "I";
        case JavaType::Long:
            return "J";
        case JavaType::Float:
            return "F";
        case JavaType::Double:
            return "D";
        case JavaType::String:
            return "Ljava/lang/String;";
        case JavaType::Bytes:
            return "[B";
    }
    return "?";
}

}  // namespace platform
