/*
 * Generates the C functions the VM finds by name, one macro per argument and result shape. Strings
 * are copied into C++ text before dispatch, because a JNIEnv and its local references belong to
 * the calling thread and call, while a handler may run later on the engine thread. Arguments keep
 * their Java order, so the first is index 0 in NativeArgs. Void shapes discard what dispatch
 * returns. Result shapes read it through asBool or asBytes, so a missing handler, one that throws
 * or an answer of another kind comes out as false or an empty array.
 */
#pragma once
// Shapes of the exported natives: each defines
// Java_<package>_<Class>_<method> with C linkage, converts its JNI
// arguments and dispatches under its own symbol name.
#include <jni.h>

#include "platform/JavaStrings.h"
#include "platform/NativeCallbacks.h"

// Builds the handler's key from the same two parts that the macros below paste into the function
// name, so the exported symbol and the dispatch name cannot drift apart. With
// org_utils_lib_PictureUtils and ScalePictureCallback it gives
// "Java_org_utils_lib_PictureUtils_ScalePictureCallback". cls is the package and class joined by
// underscores. A handler must be registered under exactly this text; a different spelling is
// simply another name, and the call finds no handler. Renaming either part therefore also means
// changing the Java declaration and the registration.
#define PLATFORM_NATIVE_SYMBOL(cls, method) "Java_" #cls "_" #method

// () -> void; also for natives whose Java arguments the game ignores.
#define PLATFORM_NATIVE_VOID(cls, method)                                             \
    extern "C" JNIEXPORT void JNICALL Java_##cls##_##method(JNIEnv*, jobject) {       \
        platform::NativeCallbacks::dispatch(PLATFORM_NATIVE_SYMBOL(cls, method), {}); \
    }

// (String) -> void
#define PLATFORM_NATIVE_STRING(cls, method)                                                    \
    extern "C" JNIEXPORT void JNICALL Java_##cls##_##method(JNIEnv* env, jobject, jstring a) { \
        platform::NativeCallbacks::dispatch(PLATFORM_NATIVE_SYMBOL(cls, method),               \
                                            {platform::JavaStrings::toStdString(env, a)});     \
    }

// (int) -> void
#define PLATFORM_NATIVE_INT(cls, method)                                                        \
    extern "C" JNIEXPORT void JNICALL Java_##cls##_##method(JNIEnv*, jobject, jint a) {         \
        platform::NativeCallbacks::dispatch(PLATFORM_NATIVE_SYMBOL(cls, method), {int32_t{a}}); \
    }

// (String, int) -> void
#define PLATFORM_NATIVE_STRING_INT(cls, method)                                                        \
    extern "C" JNIEXPORT void JNICALL Java_##cls##_##method(JNIEnv* env, jobject, jstring a, jint b) { \
        platform::NativeCallbacks::dispatch(PLATFORM_NATIVE_SYMBOL(cls, method),                       \
                                            {platform::JavaStrings::toStdString(env, a), int32_t{b}}); \
    }

// (String, int, int) -> void
#define PLATFORM_NATIVE_STRING_INT_INT(cls, method)                                                  \
    extern "C" JNIEXPORT void JNICALL Java_##cls##_##method(JNIEnv* env, jobject, jstring a, jint b, \
                                                            jint c) {                                \
        platform::NativeCallbacks::dispatch(                                                         \
            PLATFORM_NATIVE_SYMBOL(cls, method),                                                     \
            {platform::JavaStrings::toStdString(env, a), int32_t{b}, int32_t{c}});                   \
    }

// (String, String) -> void
#define PLATFORM_NATIVE_STRING_STRING(cls, method)                                                        \
    extern "C" JNIEXPORT void JNICALL Java_##cls##_##method(JNIEnv* env, jobject, jstring a, jstring b) { \
        platform::NativeCallbacks::dispatch(                                                              \
            PLATFORM_NATIVE_SYMBOL(cls, method),                                                          \
            {platform::JavaStrings::toStdString(env, a), platform::JavaStrings::toStdString(env, b)});    \
    }

// (String, float) -> void
#define PLATFORM_NATIVE_STRING_FLOAT(cls, method)                                                        \
    extern "C" JNIEXPORT void JNICALL Java_##cls##_##method(JNIEnv* env, jobject, jstring a, jfloat b) { \
        platform::NativeCallbacks::dispatch(PLATFORM_NATIVE_SYMBOL(cls, method),                         \
                                            {platform::JavaStrings::toStdString(env, a), float{b}});     \
    }

// (String, boolean, String) -> void
#define PLATFORM_NATIVE_STRING_BOOL_STRING(cls, method)                                                  \
    extern "C" JNIEXPORT void JNICALL Java_##cls##_##method(JNIEnv* env, jobject, jstring a, jboolean b, \
                                                            jstring c) {                                 \
        platform::NativeCallbacks::dispatch(PLATFORM_NATIVE_SYMBOL(cls, method),                         \
                                            {platform::JavaStrings::toStdString(env, a), b != JNI_FALSE, \
                                             platform::JavaStrings::toStdString(env, c)});               \
    }

// () -> boolean
#define PLATFORM_NATIVE_BOOL_RESULT(cls, method)                                                     \
    extern "C" JNIEXPORT jboolean JNICALL Java_##cls##_##method(JNIEnv*, jobject) {                  \
        return platform::NativeCallbacks::dispatch(PLATFORM_NATIVE_SYMBOL(cls, method), {}).asBool() \
                   ? JNI_TRUE                                                                        \
                   : JNI_FALSE;                                                                      \
    }

// (String) -> boolean
#define PLATFORM_NATIVE_STRING_BOOL_RESULT(cls, method)                                            \
    extern "C" JNIEXPORT jboolean JNICALL Java_##cls##_##method(JNIEnv* env, jobject, jstring a) { \
        return platform::NativeCallbacks::dispatch(PLATFORM_NATIVE_SYMBOL(cls, method),            \
                                                   {platform::JavaStrings::toStdString(env, a)})   \
                       .asBool()                                                                   \
                   ? JNI_TRUE                                                                      \
                   : JNI_FALSE;                                                                    \
    }

// (String) -> byte[]; an empty array when nothing answers.
#define PLATFORM_NATIVE_STRING_BYTES_RESULT(cls, method)                                             \
    extern "C" JNIEXPORT jbyteArray JNICALL Java_##cls##_##method(JNIEnv* env, jobject, jstring a) { \
        const platform::JavaValue answer = platform::NativeCallbacks::dispatch(                      \
            PLATFORM_NATIVE_SYMBOL(cls, method), {platform::JavaStrings::toStdString(env, a)});      \
        return platform::JavaStrings::toJByteArray(env, answer.asBytes());                           \
    }
