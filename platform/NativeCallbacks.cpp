#include "platform/NativeCallbacks.h"

#include <exception>
#include <map>

#include "engine/base/Log.h"

namespace platform {

namespace {
std::map<std::string, NativeCallbacks::ResultHandler>& handlers() {
    static std::map<std::string, NativeCallbacks::ResultHandler> table;
    return table;
}
const JavaValue kVoid;
}  // namespace

const JavaValue& NativeArgs::at(size_t i) const {
    return i < _values.size() ? _values[i] : kVoid;
}

void NativeCallbacks::setHandler(const std::string& name, Handler handler) {
    if (!handler) {
        clearHandler(name);
        return;
    }
    handlers()[name] = [handler = std::move(handler)](const NativeArgs& args) {
        handler(args);
        return JavaValue();
    };
}

void NativeCallbacks::setResultHandler(const std::string& name, ResultHandler handler) {
    if (!handler) {
        clearHandler(name);
        return;
    }
    handlers()[name] = std::move(handler);
}

void NativeCallbacks::clearHandler(const std::string& name) {
    handlers().erase(name);
}

bool NativeCallbacks::hasHandler(const std::string& name) {
    return handlers().count(name) > 0;
}

void NativeCallbacks::resetForTest() {
    handlers().clear();
}

JavaValue NativeCallbacks::dispatch(const char* name, const NativeArgs& args) {
    auto it = handlers().find(name);
    if (it == handlers().end()) {
        engine::log("native %s: no handler registered, call ignored", name);
        return JavaValue();
    }
    const ResultHandler handler = it->second;  // the handler may replace itself
    try {
        return handler(args);
    } catch (const std::exception& e) {
        engine::log("native %s: handler failed: %s", name, e.what());
    } catch (...) {
        engine::log("native %s: handler failed", name);
    }
    return JavaValue();
}

}  // namespace platform
