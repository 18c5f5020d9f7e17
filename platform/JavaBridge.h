#pragma once
// The one way the game calls static methods of the Java side. With a VM
// attached (JNI_OnLoad does it) each call goes through the JNI: the class is
// looked up through the app's class loader, the static method by name and
// signature, the arguments are converted, a thrown exception is cleared and
// every local reference made for the call is released. Without a VM the
// call goes to HostJavaSide. A method that cannot be found (or arguments
// that do not fit its signature, or a Java exception) makes the call answer
// the caller's fallback; the bridge logs the failure.
#include <jni.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/JavaCall.h"

namespace platform {

class JavaBridge {
public:
    // nullptr detaches, sending calls to the host stand-in again.
    static void attachVM(JavaVM* vm);
    static JavaVM* getVM();
    // The calling thread's environment, attaching the thread when needed;
    // nullptr without a VM.
    static JNIEnv* getEnv();

    // The answer of the call (void for a V result); none when it failed.
    static std::optional<JavaValue> call(const JavaCall& call);

    // True when the method was found and ran.
    static bool callVoid(const JavaCall& call);
    static bool callBool(const JavaCall& call, bool fallback);
    static int32_t callInt(const JavaCall& call, int32_t fallback);
    static int64_t callLong(const JavaCall& call, int64_t fallback);
    static float callFloat(const JavaCall& call, float fallback);
    static double callDouble(const JavaCall& call, double fallback);
    static std::string callString(const JavaCall& call, const std::string& fallback);

    // Short forms: callStaticVoid("a/a/a/platform", "setLogMode", "(Z)V", false).
    template <class... Args>
    static bool callStaticVoid(const char* classPath, const char* method, const char* signature,
                               Args&&... args) {
        return callVoid(make(classPath, method, signature, std::forward<Args>(args)...));
    }
    template <class R, class... Args>
    static R callStatic(const char* classPath, const char* method, const char* signature, R fallback,
                        Args&&... args);

private:
    template <class... Args>
    static JavaCall make(const char* classPath, const char* method, const char* signature, Args&&... args) {
        return JavaCall{classPath, method, signature, {JavaValue(std::forward<Args>(args))...}};
    }
};

template <class R, class... Args>
R JavaBridge::callStatic(const char* classPath, const char* method, const char* signature, R fallback,
                         Args&&... args) {
    const JavaCall c = make(classPath, method, signature, std::forward<Args>(args)...);
    if constexpr (std::is_same<R, bool>::value) {
        return callBool(c, fallback);
    } else if constexpr (std::is_same<R, int32_t>::value) {
        return callInt(c, fallback);
    } else if constexpr (std::is_same<R, int64_t>::value) {
        return callLong(c, fallback);
    } else if constexpr (std::is_same<R, float>::value) {
        return callFloat(c, fallback);
    } else if constexpr (std::is_same<R, double>::value) {
        return callDouble(c, fallback);
    } else {
        static_assert(std::is_same<R, std::string>::value, "unsupported Java result kind");
        return callString(c, fallback);
    }
}

}  // namespace platform
