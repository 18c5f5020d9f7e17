/*
 * Keeps settings in memory as a map and moves them to and from a checksummed file. Setters change
 * the map and mark it pending only when a value differs, while makers set for later wait in _later
 * until settle runs them. From there the frame end or a flush passes the map to the writer through
 * handOff, and writeFiles turns it into bytes on the writer's thread. Loading goes the other way,
 * through parseStore, and turns to the backup copy when the main file is rejected. Anything that
 * reads the map or tests _pending must settle first, or it misses the waiting values.
 */
#include "engine/base/UserDefault.h"

#include <cerrno>
#include <cstdlib>

#include "engine/base/ChecksumTrailer.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/PlistIO.h"
#include "engine/base/StoreWriter.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/FileWriteQueue.h"

namespace engine {

std::unique_ptr<UserDefault> UserDefault::s_instance;
std::string UserDefault::s_customPath;

namespace {
constexpr const char* kDefaultFileName = "UserDefault.xml";
constexpr ChecksumTrailer::Form kSum = ChecksumTrailer::Form::Xml;
// Writers left by a parent process in a forked child: they have no thread
// there and are never touched again (kept reachable, not freed).
std::vector<StoreWriter*> g_writersOfParent;
}

// Made and loaded on first use. The exit handler sits in a function-local static, so it is
// registered once even when resetForTest drops the instance and a later call makes another.
UserDefault* UserDefault::getInstance() {
    if (!s_instance) {
        // Registered after the file layer came up, so it runs before that goes.
        static const bool flushAtExit = std::atexit(&UserDefault::flushPending) == 0;
        (void)flushAtExit;
        s_instance.reset(new UserDefault());
        s_instance->load();
    }
    return s_instance.get();
}

// Flushes before dropping the instance, since the unwritten changes live only in its map.
void UserDefault::resetForTest() {
    flushPending();
    s_instance.reset();
}

// The flush has to come before load, which replaces _path and clears the map: the old changes
// belong in the old file. Without an instance only the path is kept, for the first load to pick
// up.
void UserDefault::setFilePath(const std::string& fullPath) {
    flushPending();
    s_customPath = fullPath;
    if (s_instance) s_instance->load();
}

void UserDefault::flushPending() {
    // Makers run first because one of them may produce a changed value, and only then does
    // _pending tell the truth.
    if (s_instance) s_instance->settle();
    // Changes waiting, or a frame end's write not yet synced.
    if (s_instance && (s_instance->_pending || (s_instance->_lastNumber > 0 && !s_instance->_lastDurable)))
        s_instance->flush();
}

void UserDefault::frameEnded() {
    if (!s_instance || (!s_instance->_pending && s_instance->_later.empty())) return;
    // A clock set back (a test's fresh clock) does not hold the writes up.
    const double since = Clock::getInstance().engineTime() - s_instance->_lastHandOff;
    // With a last hand-off at 10.0, a frame at 10.4 returns here and one at 11.0 goes on. The
    // initial _lastHandOff of -1 lets a change at time 0 through. Makers have not run yet at this
    // point, so they cost nothing in the frames between.
    if (since >= 0 && since < kWriteGapSeconds) return;
    s_instance->settle();
    // The makers may all have produced what was already stored; then nothing is written and the
    // gap is not started again.
    if (!s_instance->_pending) return;
    s_instance->_lastNumber = s_instance->handOff(false);
    // Remembered so that flushPending still syncs this write later although nothing is pending any
    // more.
    s_instance->_lastDurable = false;
}

std::string UserDefault::getFilePath() {
    if (!s_customPath.empty()) return s_customPath;
    return FileUtils::getInstance()->getWritablePath() + kDefaultFileName;
}

UserDefault::UserDefault() = default;

// Defined here, like the constructor, because unique_ptr must see the whole StoreWriter to delete
// it and the header only declares its name. A writer inherited through a fork is released instead
// of deleted.
UserDefault::~UserDefault() {
    if (_writer && !_writer->ownedByThisProcess()) g_writersOfParent.push_back(_writer.release());
}

// Only a wrong checksum is refused here; a missing one passes, and load judges that case by
// looking at the copy. body receives the length of the document without its trailer, which is all
// the parser gets. out is assigned last, so each failure leaves it as it was.
bool UserDefault::parseStore(const uint8_t* data, size_t size, ValueMap* out) {
    size_t body = 0;
    const ChecksumTrailer::Check sum = ChecksumTrailer::check(data, size, kSum, &body);
    if (sum == ChecksumTrailer::Check::Wrong) {
        log("stored settings: %s", ChecksumTrailer::describe(sum));
        return false;
    }
    Value root;
    if (!PlistIO::parse(data, body, &root, "stored settings")) return false;
    if (root.getType() != Value::Type::MAP) {
        log("stored settings: root is not a dictionary");
        return false;
    }
    *out = std::move(root.asValueMap());
    return true;
}

namespace {

// The key names a store file's text holds, read loosely (a damaged file does
// not parse): what stands between "<key>" and "</key>".
std::vector<std::string> keyNamesIn(const std::vector<uint8_t>& bytes) {
    static const std::string open = "<key>", close = "</key>";
    const std::string text(bytes.begin(), bytes.end());
    std::vector<std::string> names;
    // Each round continues behind the closing tag it found, so the scan moves forward and ends on
    // any bytes.
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        const size_t end = text.find(close, at);
        if (end == std::string::npos) break;
        // A key cut short runs into the next one: the name is the last one opened.
        at = text.rfind(open, end) + open.size();
        // For "<key>a<key>b</key>" the first opening tag pairs with the only closing one, and the
        // backward search moves the start to the second opening, giving "b".
        names.push_back(text.substr(at, end - at));
        at = end + close.size();
    }
    return names;
}

// What reading the copy in place of the damaged file loses, in words for the log.
std::string lossOfCopy(const std::vector<uint8_t>* damaged, const std::vector<uint8_t>& copy,
                       const ValueMap& values) {
    if (!damaged) return "what the file held after the copy was written, if anything";
    if (damaged->size() == copy.size()) {
        size_t changed = 0;
        // Each comparison adds 0 or 1, which counts the differing bytes.
        for (size_t i = 0; i < copy.size(); ++i) changed += (*damaged)[i] != copy[i];
        return "likely nothing (the file had the copy's length, " + std::to_string(changed) +
               " byte(s) of it changed)";
    }
    std::string missing;
    size_t count = 0;
    for (const std::string& name : keyNamesIn(*damaged)) {
        if (values.count(name)) continue;
        // Counting goes on past the eight names listed, so that ten missing keys print eight names
        // followed by the dots.
        if (++count <= 8) missing += (missing.empty() ? "" : ", ") + name;
    }
    if (count > 8) missing += ", ...";
    return "the last change written (the file was newer than its copy)" +
           (count ? "; keys no longer stored: " + missing : std::string("; it named no key the copy lacks"));
}

}  // namespace

