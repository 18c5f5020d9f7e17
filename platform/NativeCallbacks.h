#pragma once
// Calls from the Java side into the game. Every exported native
// (Java_<package>_<Class>_<method>) converts its JNI arguments and hands
// them here under its own full symbol name; the game registers a handler
// per name at start-up. Until one is registered a call is logged and
// ignored, and a native with a result answers zero (false, an empty array),
// unless its name is held: then the call is kept until a handler comes.
//
// Java calls in on any of its threads. A handler runs on the engine thread,
// posted to the next frame step, unless its registration says it answers at
// once: result handlers always do, and run on the calling Java thread (they
// must only read what is safe to read from there). Calls that arrive before
// the engine thread is bound wait, in order, until it is.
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

    // Where a void handler runs.
    enum class Delivery {
        // On the engine thread, in the next frame step (the handler in place
        // then is the one that runs).
        NextFrame,
        // At once, on the thread Java calls on.
        AtOnce,
    };

    // Any thread. name: the full exported symbol,
    // "Java_a_a_a_platform_nativeSendMessage2Cpp".
    static void setHandler(const std::string& name, Handler handler, Delivery delivery = Delivery::NextFrame);
    // Any thread. For natives with a result, answered at once on the calling
    // thread; an answer of the wrong kind reads as zero.
    static void setResultHandler(const std::string& name, ResultHandler handler);
    // Any thread; a call already posted for name is then dropped (logged).
    static void clearHandler(const std::string& name);
    static bool hasHandler(const std::string& name);
    // Any thread. Calls of name that find no handler (on arrival, or when
    // delivered after it was cleared) are kept in arrival order and posted
    // when a handler is set, instead of being dropped. The declaration
    // outlives resetForTest; the kept calls do not.
    static void holdUntilHandled(const std::string& name);
    // Engine thread: posted handlers run from the current director's frame
    // steps from now on; calls that waited for it are posted now. The launch
    // binds it; a director reset unbinds it (calls wait again until rebound).
    static void bindToEngineThread();
    // Engine thread: handlers and waiting calls dropped, unbound.
    static void resetForTest();

    // Any thread; used by the exported natives. Posts the handler of name or,
    // for one that answers at once, runs it. A handler that throws is logged;
    // nothing crosses back into the VM.
    static JavaValue dispatch(const char* name, const NativeArgs& args);
};

}  // namespace platform
