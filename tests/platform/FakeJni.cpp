/*
 * Stands in for a JVM by filling the JNI function tables with lambdas that work on the one FakeJni
 * named by `current`. The constructor wires the tables; a test then registers methods with
 * defineStatic, and native code looks them up by class, name and signature and runs them through
 * invoke. References are plain pointers to Objects that stay in memory as long as the FakeJni,
 * while a separate counter tracks how many locals count as live. Table entries that are not set
 * here stay null and cannot be called.
 */
#include "FakeJni.h"

#include <cstring>
#include <tuple>

// The JNI tables hold plain function pointers, whose lambdas cannot capture an object, so they
// find their FakeJni here. The last one constructed takes over, so one instance works at a time.
FakeJni* FakeJni::current = nullptr;

FakeJni::FakeJni() {
    current = this;
    _table.FindClass = [](JNIEnv*, const char* name) -> jclass {
        FakeJni& f = *current;
        ++f._findClassCalls;
        auto it = f._classes.find(name);
        if (it == f._classes.end()) {
            f._exception = true;  // NoClassDefFoundError
            return nullptr;
        }
        // A lookup counts as a new local reference although the same class gives the same pointer
        // again, so a caller must release it once per lookup.
        ++f._liveLocals;
        return reinterpret_cast<jclass>(it->second.get());
    };
    _table.GetStaticMethodID = [](JNIEnv*, jclass cls, const char* name, const char* sig) -> jmethodID {
        FakeJni& f = *current;
        // The signature is part of the key: a method defined as "()Z" is not found as "(I)Z".
        auto it = f._methods.find(MethodKey{f.object(cls)->className, name, sig});
        if (it == f._methods.end()) {
            f._exception = true;  // NoSuchMethodError
            return nullptr;
        }
        // The id is the address of the map's value. A std::map does not move its nodes, so ids
        // stay valid when more methods are defined.
        return reinterpret_cast<jmethodID>(&it->second);
    };
    _table.ExceptionCheck = [](JNIEnv*) -> jboolean { return current->_exception ? JNI_TRUE : JNI_FALSE; };
    _table.ExceptionClear = [](JNIEnv*) { current->_exception = false; };
    _table.PushLocalFrame = [](JNIEnv*, jint) -> jint {
        // Remembers the count so that PopLocalFrame can put it back: with 2 live, a push and three
        // new objects give 5, and the pop returns to 2.
        current->_frames.push_back(static_cast<size_t>(current->_liveLocals));
        return 0;
    };
    _table.PopLocalFrame = [](JNIEnv*, jobject) -> jobject {
        FakeJni& f = *current;
        if (!f._frames.empty()) {
            f._liveLocals = static_cast<int>(f._frames.back());
            f._frames.pop_back();
        }
        return nullptr;
    };
    _table.DeleteLocalRef = [](JNIEnv*, jobject o) {
        // Only the count drops; the Object itself stays in `_objects`.
        if (o) --current->_liveLocals;
    };
    _table.NewString = [](JNIEnv*, const jchar* units, jsize n) -> jstring {
        Object* o = current->make(Object::String);
        // The length is given in UTF-16 units and nothing looks for a terminator, so an embedded
        // nul is kept.
        o->units.assign(reinterpret_cast<const char16_t*>(units), static_cast<size_t>(n));
        return reinterpret_cast<jstring>(o);
    };
    _table.GetStringLength = [](JNIEnv*, jstring s) -> jsize {
        return static_cast<jsize>(current->object(s)->units.size());
    };
    _table.GetStringRegion = [](JNIEnv*, jstring s, jsize start, jsize n, jchar* out) {
        // `start` and `n` count UTF-16 units, hence the factor for memcpy; the caller keeps the
        // range within the string.
        std::memcpy(out, current->object(s)->units.data() + start, static_cast<size_t>(n) * sizeof(jchar));
    };
    _table.NewByteArray = [](JNIEnv*, jsize n) -> jbyteArray {
        Object* o = current->make(Object::Bytes);
        o->bytes.assign(static_cast<size_t>(n), 0);
        return reinterpret_cast<jbyteArray>(o);
    };
    _table.GetArrayLength = [](JNIEnv*, jarray a) -> jsize {
        return static_cast<jsize>(current->object(a)->bytes.size());
    };
    _table.SetByteArrayRegion = [](JNIEnv*, jbyteArray a, jsize start, jsize n, const jbyte* in) {
        std::memcpy(current->object(a)->bytes.data() + start, in, static_cast<size_t>(n));
    };
    _table.GetByteArrayRegion = [](JNIEnv*, jbyteArray a, jsize start, jsize n, jbyte* out) {
        std::memcpy(out, current->object(a)->bytes.data() + start, static_cast<size_t>(n));
    };
    // The CallStatic entries differ only in the jvalue member they read, so a scripted body must
    // fill the member that fits the method's return type.
    _table.CallStaticVoidMethodA = [](JNIEnv*, jclass c, jmethodID m, const jvalue* a) {
        current->invoke(c, m, a);
    };
    _table.CallStaticBooleanMethodA = [](JNIEnv*, jclass c, jmethodID m, const jvalue* a) -> jboolean {
        return current->invoke(c, m, a).z;
    };
    _table.CallStaticIntMethodA = [](JNIEnv*, jclass c, jmethodID m, const jvalue* a) -> jint {
        return current->invoke(c, m, a).i;
    };
    _table.CallStaticLongMethodA = [](JNIEnv*, jclass c, jmethodID m, const jvalue* a) -> jlong {
        return current->invoke(c, m, a).j;
    };
    _table.CallStaticFloatMethodA = [](JNIEnv*, jclass c, jmethodID m, const jvalue* a) -> jfloat {
        return current->invoke(c, m, a).f;
    };
    _table.CallStaticDoubleMethodA = [](JNIEnv*, jclass c, jmethodID m, const jvalue* a) -> jdouble {
        return current->invoke(c, m, a).d;
    };
    _table.CallStaticObjectMethodA = [](JNIEnv*, jclass c, jmethodID m, const jvalue* a) -> jobject {
        return current->invoke(c, m, a).l;
    };
    // No class loader lookups: the bridge falls back to FindClass.
    _table.GetObjectClass = [](JNIEnv*, jobject) -> jclass { return nullptr; };
    _env.functions = &_table;

    _invoke.GetEnv = [](JavaVM*, void** env, jint) -> jint {
        *env = &current->_env;
        return JNI_OK;
    };
    _invoke.AttachCurrentThread = [](JavaVM*, void** env, void*) -> jint {
        *env = &current->_env;
        return JNI_OK;
    };
    _invoke.DetachCurrentThread = [](JavaVM*) -> jint { return JNI_OK; };
    _vm.functions = &_invoke;
}

