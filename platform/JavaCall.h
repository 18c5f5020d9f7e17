#pragma once
// One call into a static Java method: the class path with slashes
// ("org/utils/lib/NativeUtils"), the method name, its JNI signature
// ("(Ljava/lang/String;I)V") and the arguments in order.
#include <string>
#include <vector>

#include "platform/JavaValue.h"

namespace platform {

struct JavaCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<JavaValue> args;

    // "org/utils/lib/NativeUtils.IsNetwork()Z", for logs.
    std::string describe() const;
};

// JNI signatures of the kinds JavaValue carries.
class JavaSignature {
public:
    // Splits a signature into argument kinds and result kind; false for a
    // malformed signature or a kind the bridge does not carry.
    static bool parse(const std::string& signature, std::vector<JavaType>& args, JavaType& result);

    // Composes "(" + one code per argument + ")" + the result code.
    static std::string compose(const std::vector<JavaType>& args, JavaType result);
    static std::string composeFor(const std::vector<JavaValue>& args, JavaType result);

    // Whether a value may be passed for an argument of a kind: the same kind,
    // or an Int for a Long, or a Float/Double for either floating kind.
    static bool fits(const JavaValue& value, JavaType type);

    // The value as the kind of its argument (after fits() said yes).
    static JavaValue convert(const JavaValue& value, JavaType type);
};

}  // namespace platform