// A file with no checksum is acceptable by itself, but not beside a copy that carries one: then
// the file has lost its trailer. The copy's checksum need not match for this, it only has to be
// there.
bool UserDefault::unsummedBesideSummedCopy(const std::vector<uint8_t>& bytes) const {
    if (ChecksumTrailer::check(bytes.data(), bytes.size(), kSum) != ChecksumTrailer::Check::Missing)
        return false;
    std::vector<uint8_t> copy;
    FileUtils* fu = FileUtils::getInstance();
    const std::string copyPath = copyPathOf(_path);
    return fu->isFileExist(copyPath) && fu->readFile(copyPath, &copy) &&
           ChecksumTrailer::check(copy.data(), copy.size(), kSum) != ChecksumTrailer::Check::Missing;
}

// Fills the map from the file at the current path, else from its copy, else leaves it empty. The
// missing-checksum test comes before parsing because such a file could still parse and would be
// taken as good.
void UserDefault::load() {
    _path = getFilePath();
    _values.clear();
    FileUtils* fu = FileUtils::getInstance();
    std::vector<uint8_t> bytes;
    if (!fu->readFile(_path, &bytes)) {
        // No store yet, or the file went while its copy stayed.
        loadCopy(nullptr);
        return;
    }
    if (unsummedBesideSummedCopy(bytes)) {
        logError("stored settings %s: has no checksum although its last good copy has one", _path.c_str());
    } else if (parseStore(bytes.data(), bytes.size(), &_values)) {
        return;
    }
    const std::string aside = _path + ".damaged";
    // Moved away before the copy is tried, so that a later write to _path does not replace the
    // damaged bytes.
    fu->renameFile(_path, aside);
    _values.clear();
    logError("stored settings %s: damaged (%zu bytes); kept aside as %s", _path.c_str(), bytes.size(),
             aside.c_str());
    if (!loadCopy(&bytes))
        logError("stored settings %s: no good copy to read; starting empty", _path.c_str());
}