FakeJni::~FakeJni() {
    // An older instance destroyed after a newer one was made must not unhook the newer one.
    if (current == this) current = nullptr;
}

FakeJni::Object* FakeJni::make(Object::Kind kind) {
    // Objects are held by unique_ptr so that references handed out stay valid when the vector
    // grows.
    _objects.push_back(std::make_unique<Object>());
    _objects.back()->kind = kind;
    ++_liveLocals;
    return _objects.back().get();
}

// Creates the class on first use and returns the entry for the test to set `body` or `throws`. The
// same three strings give the same entry again, with its script and call count kept.
FakeJni::Method& FakeJni::defineStatic(const std::string& classPath, const std::string& name,
                                       const std::string& signature) {
    auto& cls = _classes[classPath];
    if (!cls) {
        cls = std::make_unique<Object>();
        cls->kind = Object::Class;
        cls->className = classPath;
    }
    return _methods[MethodKey{classPath, name, signature}];
}

jvalue FakeJni::invoke(jclass, jmethodID id, const jvalue* args) {
    Method& m = *reinterpret_cast<Method*>(id);
    ++m.calls;
    // Starts zeroed, so a method that throws or has no body answers 0, false or null.
    jvalue result{};
    if (m.throws) {
        _exception = true;
        return result;
    }
    if (m.body) result = m.body(args);
    return result;
}

jstring FakeJni::newString(const std::u16string& units) {
    // Goes through the table so that the string counts as a live local, like one made by native
    // code.
    return _table.NewString(&_env, reinterpret_cast<const jchar*>(units.data()),
                            static_cast<jsize>(units.size()));
}

jstring FakeJni::newString(const std::string& ascii) {
    // Widens byte by byte, which is right for ASCII only; UTF-8 sequences are not decoded.
    return newString(std::u16string(ascii.begin(), ascii.end()));
}

std::u16string FakeJni::stringUnits(jobject text) const {
    return text ? object(text)->units : std::u16string();
}

std::vector<uint8_t> FakeJni::byteArray(jobject array) const {
    return array ? object(array)->bytes : std::vector<uint8_t>();
}
