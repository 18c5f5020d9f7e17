#pragma once
// A stand-in JVM for tests: a JNIEnv and JavaVM whose function tables hold
// only what the bridge and the natives use. Java strings and byte arrays are
// fake objects; static methods are scripted per class. It counts live local
// references so tests can check that a call releases what it made.
#include <jni.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

class FakeJni {
public:
    // A scripted static method: takes the raw arguments, answers a jvalue;
    // set `throws` to leave an exception pending instead.
    struct Method {
        std::function<jvalue(const jvalue* args)> body;
        bool throws = false;
        int calls = 0;
    };

    FakeJni();
    ~FakeJni();

    JNIEnv* env() { return &_env; }
    JavaVM* vm() { return &_vm; }

    Method& defineStatic(const std::string& classPath, const std::string& name, const std::string& signature);

    // Fake Java objects, made as local references.
    jstring newString(const std::u16string& units);
    jstring newString(const std::string& ascii);
    std::u16string stringUnits(jobject text) const;
    std::vector<uint8_t> byteArray(jobject array) const;

    int liveLocalRefs() const { return _liveLocals; }
    bool exceptionPending() const { return _exception; }
    int findClassCalls() const { return _findClassCalls; }

private:
    struct Object {
        enum Kind { Class, String, Bytes } kind;
        std::string className;
        std::u16string units;
        std::vector<uint8_t> bytes;
        bool freed = false;
    };
    struct MethodKey {
        std::string classPath, name, signature;
        bool operator<(const MethodKey& o) const {
            return std::tie(classPath, name, signature) < std::tie(o.classPath, o.name, o.signature);
        }
    };

    static FakeJni* current;
    Object* make(Object::Kind kind);
    Object* object(jobject o) const { return reinterpret_cast<Object*>(o); }
    jvalue invoke(jclass cls, jmethodID id, const jvalue* args);

    JNINativeInterface_ _table{};
    JNIInvokeInterface_ _invoke{};
    JNIEnv _env{};
    JavaVM _vm{};
    std::vector<std::unique_ptr<Object>> _objects;
    std::vector<size_t> _frames;  // object counts at each pushed frame
    std::map<MethodKey, Method> _methods;
    std::map<std::string, std::unique_ptr<Object>> _classes;
    int _liveLocals = 0;
    int _findClassCalls = 0;
    bool _exception = false;
};
