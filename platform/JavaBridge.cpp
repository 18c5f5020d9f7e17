/*
 * Carries a call from C++ to a static Java method and brings its result back as a JavaValue. Each
 * call is checked against its signature first, then goes either to the scripted host side or, with
 * a VM attached, through JNI. The VM, class loader and load method sit in one shared state that
 * attachVM fills and later calls read. Failures come back as an empty optional, which the typed
 * wrappers turn into the caller's fallback.
 */
#include "platform/JavaBridge.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/LogOnce.h"
#include "platform/HostJavaSide.h"
#include "platform/JavaStrings.h"

namespace platform {

namespace {

// A class of the app whose loader finds every other app class, also from
// threads the VM did not start (where FindClass only sees system classes).
constexpr const char* kAnchorClass = "org/utils/lib/NativeUtils";

struct BridgeState {
    JavaVM* vm = nullptr;
    jobject classLoader = nullptr;  // global reference
    jmethodID loadClass = nullptr;
};

// Built on first use, so it is ready even for a call made while other statics are still being
// initialised.
BridgeState& state() {
    static BridgeState s;
    return s;
}

// Detaches a thread that the bridge attached, when the thread ends.
struct ThreadDetacher {
    // Stays null until getEnv attaches the thread itself; a thread the VM started, or that other
    // code attached, is therefore not detached here.
    JavaVM* vm = nullptr;
    ~ThreadDetacher() {
        if (vm) vm->DetachCurrentThread();
    }
};

// A method the Java side lacks is asked again and again (a counter's every
// push); its name is logged the first time only.
void logMissingMethod(const JavaCall& call) {
    // The key holds class, method and signature, so a missing overload is logged apart from its
    // namesakes.
    const std::string name = call.describe();
    engine::logOnce("java method " + name, "java call %s: static method not found", name.c_str());
}

// JNI permits only a few calls while an exception is pending, so every lookup or call that can
// throw is followed by this before the next one. Returns true when there was an exception to
// clear.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Releases every local reference made since construction.
class LocalFrame {
public:
    // A failed push leaves an OutOfMemoryError pending, which is cleared so that the caller can go
    // on using env.
    LocalFrame(JNIEnv* env, jint capacity) : _env(env), _pushed(env->PushLocalFrame(capacity) == 0) {
        if (!_pushed) clearException(env);
    }
    ~LocalFrame() {
        // Popped only if pushed, since an unmatched pop would release the frame of whoever called
        // us. The null argument carries no reference out, so results must be turned into C++
        // values before the frame ends.
        if (_pushed) _env->PopLocalFrame(nullptr);
    }
    bool ok() const { return _pushed; }

private:
    JNIEnv* _env;
    bool _pushed;
};

// Does in JNI what NativeUtils.class.getClassLoader() does in Java. It has to run on a thread
// where FindClass can see app classes, such as the one in JNI_OnLoad. Any failure leaves both
// cached fields null, and findClass then makes do with FindClass.
void cacheClassLoader(JNIEnv* env) {
    BridgeState& s = state();
    LocalFrame frame(env, 8);
    if (!frame.ok()) return;
    jclass anchor = env->FindClass(kAnchorClass);
    if (clearException(env) || !anchor) return;
    jclass classClass = env->GetObjectClass(anchor);
    jmethodID getClassLoader =
        classClass ? env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;") : nullptr;
    if (clearException(env) || !getClassLoader) return;
    jobject loader = env->CallObjectMethod(anchor, getClassLoader);
    if (clearException(env) || !loader) return;
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    if (clearException(env) || !loaderClass) return;
    jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (clearException(env) || !loadClass) return;
    // The local reference dies with the frame, so the loader needs a global one to serve later
    // calls and other threads. A method ID is not a reference and can be kept as it is.
    s.classLoader = env->NewGlobalRef(loader);
    s.loadClass = loadClass;
}

// A local reference to the class, or null (exception cleared).
jclass findClass(JNIEnv* env, const std::string& classPath) {
    const BridgeState& s = state();
    if (s.classLoader && s.loadClass) {
        std::string dotted = classPath;
        // loadClass expects dots where FindClass expects slashes: "org/utils/lib/NativeUtils"
        // becomes "org.utils.lib.NativeUtils".
        std::replace(dotted.begin(), dotted.end(), '/', '.');
        jstring name = JavaStrings::toJString(env, dotted);
        jobject cls = name ? env->CallObjectMethod(s.classLoader, s.loadClass, name) : nullptr;
        // The exception check comes first so that it runs even when cls is null; a class the
        // loader does not find is then tried through FindClass with nothing pending.
        if (!clearException(env) && cls) return static_cast<jclass>(cls);
    }
    jclass cls = env->FindClass(classPath.c_str());
    if (clearException(env)) return nullptr;
    return cls;
}

std::optional<JavaValue> callThroughJni(JNIEnv* env, const JavaCall& call,
                                        const std::vector<JavaType>& argTypes, JavaType resultType) {
    // Room for one reference per argument plus eight for the class, the class name, the result and
    // helpers; two arguments ask for 10.
    LocalFrame frame(env, static_cast<jint>(argTypes.size() + 8));
    if (!frame.ok()) {
        engine::log("java call %s: no room for local references", call.describe().c_str());
        return std::nullopt;
    }
    jclass cls = findClass(env, call.classPath);
    if (!cls) {
        engine::log("java call %s: class not found", call.describe().c_str());
        return std::nullopt;
    }
    jmethodID method = env->GetStaticMethodID(cls, call.method.c_str(), call.signature.c_str());
    if (clearException(env) || !method) {
        logMissingMethod(call);
        return std::nullopt;
    }

    std::vector<jvalue> values(argTypes.size());
    for (size_t i = 0; i < argTypes.size(); ++i) {
        // Converting first makes the value's kind match the union field written below: an Int 5
        // passed for a J argument becomes a Long and goes into v.j. JNI reads the field the
        // signature names, so a mismatch would hand Java garbage.
        const JavaValue arg = JavaSignature::convert(call.args[i], argTypes[i]);
        jvalue& v = values[i];
        switch (argTypes[i]) {
            case JavaType::Bool:
                v.z = arg.asBool() ? JNI_TRUE : JNI_FALSE;
                break;
            case JavaType::Int:
                v.i = arg.asInt();
                break;
            case JavaType::Long:
                v.j = arg.asLong();
                break;
            case JavaType::Float:
                v.f = arg.asFloat();
                break;
            case JavaType::Double:
                v.d = arg.asDouble();
                break;
            case JavaType::String:
                v.l = JavaStrings::toJString(env, arg.asString());
                break;
            case JavaType::Bytes:
                v.l = JavaStrings::toJByteArray(env, arg.asBytes());
                break;
            case JavaType::Void:
                break;
        }
        // A null here means the string or array could not be created. Java is not called at all,
        // rather than being handed a null it cannot tell from a real argument.
        if ((argTypes[i] == JavaType::String || argTypes[i] == JavaType::Bytes) && !v.l) {
            clearException(env);
            engine::log("java call %s: argument %zu could not be made", call.describe().c_str(), i);
            return std::nullopt;
        }
    }

    const jvalue* args = values.empty() ? nullptr : values.data();
    JavaValue result;
    // The JNI function must agree with the method's declared return type, which holds because
    // resultType was parsed from the same signature that found the method.
    switch (resultType) {
        case JavaType::Void:
            env->CallStaticVoidMethodA(cls, method, args);
            break;
        case JavaType::Bool:
            result = JavaValue(env->CallStaticBooleanMethodA(cls, method, args) == JNI_TRUE);
            break;
        case JavaType::Int:
            result = JavaValue(static_cast<int32_t>(env->CallStaticIntMethodA(cls, method, args)));
            break;
        case JavaType::Long:
            result = JavaValue(static_cast<int64_t>(env->CallStaticLongMethodA(cls, method, args)));
            break;
        case JavaType::Float:
            result = JavaValue(static_cast<float>(env->CallStaticFloatMethodA(cls, method, args)));
            break;
        case JavaType::Double:
            result = JavaValue(static_cast<double>(env->CallStaticDoubleMethodA(cls, method, args)));
            break;
        case JavaType::String: {
            auto text = static_cast<jstring>(env->CallStaticObjectMethodA(cls, method, args));
            // After a throw the returned reference means nothing and converting it would make JNI
            // calls with an exception pending. The exception is left in place for the check after
            // the switch.
            if (!env->ExceptionCheck()) result = JavaValue(JavaStrings::toStdString(env, text));
            break;
        }
        case JavaType::Bytes: {
            auto bytes = static_cast<jbyteArray>(env->CallStaticObjectMethodA(cls, method, args));
            if (!env->ExceptionCheck()) result = JavaValue(JavaStrings::toBytes(env, bytes));
            break;
        }
    }
    // One check serves all result kinds. A number returned by a call that threw is discarded here,
    // while a void call that ran returns an empty JavaValue inside a filled optional.
    if (clearException(env)) {
        engine::log("java call %s: threw an exception", call.describe().c_str());
        return std::nullopt;
    }
    return result;
}

}  // namespace

// Attaching the same VM again keeps the cached loader.
void JavaBridge::attachVM(JavaVM* vm) {
    BridgeState& s = state();
    if (s.vm == vm) return;
    if (s.vm && s.classLoader) {
        // Must come before the reset: getEnv still reads the old VM, which is the one that owns
        // this global reference.
        if (JNIEnv* env = getEnv()) env->DeleteGlobalRef(s.classLoader);
    }
    s = BridgeState{};
    s.vm = vm;
    // The new VM has to be stored first because getEnv reads it from the state. With nullptr
    // getEnv returns null and nothing is cached.
    if (JNIEnv* env = getEnv()) cacheClassLoader(env);
}

JavaVM* JavaBridge::getVM() {
    return state().vm;
}

JNIEnv* JavaBridge::getEnv() {
    JavaVM* vm = state().vm;
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    const jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) return env;
    if (status == JNI_EDETACHED) {
#ifdef __ANDROID__
        // Android's jni.h declares this parameter as JNIEnv**, the desktop one as void**.
        const jint attached = vm->AttachCurrentThread(&env, nullptr);
#else
        const jint attached = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
        if (attached == JNI_OK && env) {
            // Constructed the first time this thread gets here and destroyed when the thread ends,
            // which detaches it. Later calls on the thread find it attached and return at JNI_OK.
            thread_local ThreadDetacher detacher;
            detacher.vm = vm;
            return env;
        }
    }
    engine::log("java bridge: no JNI environment for this thread (status %d)", static_cast<int>(status));
    return nullptr;
}

