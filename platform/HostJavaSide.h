#pragma once
// The Java side as it stands when no VM is attached (tests, the headless
// runner): it records every call and answers from a script. A method that
// is not scripted counts as missing, so the caller gets its fallback.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/JavaCall.h"

namespace platform {

struct RecordedJavaCall : JavaCall {
    bool found = false;  // whether the script held the method
};

class HostJavaSide {
public:
    using Handler = std::function<JavaValue(const JavaCall&)>;

    static HostJavaSide& getInstance();
    // Forgets the script and the record.
    static void resetForTest();

    // The method exists and answers the zero value of its result kind.
    void addMethod(const std::string& classPath, const std::string& method);
    // The method exists and answers this value to every call.
    void setAnswer(const std::string& classPath, const std::string& method, JavaValue answer);
    // Answers used once each, in order, before the steady answer.
    void queueAnswer(const std::string& classPath, const std::string& method, JavaValue answer);
    // The method exists and answers what the handler works out.
    void setHandler(const std::string& classPath, const std::string& method, Handler handler);
    void removeMethod(const std::string& classPath, const std::string& method);

    // Scripts the key-value methods of a class ("set/get" + Int, Long,
    // String, Bool + "ForKey") over one map: a getter answers the stored value,
    // else the default it was passed, else zero. With a file (a full path) the
    // map outlives the process as the phone's store does: it is read from the
    // file now and every set that changes it writes the file whole, atomically,
    // with a checksum after the document, then the same bytes to its last good
    // copy (file + ".bak"). A file that does not read, whose checksum does not
    // match, that has none while its copy has one, or that is gone while its
    // copy stays, is logged, kept aside as file + ".damaged", and the store
    // reads the copy; with no good copy it starts empty.
    void installKeyValueStore(const std::string& classPath, const std::string& file = std::string());

    // Reads the bytes of a store file into out (its keys and values, kinds
    // kept); false, out untouched, when they are not a store. skipped counts
    // the entries of no known kind, which are left out.
    static bool parseStoreFile(const uint8_t* data, size_t size, std::map<std::string, JavaValue>* out,
                               size_t* skipped);

    const std::vector<RecordedJavaCall>& calls() const { return _calls; }
    std::vector<RecordedJavaCall> callsTo(const std::string& method) const;
    void clearCalls() { _calls.clear(); }
    // Calls are recorded from the start; a long run that reads no record (the
    // runner, a phone's stand-in) turns it off, so nothing grows with play.
    void setRecordingCalls(bool recording) { _recording = recording; }

    // Records the call and answers it; none when the method is not scripted
    // or its scripted answer does not fit the result kind.
    std::optional<JavaValue> answer(const JavaCall& call, JavaType resultType);

private:
    struct Method {
        std::deque<JavaValue> queued;
        std::optional<JavaValue> steady;
        Handler handler;
    };
    Method& method(const std::string& classPath, const std::string& name);

    std::map<std::string, Method> _methods;  // by class path + "." + method
    void loadStore();
    void saveStore() const;

    std::map<std::string, JavaValue> _store;
    std::string _storeFile;  // empty: the store lives in memory only
    std::vector<RecordedJavaCall> _calls;
    bool _recording = true;
};

}  // namespace platform
