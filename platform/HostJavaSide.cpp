#include "platform/HostJavaSide.h"

#include "engine/base/Log.h"

namespace platform {

namespace {
std::unique_ptr<HostJavaSide>& instance() {
    static std::unique_ptr<HostJavaSide> side;
    return side;
}
std::string keyOf(const std::string& classPath, const std::string& method) {
    return classPath + "." + method;
}
}  // namespace

HostJavaSide& HostJavaSide::getInstance() {
    if (!instance()) instance() = std::make_unique<HostJavaSide>();
    return *instance();
}

void HostJavaSide::resetForTest() {
    instance() = std::make_unique<HostJavaSide>();
}

HostJavaSide::Method& HostJavaSide::method(const std::string& classPath, const std::string& name) {
    return _methods[keyOf(classPath, name)];
}

void HostJavaSide::addMethod(const std::string& classPath, const std::string& name) {
    method(classPath, name);
}

void HostJavaSide::setAnswer(const std::string& classPath, const std::string& name, JavaValue answer) {
    method(classPath, name).steady = std::move(answer);
}

void HostJavaSide::queueAnswer(const std::string& classPath, const std::string& name, JavaValue answer) {
    method(classPath, name).queued.push_back(std::move(answer));
}

void HostJavaSide::setHandler(const std::string& classPath, const std::string& name, Handler handler) {
    method(classPath, name).handler = std::move(handler);
}

void HostJavaSide::removeMethod(const std::string& classPath, const std::string& name) {
    _methods.erase(keyOf(classPath, name));
}

void HostJavaSide::installKeyValueStore(const std::string& classPath) {
    auto setter = [this](const JavaCall& call) {
        if (call.args.size() == 2) _store[call.args[0].asString()] = call.args[1];
        return JavaValue();
    };
    // Answers the stored value in the getter's result kind, else its default
    // argument, else zero.
    auto getter = [this](JavaType kind) {
        return [this, kind](const JavaCall& call) {
            JavaValue answer = JavaValue::zeroOf(kind);
            if (call.args.size() >= 2) answer = call.args[1];
            if (!call.args.empty()) {
                auto it = _store.find(call.args[0].asString());
                if (it != _store.end()) answer = it->second;
            }
            if (kind == JavaType::Long && answer.type() == JavaType::Int) answer = JavaValue(answer.asLong());
            if (kind == JavaType::Int && answer.type() == JavaType::Long) {
                answer = JavaValue(static_cast<int32_t>(answer.asLong()));
            }
            return answer.type() == kind ? answer : JavaValue::zeroOf(kind);
        };
    };
    for (const char* kind : {"Int", "Long", "String", "Bool"}) {
        setHandler(classPath, std::string("set") + kind + "ForKey", setter);
    }
    setHandler(classPath, "getIntForKey", getter(JavaType::Int));
    setHandler(classPath, "getStringForKey", getter(JavaType::String));
    setHandler(classPath, "getBoolForKey", getter(JavaType::Bool));
    // Two forms share the name: (key, int default) answers I, (key) answers J.
    auto intGetter = getter(JavaType::Int);
    auto longGetter = getter(JavaType::Long);
    setHandler(classPath, "getLongForKey", [intGetter, longGetter](const JavaCall& call) {
        return call.signature.size() > 0 && call.signature.back() == 'J' ? longGetter(call) : intGetter(call);
    });
}

std::vector<RecordedJavaCall> HostJavaSide::callsTo(const std::string& name) const {
    std::vector<RecordedJavaCall> out;
    for (const RecordedJavaCall& c : _calls) {
        if (c.method == name) out.push_back(c);
    }
    return out;
}

std::optional<JavaValue> HostJavaSide::answer(const JavaCall& call, JavaType resultType) {
    RecordedJavaCall record{call, false};
    auto it = _methods.find(keyOf(call.classPath, call.method));
    if (it == _methods.end()) {
        _calls.push_back(std::move(record));
        return std::nullopt;
    }
    record.found = true;
    _calls.push_back(std::move(record));
    const size_t index = _calls.size() - 1;  // a handler may record calls of its own

    Method& m = it->second;
    JavaValue answer = JavaValue::zeroOf(resultType);
    if (!m.queued.empty()) {
        answer = std::move(m.queued.front());
        m.queued.pop_front();
    } else if (m.handler) {
        answer = m.handler(call);
    } else if (m.steady) {
        answer = *m.steady;
    }
    if (resultType == JavaType::Void) return JavaValue();
    if (answer.type() != resultType) {
        engine::log("host java side: answer of %s is %s, which does not fit", call.describe().c_str(),
                    answer.describe().c_str());
        _calls[index].found = false;
        return std::nullopt;
    }
    return answer;
}

}  // namespace platform
