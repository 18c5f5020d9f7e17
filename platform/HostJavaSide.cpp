/*
 * Stands in for Java inside the process: a call is looked up by class and method name and answered
 * from what was registered for it. The key-value store is built on the same table, as handlers
 * that share one map in memory. Given a file name, the store is loaded when installed and written
 * out whole after each changed value, together with a second copy. Loading turns to that copy when
 * the file is missing, fails its checksum or does not parse.
 */
#include "platform/HostJavaSide.h"

#include <cstdint>
#include <cstdio>

#include "engine/base/ChecksumTrailer.h"
#include "engine/base/Log.h"
#include "engine/base/PlistIO.h"
#include "engine/base/Value.h"
#include "engine/platform/FileUtils.h"

namespace platform {

namespace {
// Made on first use by getInstance. resetForTest destroys the old object, so a reference obtained
// before it must not be used afterwards.
std::unique_ptr<HostJavaSide>& instance() {
    static std::unique_ptr<HostJavaSide> side;
    return side;
}
// The signature is not part of the key, so overloads of one method share a single entry and a
// handler has to tell them apart itself.
std::string keyOf(const std::string& classPath, const std::string& method) {
    return classPath + "." + method;
}

// The store's file: one dictionary per kind, keys to values; a long goes as
// decimal text, which a plist integer of 32 bits may not hold.
constexpr const char* kKindInt = "Int";
constexpr const char* kKindLong = "Long";
constexpr const char* kKindString = "String";
constexpr const char* kKindBool = "Bool";
// Largest store file read.
constexpr uint64_t kMaxStoreFileBytes = 16u * 1024u * 1024u;

bool readLong(const std::string& text, int64_t& out) {
    // 20 characters fit the longest value, a minus and 19 digits. A lone minus, a plus sign or a
    // space is refused too, and out is written only on success.
    if (text.empty() || text.size() > 20) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    int64_t n = 0;
    const bool negative = i == 1;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        const int digit = text[i] - '0';
        // Tested before the multiplication, so n never overflows. Negative numbers are built
        // downwards, because the lowest int64 has no positive counterpart. At n =
        // 922337203685477580 a next digit of 7 passes and 8 is refused; with a minus, 8 still
        // passes and 9 is refused.
        if (negative ? n < (INT64_MIN + digit) / 10 : n > (INT64_MAX - digit) / 10) return false;
        n = n * 10 + (negative ? -digit : digit);
    }
    out = n;
    return true;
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
    // Creates the entry when it is absent, so registering anything makes the method known.
    // addMethod relies on just this: the method is then found and answers the zero of the result
    // type.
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

// Entries that do not fit their kind are counted, not fatal; only a document that does not parse
// or whose root is no dictionary fails. The values gather in a local map first, so out and skipped
// are untouched on failure.
bool HostJavaSide::parseStoreFile(const uint8_t* data, size_t size, std::map<std::string, JavaValue>* out,
                                  size_t* skipped) {
    engine::Value root;
    if (!engine::PlistIO::parse(data, size, &root, "java key-value store") ||
        root.getType() != engine::Value::Type::MAP)
        return false;
    std::map<std::string, JavaValue> store;
    size_t left = 0;
    for (const auto& [kind, entries] : root.asValueMap()) {
        if (entries.getType() != engine::Value::Type::MAP) {
            // A kind that is no dictionary counts as one, whatever it holds.
            ++left;
            continue;
        }
        for (const auto& [key, value] : entries.asValueMap()) {
            const engine::Value::Type type = value.getType();
            int64_t n = 0;
            if (kind == kKindInt && type == engine::Value::Type::INTEGER) {
                // The map is keyed by the key alone: a key listed under two kinds keeps the value
                // visited last.
                store[key] = JavaValue(static_cast<int32_t>(value.asInt()));
            } else if (kind == kKindLong && type == engine::Value::Type::STRING && readLong(value.asString(), n)) {
                store[key] = JavaValue(n);
            } else if (kind == kKindString && type == engine::Value::Type::STRING) {
                store[key] = JavaValue(value.asString());
            } else if (kind == kKindBool && type == engine::Value::Type::BOOLEAN) {
                store[key] = JavaValue(value.asBool());
            } else {
                ++left;
            }
        }
    }
    *out = std::move(store);
    if (skipped) *skipped = left;
    return true;
}

namespace {

using engine::ChecksumTrailer;
constexpr ChecksumTrailer::Form kSum = ChecksumTrailer::Form::Xml;

std::string copyPathOf(const std::string& storeFile) {
    return storeFile + ".bak";
}

// One image of the store on disk: whether it is there, and why it does not read (empty: it does).
struct StoreImage {
    engine::FileUtils::DiskRead read = engine::FileUtils::DiskRead::Missing;
    std::vector<uint8_t> bytes;
    std::string error;
    // Stays Missing when the file could not be read, so an absent copy counts as one without a
    // checksum.
    ChecksumTrailer::Check sum = ChecksumTrailer::Check::Missing;
    // How many leading bytes go to the parser, as set by the checksum check.
    size_t body = 0;
};

StoreImage readImage(const std::string& path) {
    StoreImage image;
    image.read = engine::FileUtils::readDiskFile(path, kMaxStoreFileBytes, &image.bytes, &image.error);
    if (image.read == engine::FileUtils::DiskRead::Ok)
        image.sum = ChecksumTrailer::check(image.bytes.data(), image.bytes.size(), kSum, &image.body);
    return image;
}

// Why the image is no store (empty when it parsed into out).
std::string refusalOf(const StoreImage& image, bool isCopy, bool copySummed,
                      std::map<std::string, JavaValue>* out, size_t* skipped) {
    // The order matters: the checksum is known only for bytes that were read, and the parser needs
    // the body length that check found. The text returned follows the file name in loadStore's log
    // line.
    if (image.read != engine::FileUtils::DiskRead::Ok) return image.error.empty() ? "is gone" : image.error;
    if (const char* refused = ChecksumTrailer::refusal(image.sum, isCopy, copySummed)) return refused;
    if (!HostJavaSide::parseStoreFile(image.bytes.data(), image.body, out, skipped)) return "does not read";
    return std::string();
}

}  // namespace

// Leaves the map filled from the file, else from the copy, else empty. Both images are read before
// either is judged, since whether the copy carries a checksum is part of judging the file.
void HostJavaSide::loadStore() {
    _store.clear();
    const StoreImage file = readImage(_storeFile);
    const StoreImage copy = readImage(copyPathOf(_storeFile));
    const bool fileMissing = file.read == engine::FileUtils::DiskRead::Missing;
    // Both must be missing for a quiet empty start. A missing file beside an existing copy goes on
    // to the recovery below.
    if (fileMissing && copy.read == engine::FileUtils::DiskRead::Missing) return;  // a first launch
    size_t skipped = 0;
    const std::string refused =
        refusalOf(file, false, copy.sum != ChecksumTrailer::Check::Missing, &_store, &skipped);
    if (refused.empty()) {
        if (skipped)
            engine::logError("java key-value store %s: %zu entries of no known kind skipped", _storeFile.c_str(),
                             skipped);
        return;
    }
    std::string aside;
    if (!fileMissing) {
        aside = _storeFile + ".damaged";
        // Done before the recovery, whose saveStore writes to this same path and would replace the
        // refused bytes. If the rename fails, loading carries on and the later message leaves out
        // the name.
        if (std::rename(_storeFile.c_str(), aside.c_str()) != 0) {
            engine::logError("java key-value store %s: cannot keep it aside", _storeFile.c_str());
            aside.clear();
        }
    }
    const std::string keptAside = aside.empty() ? std::string() : "; kept aside as " + aside;
    _store.clear();
    if (refusalOf(copy, true, false, &_store, &skipped).empty()) {
        engine::logError("java key-value store %s: %s%s; read its last good copy %s (%zu keys) instead",
                         _storeFile.c_str(), refused.c_str(), keptAside.c_str(),
                         copyPathOf(_storeFile).c_str(), _store.size());
        // The file is good again at once.
        saveStore();
        return;
    }
    _store.clear();
    engine::logError("java key-value store %s: %s%s, the store starts empty", _storeFile.c_str(),
                     refused.c_str(), keptAside.c_str());
}

void HostJavaSide::saveStore() const {
    // The four kinds are created up front, so the loop below finds a dictionary for each and an
    // empty kind is still written.
    engine::ValueMap kinds;
    for (const char* kind : {kKindInt, kKindLong, kKindString, kKindBool})
        kinds[kind] = engine::Value(engine::ValueMap());
    for (const auto& [key, value] : _store) {
        switch (value.type()) {
            case JavaType::Int:
                kinds[kKindInt].asValueMap()[key] = engine::Value(static_cast<int>(value.asInt()));
                break;
            case JavaType::Long:
                kinds[kKindLong].asValueMap()[key] = engine::Value(std::to_string(value.asLong()));
                break;
            case JavaType::String:
                kinds[kKindString].asValueMap()[key] = engine::Value(value.asString());
                break;
            case JavaType::Bool:
                kinds[kKindBool].asValueMap()[key] = engine::Value(value.asBool());
                break;
            default:
                // Such a value stays readable in memory but is gone after the next load.
                engine::log("java key-value store: %s holds %s, which the file does not keep", key.c_str(),
                            value.describe().c_str());
                break;
        }
    }
    std::string text = engine::PlistIO::toXml(engine::Value(kinds));
    // The checksum covers the text as it stands here, so nothing may change the text between this
    // line and the write.
    text += ChecksumTrailer::of(text, kSum);
    // The file, then its last good copy with the same bytes. The phone's store
    // commits in the background, so the game never waits for its disk: each
    // rename replaces a file whole (a kill keeps the old store or the new),
    // the sync is the system's.
    const size_t written = engine::FileUtils::writeDiskFiles(
        reinterpret_cast<const uint8_t*>(text.data()), text.size(), {_storeFile, copyPathOf(_storeFile)},
        engine::FileUtils::Sync::Nothing);
    // The paths are written in the order given, the store first, so a count of 1 means that only
    // the copy failed.
    if (written == 0)
        engine::logError("java key-value store %s: write failed; the file keeps its previous values",
                         _storeFile.c_str());
    else if (written == 1)
        engine::logError("java key-value store %s: its last good copy was not written", _storeFile.c_str());
}

// An empty file name keeps the store in memory only. The handlers capture this object and live in
// its own method table, so they end with it.
void HostJavaSide::installKeyValueStore(const std::string& classPath, const std::string& file) {
    _storeFile = file;
    if (!_storeFile.empty()) loadStore();
    // One handler serves the four setters because the value carries its own type. Setting a key
    // again with another kind replaces the old value.
    auto setter = [this](const JavaCall& call) {
        if (call.args.size() != 2) return JavaValue();
        JavaValue& slot = _store[call.args[0].asString()];
        // An unchanged value skips the write: setting a key to 5 twice in a row saves the file
        // once. A new key starts from the empty JavaValue, which differs from a number or a text.
        if (slot == call.args[1]) return JavaValue();
        slot = call.args[1];
        if (!_storeFile.empty()) saveStore();
        return JavaValue();
    };
    // Answers the stored value in the getter's result kind, else its default
    // argument, else zero.
    auto getter = [this](JavaType kind) {
        return [this, kind](const JavaCall& call) {
            // Later sources override earlier ones: zero, then the default argument, then the
            // stored value.
            JavaValue answer = JavaValue::zeroOf(kind);
            if (call.args.size() >= 2) answer = call.args[1];
            if (!call.args.empty()) {
                auto it = _store.find(call.args[0].asString());
                if (it != _store.end()) answer = it->second;
            }
            // Int and Long stand in for each other: a stored Int 7 read as a Long gives 7, and a
            // stored Long 4294967301 read as an Int keeps its low 32 bits, 5.
            if (kind == JavaType::Long && answer.type() == JavaType::Int) answer = JavaValue(answer.asLong());
            if (kind == JavaType::Int && answer.type() == JavaType::Long) {
                answer = JavaValue(static_cast<int32_t>(answer.asLong()));
            }
            // A stored value of an unrelated kind, such as a String read as an Int, gives zero and
            // not the caller's default.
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
    // The last character of a JNI signature is its result type here: "(Ljava/lang/String;)J" goes
    // to the Long getter, "(Ljava/lang/String;I)I" to the Int one, as does an empty signature.
    setHandler(classPath, "getLongForKey", [intGetter, longGetter](const JavaCall& call) {
        return call.signature.size() > 0 && call.signature.back() == 'J' ? longGetter(call) : intGetter(call);
    });
}

// Matches the method name in any class and returns copies in the order the calls were made.
std::vector<RecordedJavaCall> HostJavaSide::callsTo(const std::string& name) const {
    std::vector<RecordedJavaCall> out;
    for (const RecordedJavaCall& c : _calls) {
        if (c.method == name) out.push_back(c);
    }
    return out;
}

std::optional<JavaValue> HostJavaSide::answer(const JavaCall& call, JavaType resultType) {
    auto it = _methods.find(keyOf(call.classPath, call.method));
    const bool found = it != _methods.end();
    // Recorded before the lookup result is acted on, so calls to unknown methods show up as well,
    // marked not found.
    if (_recording) _calls.push_back(RecordedJavaCall{call, found});
    if (!found) return std::nullopt;
    // A handler may record calls of its own.
    const size_t index = _recording ? _calls.size() - 1 : 0;

    Method& m = it->second;
    JavaValue answer = JavaValue::zeroOf(resultType);
    // Queued answers are used up one call at a time, then the handler decides, then the steady
    // answer. With 1 and 2 queued and a steady 3, the answers run 1, 2, 3, 3.
    if (!m.queued.empty()) {
        answer = std::move(m.queued.front());
        m.queued.pop_front();
    } else if (m.handler) {
        answer = m.handler(call);
    } else if (m.steady) {
        answer = *m.steady;
    }
    // Comes after the handler has run, so a void method such as a setter still has its effect, and
    // before the type check, so whatever it answered is dropped.
    if (resultType == JavaType::Void) return JavaValue();
    if (answer.type() != resultType) {
        engine::log("host java side: answer of %s is %s, which does not fit", call.describe().c_str(),
                    answer.describe().c_str());
        // An answer of the wrong type looks to the caller like a missing method, and the record
        // says the same. The index was taken before the handler ran, because nested calls may have
        // added records after this one.
        if (_recording) _calls[index].found = false;
        return std::nullopt;
    }
    return answer;
}

}  // namespace platform
