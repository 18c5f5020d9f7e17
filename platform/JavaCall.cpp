/*
 * Translates between JNI signature text and lists of JavaType, and decides which values may stand
 * for which argument kinds. The bridge parses a signature first, tests each argument with fits,
 * and converts only those that passed. Parsing and composing share the codes of javaTypeCode, so
 * both directions agree.
 */
#include "platform/JavaCall.h"

#include <cstring>

namespace platform {

std::string JavaCall::describe() const {
    return classPath + "." + method + signature;
}

namespace {

// Reads one kind at text[pos], moving pos past it.
bool readType(const std::string& text, size_t& pos, JavaType& out) {
    // Void is left out, so a V among the arguments is refused; parse accepts it as a result on its
    // own.
    static const JavaType kAll[] = {JavaType::Bool,   JavaType::Int,    JavaType::Long, JavaType::Float,
                                    JavaType::Double, JavaType::String, JavaType::Bytes};
    for (JavaType t : kAll) {
        const char* code = javaTypeCode(t);
        const size_t n = std::strlen(code);
        if (text.compare(pos, n, code) == 0) {
            out = t;
            pos += n;
            return true;
        }
    }
    return false;
}

}  // namespace

// For "(Ljava/lang/String;I)V" pos goes from 1 to 19 after the string and to 20 after the int,
// where ')' ends the loop. On failure args may hold the kinds read so far.
bool JavaSignature::parse(const std::string& signature, std::vector<JavaType>& args, JavaType& result) {
    args.clear();
    if (signature.empty() || signature[0] != '(') return false;
    size_t pos = 1;
    while (pos < signature.size() && signature[pos] != ')') {
        JavaType t;
        if (!readType(signature, pos, t)) return false;
        args.push_back(t);
    }
    // The text ended before a ')' was met.
    if (pos >= signature.size()) return false;
    ++pos;  // ')'
    if (signature.compare(pos, std::string::npos, "V") == 0) {
        result = JavaType::Void;
        return true;
    }
    // Nothing may follow the result: "()II" stops at 3 of 4 characters and is refused.
    return readType(signature, pos, result) && pos == signature.size();
}

std::string JavaSignature::compose(const std::vector<JavaType>& args, JavaType result) {
    std::string out = "(";
    for (JavaType t : args) out += javaTypeCode(t);
    out += ")";
    out += javaTypeCode(result);
    return out;
}

// Uses the kinds the values have, so an Int gives "I" even if the Java method takes a long; such a
// method needs its signature written out.
std::string JavaSignature::composeFor(const std::vector<JavaValue>& args, JavaType result) {
    std::vector<JavaType> types;
    types.reserve(args.size());
    for (const JavaValue& v : args) types.push_back(v.type());
    return compose(types, result);
}

// Int widens to Long without loss, but Long to Int is refused, as is any integer for a floating
// kind. A Void value fits nothing, not even Void.
bool JavaSignature::fits(const JavaValue& value, JavaType type) {
    const JavaType have = value.type();
    if (have == type) return type != JavaType::Void;
    if (type == JavaType::Long) return have == JavaType::Int;
    const bool floating = have == JavaType::Float || have == JavaType::Double;
    return floating && (type == JavaType::Float || type == JavaType::Double);
}

JavaValue JavaSignature::convert(const JavaValue& value, JavaType type) {
    switch (type) {
        case JavaType::Long:
            return JavaValue(value.asLong());
        case JavaType::Float:
            // Narrowing a Double may round it; a Float goes through unchanged.
            return value.type() == JavaType::Double ? JavaValue(static_cast<float>(value.asDouble())) : value;
        case JavaType::Double:
            return JavaValue(value.asDouble());
        default:
            return value;
    }
}

}  // namespace platform