// The checks run before the route is chosen, so a bad signature or argument is refused in the same
// way with and without a VM.
std::optional<JavaValue> JavaBridge::call(const JavaCall& call) {
    std::vector<JavaType> argTypes;
    JavaType resultType = JavaType::Void;
    if (!JavaSignature::parse(call.signature, argTypes, resultType)) {
        engine::log("java call %s: signature not understood", call.describe().c_str());
        return std::nullopt;
    }
    if (argTypes.size() != call.args.size()) {
        engine::log("java call %s: %zu arguments given for %zu", call.describe().c_str(), call.args.size(),
                    argTypes.size());
        return std::nullopt;
    }
    for (size_t i = 0; i < argTypes.size(); ++i) {
        if (!JavaSignature::fits(call.args[i], argTypes[i])) {
            engine::log("java call %s: argument %zu (%s) does not fit", call.describe().c_str(), i,
                        call.args[i].describe().c_str());
            return std::nullopt;
        }
    }
    if (!state().vm) {
        std::optional<JavaValue> answer = HostJavaSide::getInstance().answer(call, resultType);
        if (!answer) logMissingMethod(call);
        return answer;
    }
    JNIEnv* env = getEnv();
    if (!env) return std::nullopt;
    return callThroughJni(env, call, argTypes, resultType);
}

