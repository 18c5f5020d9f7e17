#pragma once
// Calls from the Java side into the game. Every exported native
// (Java_<package>_<Class>_<method>) converts its JNI arguments and hands
// them here under its own full symbol name; the game registers a handler
// per name at start-up. Until one is registered a call is logged and
// ignored, and a native with a result answers zero (false, an empty array).
// Handlers run on the thread the Java side calls on.
#include <functional>
#include <string>
#include <vector>

#include "platform/JavaValue.h"

namespace platform {

// The converted arguments of one native call, in Java order.
class NativeArgs {
public:
    NativeArgs() = default;
    NativeArgs(std::initializer_list<JavaValue> values) : _values(values) {}
    explicit NativeArgs(std::vector<JavaValue> values) : _values(std::move(values)) {}

    size_t size() const { return _values.size(); }
    // Out of range: a void value, so the accessors below answer zero.
    const JavaValue& at(size_t i) const;
    const std::string& text(size_t i) const { return at(i).asString(); }
    int32_t integer(size_t i) const { return at(i).asInt(); }
    bool flag(size_t i) const { return at(i).asBool(); }
    float real(size_t i) const { return at(i).asFloat(); }

private:
    std::vector<JavaValue> _values;
};

class NativeCallbacks {
public:
    using Handler = std::function<void(const NativeArgs&)>;
    using ResultHandler = std::function<JavaValue(const NativeArgs&)>;

    // name: the full exported symbol, "Java_a_a_a_platform_nativeSendMessage2Cpp".
    static void setHandler(const std::string& name, Handler handler);
    // For natives with a result; an answer of the wrong kind reads as zero.
    static void setResultHandler(const std::string& name, ResultHandler handler);
    static void clearHandler(const std::string& name);
    static bool hasHandler(const std::string& name);
    static void resetForTest();

    // Used by the exported natives: runs the handler of name. A handler that
    // throws is logged; nothing crosses back into the VM.
    static JavaValue dispatch(const char* name, const NativeArgs& args);
};

}  // namespace platform
