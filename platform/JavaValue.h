#pragma once
// One value crossing the wire to or from the Java side: nothing (a void
// result), a flag, a 32-bit or 64-bit integer, a float, a double, a text
// (UTF-8 on this side) or a byte array.
#include <cstdint>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace platform {

using JavaBytes = std::vector<uint8_t>;

// The kinds, in JNI terms: V, Z, I, J, F, D, Ljava/lang/String; and [B.
enum class JavaType { Void, Bool, Int, Long, Float, Double, String, Bytes };

class JavaValue {
public:
    JavaValue() = default;
    JavaValue(bool v) : _value(v) {}
    JavaValue(int32_t v) : _value(v) {}
    JavaValue(int64_t v) : _value(v) {}
    JavaValue(float v) : _value(v) {}
    JavaValue(double v) : _value(v) {}
    JavaValue(const char* v) : _value(std::string(v ? v : "")) {}
    JavaValue(std::string v) : _value(std::move(v)) {}
    JavaValue(JavaBytes v) : _value(std::move(v)) {}

    JavaType type() const { return static_cast<JavaType>(_value.index()); }
    bool isVoid() const { return type() == JavaType::Void; }

    // Each answers its own kind and a zero value for any other kind.
    bool asBool() const;
    int32_t asInt() const;
    int64_t asLong() const;  // an Int widens
    float asFloat() const;
    double asDouble() const;  // a Float widens
    const std::string& asString() const;
    const JavaBytes& asBytes() const;

    // The zero value of a kind: false, 0, the empty text or array.
    static JavaValue zeroOf(JavaType type);

    // For logs and test messages: "int 7", "string \"a\"".
    std::string describe() const;

    bool operator==(const JavaValue& o) const { return _value == o._value; }
    bool operator!=(const JavaValue& o) const { return !(*this == o); }

private:
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, JavaBytes> _value;
};

inline std::ostream& operator<<(std::ostream& os, const JavaValue& v) {
    return os << v.describe();
}

// The JNI code of a kind ("I", "Ljava/lang/String;", "[B", "V").
const char* javaTypeCode(JavaType type);

}  // namespace platform