bool UserDefault::loadCopy(const std::vector<uint8_t>* damaged) {
    FileUtils* fu = FileUtils::getInstance();
    const std::string copyPath = copyPathOf(_path);
    std::vector<uint8_t> copy;
    if (!fu->isFileExist(copyPath) || !fu->readFile(copyPath, &copy)) return false;
    // Parsed into a local map, so a bad copy leaves the store's own values alone.
    ValueMap values;
    if (!parseStore(copy.data(), copy.size(), &values)) {
        logError("stored settings %s: its copy %s does not read either", _path.c_str(), copyPath.c_str());
        return false;
    }
    _values = std::move(values);
    logError("stored settings %s: %s; read its last good copy %s (%zu keys) instead; lost: %s", _path.c_str(),
             damaged ? "did not read" : "is gone", copyPath.c_str(), _values.size(),
             lossOfCopy(damaged, copy, _values).c_str());
    // The file itself is good again at once.
    flush();
    return true;
}

void UserDefault::changed() {
    _pending = true;
}

// Runs one key's maker or all of them. It is const so that getters can call it, which is why
// _later is mutable.
void UserDefault::settle(const std::string* key) const {
    if (_later.empty()) return;
    // The store itself is never const: only the made values change.
    auto* self = const_cast<UserDefault*>(this);
    auto made = [self](const std::string& name, const std::function<std::string()>& make) {
        const std::string value = make();
        self->putValue(name, Value(value));
    };
    if (key) {
        const auto it = _later.find(*key);
        if (it == _later.end()) return;
        const std::function<std::string()> make = std::move(it->second);
        // Taken out of the map before it runs: a maker that reads its own key then finds no maker
        // waiting and does not call itself again.
        _later.erase(it);
        made(*key, make);
        return;
    }
    std::map<std::string, std::function<std::string()>> waiting;
    // The makers run from a local map, so one that sets another value for later adds to _later
    // without disturbing this loop; that value waits for the next settle.
    waiting.swap(_later);
    for (const auto& [name, make] : waiting) made(name, make);
}

// Does not mark the store pending, since nobody knows yet whether the value will differ. That is
// why frameEnded looks at _later as well as _pending.
void UserDefault::setStringForKeyLater(const std::string& key, std::function<std::string()> make) {
    _later[key] = std::move(make);
}

uint64_t UserDefault::handOff(bool durable) {
    settle();
    // A failed write is not retried each frame: the next change tries again.
    _pending = false;
    _lastHandOff = Clock::getInstance().engineTime();
    // After a fork the inherited writer has no thread to write what is posted, so it is set aside
    // and the next line makes a new one for this process.
    if (_writer && !_writer->ownedByThisProcess()) g_writersOfParent.push_back(_writer.release());
    if (!_writer) _writer = std::make_unique<StoreWriter>(&UserDefault::writeFiles);
    return _writer->post(_path, _values, durable);
}

// Runs on the writer's thread, so it works from its arguments alone and touches no member of the
// store. The checksum is taken over the XML text and then appended to it, and both paths receive
// the same bytes.
bool UserDefault::writeFiles(const std::string& path, const ValueMap& values, bool durable) {
    std::string text = PlistIO::toXml(Value(values));
    text += ChecksumTrailer::of(text, kSum);
    // The last good copy follows the synced writes only: it holds the store as
    // it last reached the disk for sure.
    std::vector<std::string> paths{path};
    if (durable) paths.push_back(copyPathOf(path));
    const size_t written =
        FileUtils::writeDiskFiles(reinterpret_cast<const uint8_t*>(text.data()), text.size(), paths,
                                  durable ? FileUtils::Sync::FirstPath : FileUtils::Sync::Nothing);
    // The count follows the order of paths, store first. In a synced write 2 means both are done,
    // 1 means the copy failed, which is logged but still a success, and 0 is a failure.
    if (written == 0) {
        log("stored settings %s: write failed", path.c_str());
        return false;
    }
    // A copy that fails to write keeps its earlier good bytes.
    if (written < paths.size()) log("stored settings %s: its copy was not written", path.c_str());
    return true;
}

// Reuses the last hand-off when it went far enough, otherwise makes a new one, and blocks until
// the writer is done with it. After a Written hand-off a Synced flush writes again; after a Synced
// one a Written flush just waits.
bool UserDefault::flush(Flush how) {
    const bool durable = how == Flush::Synced;
    // The save files queued before a synced store reach the disk before it.
    if (durable) FileWriteQueue::shared().drain();
    settle();
    // With nothing changed since a hand-off that went as far, that one being written is enough.
    if (!_pending && (_lastDurable || !durable) && _writer && _writer->ownedByThisProcess() &&
        _writer->waitFor(_lastNumber))
        return true;
    // Also reached when the earlier write was waited for and failed, so calling flush again is a
    // real retry.
    _lastNumber = handOff(durable);
    _lastDurable = durable;
    return _writer->waitFor(_lastNumber);
}

