#include "platform/NativeCallbacks.h"

#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/network/EngineThreadPoster.h"

namespace platform {

namespace {

struct Entry {
    NativeCallbacks::ResultHandler handler;
    bool atOnce = false;
};

// The handler table and the way to the engine thread, behind one lock.
struct Table {
    std::mutex mutex;
    std::map<std::string, Entry> handlers;
    // Bound to the engine thread's scheduler; none while unbound.
    std::unique_ptr<engine::EngineThreadPoster> poster;
    // Calls that arrived while unbound, in arrival order.
    std::vector<std::pair<std::string, NativeArgs>> waiting;
    // Names whose calls wait for a handler, and the calls waiting, in order.
    std::set<std::string> holds;
    std::vector<std::pair<std::string, NativeArgs>> held;
    bool resetHookAdded = false;
};

// Far more answers than a store ever holds; past it a call is dropped (logged).
constexpr size_t kMostHeldCalls = 4096;

Table& table() {
    static Table instance;
    return instance;
}

const JavaValue kVoid;

// Runs the handler; what it throws stops here.
JavaValue runGuarded(const char* name, const NativeCallbacks::ResultHandler& handler,
                     const NativeArgs& args) {
    try {
        return handler(args);
    } catch (const std::exception& e) {
        engine::log("native %s: handler failed: %s", name, e.what());
    } catch (...) {
        engine::log("native %s: handler failed", name);
    }
    return JavaValue();
}

// Caller holds the lock. True when name is held and the call was kept.
bool holdLocked(Table& t, const std::string& name, const NativeArgs& args) {
    if (!t.holds.count(name)) return false;
    if (t.held.size() >= kMostHeldCalls) {
        engine::log("native %s: %zu calls already wait for their handlers; dropped", name.c_str(),
                    t.held.size());
        return true;
    }
    t.held.emplace_back(name, args);
    return true;
}

// Engine thread: runs the handler registered under name now.
void deliver(const std::string& name, const NativeArgs& args) {
    Table& t = table();
    NativeCallbacks::ResultHandler handler;
    {
        std::lock_guard<std::mutex> lock(t.mutex);
        auto it = t.handlers.find(name);
        if (it != t.handlers.end())
            handler = it->second.handler;
        else if (holdLocked(t, name, args))
            return;
    }
    if (!handler) {
        engine::log("native %s: handler cleared before the call was delivered; dropped", name.c_str());
        return;
    }
    runGuarded(name.c_str(), handler, args);
}

// Caller holds the lock. The poster's lock comes after the table's, never before.
void postLocked(Table& t, std::string name, NativeArgs args) {
    if (t.poster) {
        t.poster->post([name = std::move(name), args = std::move(args)]() mutable { deliver(name, args); });
        return;
    }
    t.waiting.emplace_back(std::move(name), std::move(args));
}

// Caller holds the lock: the kept calls of name, taken out in order.
std::vector<NativeArgs> takeHeldLocked(Table& t, const std::string& name) {
    std::vector<NativeArgs> kept;
    std::vector<std::pair<std::string, NativeArgs>> others;
    for (auto& call : t.held) {
        if (call.first == name)
            kept.push_back(std::move(call.second));
        else
            others.push_back(std::move(call));
    }
    t.held.swap(others);
    return kept;
}

// Caller holds the lock: the kept calls of name posted (or left waiting for the bind).
void releaseHeldLocked(Table& t, const std::string& name) {
    for (NativeArgs& args : takeHeldLocked(t, name)) postLocked(t, name, std::move(args));
}

}  // namespace

const JavaValue& NativeArgs::at(size_t i) const {
    return i < _values.size() ? _values[i] : kVoid;
}

void NativeCallbacks::setHandler(const std::string& name, Handler handler, Delivery delivery) {
    if (!handler) {
        clearHandler(name);
        return;
    }
    Entry entry;
    entry.atOnce = delivery == Delivery::AtOnce;
    entry.handler = [handler = std::move(handler)](const NativeArgs& args) {
        handler(args);
        return JavaValue();
    };
    Table& t = table();
    std::vector<NativeArgs> kept;
    {
        std::lock_guard<std::mutex> lock(t.mutex);
        t.handlers[name] = entry;
        if (!entry.atOnce) {
            releaseHeldLocked(t, name);
            return;
        }
        kept = takeHeldLocked(t, name);
    }
    for (const NativeArgs& args : kept) runGuarded(name.c_str(), entry.handler, args);
}

void NativeCallbacks::setResultHandler(const std::string& name, ResultHandler handler) {
    if (!handler) {
        clearHandler(name);
        return;
    }
    Table& t = table();
    std::vector<NativeArgs> kept;
    {
        std::lock_guard<std::mutex> lock(t.mutex);
        t.handlers[name] = Entry{handler, true};
        kept = takeHeldLocked(t, name);
    }
    for (const NativeArgs& args : kept) runGuarded(name.c_str(), handler, args);
}

void NativeCallbacks::holdUntilHandled(const std::string& name) {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.holds.insert(name);
}

void NativeCallbacks::clearHandler(const std::string& name) {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.handlers.erase(name);
}

bool NativeCallbacks::hasHandler(const std::string& name) {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    return t.handlers.count(name) > 0;
}

void NativeCallbacks::bindToEngineThread() {
    Table& t = table();
    std::unique_ptr<engine::EngineThreadPoster> old;
    {
        std::lock_guard<std::mutex> lock(t.mutex);
        if (!t.resetHookAdded) {
            t.resetHookAdded = true;
            // The scheduler the poster holds dies with its director.
            engine::Director::addResetHook([] {
                std::unique_ptr<engine::EngineThreadPoster> dropped;
                std::lock_guard<std::mutex> hookLock(table().mutex);
                dropped = std::move(table().poster);
            });
        }
        old = std::move(t.poster);
        t.poster = std::make_unique<engine::EngineThreadPoster>();
        t.poster->bindToCurrentScheduler();
        std::vector<std::pair<std::string, NativeArgs>> waiting;
        waiting.swap(t.waiting);
        for (auto& call : waiting) postLocked(t, std::move(call.first), std::move(call.second));
    }
}

void NativeCallbacks::resetForTest() {
    Table& t = table();
    std::unique_ptr<engine::EngineThreadPoster> old;
    std::lock_guard<std::mutex> lock(t.mutex);
    t.handlers.clear();
    t.waiting.clear();
    t.held.clear();
    old = std::move(t.poster);
}

JavaValue NativeCallbacks::dispatch(const char* name, const NativeArgs& args) {
    Table& t = table();
    ResultHandler atOnce;
    bool unhandled = false;
    {
        std::lock_guard<std::mutex> lock(t.mutex);
        auto it = t.handlers.find(name);
        if (it == t.handlers.end()) {
            if (holdLocked(t, name, args)) return JavaValue();
            unhandled = true;
        } else if (!it->second.atOnce) {
            postLocked(t, name, args);
            return JavaValue();
        } else {
            atOnce = it->second.handler;  // the handler may replace itself
        }
    }
    if (unhandled) {
        engine::log("native %s: no handler registered, call ignored", name);
        return JavaValue();
    }
    return runGuarded(name, atOnce, args);
}

}  // namespace platform