bool JavaBridge::callVoid(const JavaCall& c) {
    return call(c).has_value();
}

bool JavaBridge::callBool(const JavaCall& c, bool fallback) {
    auto r = call(c);
    return r && r->type() == JavaType::Bool ? r->asBool() : fallback;
}

// The result kind must match exactly: a "()J" method called through here yields the fallback, not
// a narrowed long. The other typed wrappers follow the same rule.
int32_t JavaBridge::callInt(const JavaCall& c, int32_t fallback) {
    auto r = call(c);
    return r && r->type() == JavaType::Int ? r->asInt() : fallback;
}

int64_t JavaBridge::callLong(const JavaCall& c, int64_t fallback) {
    auto r = call(c);
    return r && r->type() == JavaType::Long ? r->asLong() : fallback;
}

float JavaBridge::callFloat(const JavaCall& c, float fallback) {
    auto r = call(c);
    return r && r->type() == JavaType::Float ? r->asFloat() : fallback;
}

double JavaBridge::callDouble(const JavaCall& c, double fallback) {
    auto r = call(c);
    return r && r->type() == JavaType::Double ? r->asDouble() : fallback;
}

// An empty string from Java counts as an answer and does not bring in the fallback.
std::string JavaBridge::callString(const JavaCall& c, const std::string& fallback) {
    auto r = call(c);
    return r && r->type() == JavaType::String ? r->asString() : fallback;
}

}  // namespace platform