void UserDefault::waitForWriterForTest() {
    if (_writer && _writer->ownedByThisProcess()) _writer->waitUntilIdle();
}

uint64_t UserDefault::writesForTest() const {
    return _writer && _writer->ownedByThisProcess() ? _writer->writes() : 0;
}

bool UserDefault::hasKey(const std::string& key) const {
    // Settles this key only; the makers of other keys stay unrun.
    settle(&key);
    return _values.count(key) != 0;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    // The default serves twice: for a key that is not there, and for a stored value that cannot be
    // read as a bool. The int, float and double getters follow the same pattern.
    settle(&key);
    const auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second.asBool(defaultValue);
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    settle(&key);
    const auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second.asInt(defaultValue);
}

// Text comes first because setLongForKey stores text, which keeps all 64 bits: 5000000000 would
// not fit the int inside a Value.
int64_t UserDefault::getLongForKey(const std::string& key, int64_t defaultValue) const {
    settle(&key);
    const auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const Value& v = it->second;
    if (v.getType() == Value::Type::STRING) {
        // asString returns a temporary; binding it to a const reference keeps it alive, so
        // s.c_str() and end stay valid below.
        const std::string& s = v.asString();
        errno = 0;
        char* end = nullptr;
        const long long n = std::strtoll(s.c_str(), &end, 10);
        // Text without leading digits and numbers beyond 64 bits give the default, while digits
        // followed by other text still count: "12abc" reads as 12.
        return (end == s.c_str() || errno == ERANGE) ? defaultValue : n;
    }
    if (v.getType() == Value::Type::DOUBLE || v.getType() == Value::Type::FLOAT) {
        const double d = v.asDouble();
        // The limits lie just inside the int64_t range of about 9.22e18, where the cast is
        // defined. NaN fails both comparisons and gives the default.
        if (d >= -9.2e18 && d <= 9.2e18) return static_cast<int64_t>(d);
        return defaultValue;
    }
    return v.asInt(static_cast<int>(defaultValue));
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    settle(&key);
    const auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second.asFloat(defaultValue);
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    settle(&key);
    const auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second.asDouble(defaultValue);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    settle(&key);
    const auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const Value::Type t = it->second.getType();
    // These types have no text form and asString would return "", which a caller could not tell
    // from a stored empty string. Numbers and booleans do come back as text, such as "true".
    if (t == Value::Type::VECTOR || t == Value::Type::MAP || t == Value::Type::NONE) return defaultValue;
    return it->second.asString();
}

namespace {
// Stores v under key; true when the store changed.
bool put(ValueMap& values, const std::string& key, Value v) {
    auto it = values.find(key);
    // Equality includes the type, so storing the float 1 over the integer 1 is a change, while
    // storing the integer 5 twice is one change only.
    if (it != values.end() && it->second == v) return false;
    values[key] = std::move(v);
    return true;
}
}  // namespace

void UserDefault::putValue(const std::string& key, Value value) {
    if (put(_values, key, std::move(value))) changed();
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    // Drops a maker still waiting for this key; otherwise the next settle would run it and
    // overwrite this newer value. The other setters do the same.
    _later.erase(key);
    putValue(key, Value(value));
}
void UserDefault::setIntegerForKey(const std::string& key, int value) {
    _later.erase(key);
    putValue(key, Value(value));
}
// 64-bit values are kept as decimal text, which every reader of the file understands.
void UserDefault::setLongForKey(const std::string& key, int64_t value) {
    _later.erase(key);
    putValue(key, Value(std::to_string(value)));
}
void UserDefault::setFloatForKey(const std::string& key, float value) {
    _later.erase(key);
    putValue(key, Value(value));
}
void UserDefault::setDoubleForKey(const std::string& key, double value) {
    _later.erase(key);
    putValue(key, Value(value));
}
void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    _later.erase(key);
    putValue(key, Value(value));
}

void UserDefault::deleteValueForKey(const std::string& key) {
    _later.erase(key);
    // Deleting a key that was not stored leaves the store unmarked, so it causes no write.
    if (_values.erase(key)) changed();
}

}  // namespace engine
