/*
 * Gathers the SDK's helpers for logging, random draws, elapsed time, file names, zip unpacking,
 * node set-up and text packing. The single instance holds its own random state, the named start
 * times and the unpack queue; the log switch is static, so logging works without an instance.
 * loadZIP puts an archive in the writable folder and unCompress unpacks it there and removes it,
 * while loadZIPInBackground runs the same path on a queue. encrypt and decrypt are one pair,
 * compress and decompress another, and the texts of the two do not mix.
 */
#include "Tool/QuorvidTool.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "SingletonRegistry.h"
#include "engine/2d/Node.h"
#include "engine/base/Application.h"
#include "engine/base/BackgroundQueue.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/PackedBytes.h"
#include "engine/base/ZipFile.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/platform/FileUtils.h"

std::atomic<bool> QuorvidTool::s_logMode{false};
// The log switch is static: registered at load, before any instance.
REGISTER_STATIC_STATE_RESET(QuorvidTool);

namespace {

std::unique_ptr<QuorvidTool>& instanceSlot() {
    static std::unique_ptr<QuorvidTool> instance;
    return instance;
}

constexpr const char* kSourceName = "QuorvidTool.cpp";
constexpr int kLogLine = 60;
constexpr const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr float kDesignHeight = 1136.f;
constexpr float kDesignWidth = 640.f;

void logWithPrefix(const char* channel, const char* format, va_list args) {
    char text[4096];
    // Output past 4095 characters is cut, so a long text such as a whole configuration may appear
    // shortened.
    std::vsnprintf(text, sizeof text, format, args);
    engine::log("【%s】【%s:%d】: %s", channel, kSourceName, kLogLine, text);
}

void swapPairs(std::string& text) {
    // Swaps neighbours and leaves an odd last character in place: "abcde" becomes "badce".
    // Applying it twice restores the text, so both directions use it.
    for (size_t i = 0; i + 1 < text.size(); i += 2) std::swap(text[i], text[i + 1]);
}

}  // namespace

QuorvidTool* QuorvidTool::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<QuorvidTool>();
        REGISTER_SINGLETON_RESET(QuorvidTool);
    }
    return slot.get();
}

void QuorvidTool::resetForTest() {
    instanceSlot().reset();
    s_logMode = false;
}

QuorvidTool::QuorvidTool() {
    // No srand here: the launch seeds rand() once; this tool has its own stream.
    const int64_t millis = engine::Clock::getInstance().unixTimeMillis();
    const uint32_t low = static_cast<uint32_t>(millis < 0 ? -millis : millis);
    _randomState = low % 2147483647u;
    // Zero would stay zero under the multiplication in randomIntEx, so the state starts between 1
    // and 2147483646.
    if (_randomState == 0) _randomState = 1;
}

QuorvidTool::~QuorvidTool() = default;

// ---- logs --------------------------------------------------------------------------

void QuorvidTool::SetLogMode(bool on) {
    s_logMode = on;
}
bool QuorvidTool::IsLogMode() {
    return s_logMode;
}

void QuorvidTool::Log(const char* format, ...) {
    if (!s_logMode || !format) return;
    va_list args;
    va_start(args, format);
    logWithPrefix("GAME", format, args);
    va_end(args);
}

void QuorvidTool::AdLog(const char* format, ...) {
    if (!s_logMode || !format) return;
    va_list args;
    va_start(args, format);
    logWithPrefix("AD", format, args);
    va_end(args);
}

int64_t QuorvidTool::getCurTimeSec() {
    return engine::Clock::getInstance().unixTimeSeconds();
}

std::string QuorvidTool::getCurrentLanguageCode() const {
    return engine::Application::getCurrentLanguageCode();
}

// ---- random ------------------------------------------------------------------------

int QuorvidTool::randomIntEx(int min, int max) {
    // The product needs 64 bits. The modulus is prime, so a non-zero state never becomes zero.
    // State 1 becomes 48271, and for the range 0 to 35 that gives 48271 % 36 = 31. The step is
    // taken even for an empty range.
    _randomState = static_cast<uint32_t>(static_cast<uint64_t>(_randomState) * 48271u % 2147483647u);
    if (max < min) return min;
    const long long span = static_cast<long long>(max) - min + 1;
    return static_cast<int>(min + static_cast<long long>(_randomState) % span);
}

// Draws from the process-wide rand(), unlike randomIntEx, so it moves no state of this object and
// its results follow the program's srand seed. Both ends can come out: 1 and 1000 gives 1 through
// 1000.
int QuorvidTool::randomInt(int a, int b) const {
    if (b < a) {
        engine::log("QuorvidTool::randomInt: empty range %d..%d, answering %d", a, b, a);
        return a;
    }
    const long long span = static_cast<long long>(b) - a + 1;
    return static_cast<int>(a + rand() % span);
}

float QuorvidTool::randomFloat(float min, float max) const {
    const double r = static_cast<double>(rand()) / 2147483647.0;
    return static_cast<float>(min + r * (static_cast<double>(max) - min));
}

std::string QuorvidTool::randomString(int length) {
    std::string out;
    if (length <= 0) return out;
    out.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) out.push_back(kAlphabet[randomIntEx(0, 35)]);
    return out;
}

namespace {
// A value no draw gives, to tell "none stored" from a stored value.
constexpr int kNoneStored = INT32_MIN;
}  // namespace

// Draws once during the first launch and stores the result, so repeated calls in that launch
// agree. Later launches only read it, and a key without a stored value answers 0, which may lie
// outside min to max.
int QuorvidTool::getABTestForFirstLaunchRandom(const std::string& key, int min, int max) {
    if (!QuorvidFile::getInstance()->isFirstLaunchGame()) return QuorvidPlatform::getIntForKey(key, 0);
    const int stored = QuorvidPlatform::getIntForKey(key, kNoneStored);
    if (stored != kNoneStored) return stored;
    const int value = randomInt(min, max);
    QuorvidPlatform::setIntForKey(key, value);
    return value;
}

int QuorvidTool::getABCTestForFirstLaunchRandom(const std::string& key, const int* values, int count) {
    if (!QuorvidFile::getInstance()->isFirstLaunchGame()) return QuorvidPlatform::getIntForKey(key, 0);
    const int stored = QuorvidPlatform::getIntForKey(key, kNoneStored);
    if (stored != kNoneStored) return stored;
    // Checked only when a draw is due. Nothing is stored on this path, so a later call with values
    // can still draw during the first launch.
    if (!values || count <= 0) {
        engine::log("QuorvidTool: A/B draw %s has no values to pick from", key.c_str());
        return 0;
    }
    const int value = values[randomInt(0, count - 1)];
    QuorvidPlatform::setIntForKey(key, value);
    return value;
}

// ---- time ---------------------------------------------------------------------------

int QuorvidTool::getIntervalSecForFirstLaunch() const {
    return static_cast<int>(getCurTimeSec() - QuorvidFile::getInstance()->getFirstLaunchSec());
}

int QuorvidTool::getIntervalMinForFirstLaunch() const {
    return static_cast<int>(getCurTimeSec() / 60 - QuorvidFile::getInstance()->getFirstLaunchMin());
}

int QuorvidTool::getIntervalDayForFirstLaunch() const {
    // Day 1 is the first 1440 minutes after the launch, not a calendar day: 1439 minutes gives 1
    // and 1440 gives 2.
    return getIntervalMinForFirstLaunch() / 1440 + 1;
}

// Seconds and milliseconds share one map, so a name must be read back by the getter of the unit it
// was started with, and starting it again in the other unit replaces the first.
void QuorvidTool::setStartTime(const std::string& name) {
    _stopwatches[name] = static_cast<int32_t>(getCurTimeSec());
}

void QuorvidTool::resetStartTime(const std::string& name) {
    _stopwatches[name] = 0;
}

int QuorvidTool::getIntervalTimeForStart(const std::string& name) const {
    const auto it = _stopwatches.find(name);
    if (it == _stopwatches.end() || it->second == 0) return 0;
    return static_cast<int>(getCurTimeSec() - it->second);
}

namespace {
int32_t processorMillis() {
    // With CLOCKS_PER_SEC at 1000000 the divisor is 1000, so 2500000 ticks are 2500 ms. These are
    // processor ticks, not device-clock time.
    return static_cast<int32_t>(engine::Clock::getInstance().processorClock() / (CLOCKS_PER_SEC / 1000));
}
}  // namespace

void QuorvidTool::setStartTimeMsec(const std::string& name) {
    _stopwatches[name] = processorMillis();
}

int QuorvidTool::getIntervalTimeMsecForStart(const std::string& name) const {
    const auto it = _stopwatches.find(name);
    if (it == _stopwatches.end() || it->second == 0) return 0;
    return processorMillis() - it->second;
}

// ---- names and folders ------------------------------------------------------------

bool QuorvidTool::isPath(const std::string& text) {
    return text.find_first_of("/\\") != std::string::npos;
}

std::string QuorvidTool::getFileNameForPath(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string QuorvidTool::getFileNameNoSuffix(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string QuorvidTool::getSuffix(const std::string& name) {
    const size_t dot = name.rfind('.');
    // A name without a dot comes back whole, not empty; compare the answer with the name to tell
    // that case. Only the last dot counts: "a.tar.gz" gives "gz".
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

// Lists the regular files directly in folder, in the order readdir gives them, which is not
// sorted. Subfolders are not entered, and lstat does not follow links, so a link to a file is left
// out too. A folder that cannot be opened answers an empty list, as an empty folder does.
std::vector<std::string> QuorvidTool::getFilePathVector(const std::string& folder) {
    std::vector<std::string> paths;
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        std::fprintf(stderr, "cannot open %s\n", folder.c_str());
        return paths;
    }
    const std::string prefix = !folder.empty() && folder.back() == '/' ? folder : folder + "/";
    while (const dirent* entry = readdir(dir)) {
        const std::string path = prefix + entry->d_name;
        struct stat info {};
        // Examined by full path: the current folder stays where it is.
        if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) paths.push_back(path);
    }
    closedir(dir);
    return paths;
}

// ---- zip archives -----------------------------------------------------------------

namespace {

// The tool's line for the step an unpack stopped at.
void logUnpackFailure(const engine::ZipFile::Failure& failure, const std::string& zipPath) {
    using Step = engine::ZipFile::Failure::Step;
    switch (failure.step) {
        // When the path resolves to nothing, unCompress comes here without openFile having run, so
        // None shares the message for an archive that did not open.
        case Step::None:
        case Step::OpenArchive:
            QuorvidTool::Log("can not open downloaded zip file %s", zipPath.c_str());
            break;
        case Step::GlobalInfo:
            QuorvidTool::Log("can not read file global info of %s", zipPath.c_str());
            break;
        case Step::EntryInfo:
        case Step::Refused:
            QuorvidTool::Log("can not read file info");
            break;
        case Step::NextEntry:
            QuorvidTool::Log("can not read next file");
            break;
        case Step::CreateFolder:
            QuorvidTool::Log("can not create directory %s", failure.target.c_str());
            break;
        case Step::OpenEntry:
            QuorvidTool::Log("can not open file %s", failure.entry.c_str());
            break;
        case Step::OpenDestination:
            QuorvidTool::Log("can not open destination file %s", failure.target.c_str());
            break;
        case Step::ReadEntry:
            QuorvidTool::Log("can not read zip file %s, error code is %d", failure.entry.c_str(),
                             failure.code);
            break;
    }
}

}  // namespace

bool QuorvidTool::loadZIP(const std::string& zipName, const std::string& password,
                          const std::string& entriesUnder) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string target = files->getWritablePath() + zipName;
    // unCompress unpacks beside the archive, so a packaged one is first copied to the writable
    // folder. A file already there under this name wins and the package is not looked at.
    if (!files->isFileExist(target)) {
        const std::string packaged = files->fullPathForFilename(zipName);
        std::vector<uint8_t> bytes;
        if (!packaged.empty()) {
            Log("strPath:%s", packaged.c_str());
            bytes = files->getDataFromFile(packaged);
        }
        Log("file:%s, len:%zd", target.c_str(), static_cast<ssize_t>(bytes.size()));
        if (bytes.empty() || !files->writeDataToFile(bytes, target)) {
            Log("file not found!");
            return false;
        }
    }
    return unCompress(target, password, entriesUnder);
}

bool QuorvidTool::unCompress(const std::string& zipPath, const std::string& password,
                             const std::string& entriesUnder) {
    if (zipPath.empty()) {
        Log("unCompress() - invalid arguments");
        return false;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(zipPath);
    engine::ZipFile::Failure failure;
    std::unique_ptr<engine::ZipFile> zip =
        fullPath.empty() ? nullptr : engine::ZipFile::openFile(fullPath, &failure);
    if (!zip) {
        logUnpackFailure(failure, zipPath);
        return false;
    }
    if (!entriesUnder.empty()) {
        // The slash keeps "pack" from admitting "packs/a.png", and backslashes are turned first so
        // that "pack\a.png" is judged like "pack/a.png". One entry outside refuses the whole
        // archive before anything is written.
        const std::string prefix = entriesUnder + "/";
        for (const engine::ZipFile::Entry& entry : zip->entries()) {
            std::string name = entry.name;
            std::replace(name.begin(), name.end(), '\\', '/');
            if (name.compare(0, prefix.size(), prefix) != 0 || !engine::ZipFile::isSafeEntryName(name)) {
                engine::log("QuorvidTool: zip %s has the entry \"%s\" outside %s, not unpacked",
                            fullPath.c_str(), entry.name.c_str(), prefix.c_str());
                return false;
            }
        }
    }
    // Past the cap the reader refuses the archive before writing anything.
    zip->setMaxExtractedEntries(kMaxPackEntries);
    Log("start uncompressing");
    const size_t slash = fullPath.rfind('/');
    // For "/data/x/pack.zip" the entries go under "/data/x/"; a path without a slash unpacks into
    // the current folder.
    const std::string folder = slash == std::string::npos ? std::string(".") : fullPath.substr(0, slash);
    // The reader checks every entry name first and writes nothing when one is
    // absolute or climbs out of the folder.
    if (!zip->extractAll(folder + "/", password, &failure)) {
        logUnpackFailure(failure, zipPath);
        engine::log("QuorvidTool: zip %s refused or damaged, not unpacked whole", fullPath.c_str());
        return false;
    }
    Log("end uncompressing");
    zip.reset();
    // A leftover archive is only logged, since its contents are already out; loadZIP would find it
    // again at its next call.
    if (!files->removeFile(fullPath)) Log("can not remove downloaded zip file %s", fullPath.c_str());
    return true;
}

// The texts are captured by value because the caller's strings may be gone when the task runs. The
// queue is made at the first request, and done is handed the result of loadZIP.
void QuorvidTool::loadZIPInBackground(const std::string& zipName, const std::string& password,
                                      const std::string& entriesUnder, std::function<void(bool)> done) {
    if (!_unpacks) _unpacks = std::make_unique<engine::BackgroundQueue>();
    _unpacks->run(
        [this, zipName, password, entriesUnder] { return loadZIP(zipName, password, entriesUnder); },
        std::move(done));
}

size_t QuorvidTool::unpacksPending() const {
    return _unpacks ? _unpacks->pending() : 0;
}

// ---- nodes ----------------------------------------------------------------------

void QuorvidTool::swallowTouches(engine::Node* node) {
    if (!node) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claims every touch without looking at its position, so the node's size plays no part in what
    // is held back.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  node);
}

void QuorvidTool::openQuorvidCpiUrl() {
    engine::Application::openURL(kCpiUrl);
}

void QuorvidTool::smartScaleHeightNoContentSize(engine::Node* node) {
    if (!node) return;
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    // Works out to visibleHeight / 1136, so a height of 852 gives 0.75. The shortfall is then
    // subtracted, not multiplied: a scale of 1 becomes 0.75 and a scale of 2 becomes 1.75. A
    // second call takes it off again, and heights of 1136 or more change nothing.
    const float factor = visibleHeight / (kDesignHeight / kDesignWidth) / kDesignWidth;
    if (factor < 1.f) node->setScale(node->getScale() + factor - 1.f);
}

// ---- transforms -------------------------------------------------------------------

std::string QuorvidTool::compress(const std::string& text) {
    const std::string packed = engine::deflateZlib(text);
    if (packed.empty()) {
        std::printf("compress failed!\n");
        return std::string();
    }
    std::string out = engine::base64Encode(packed);
    std::replace(out.begin(), out.end(), '+', '-');
    std::replace(out.begin(), out.end(), '/', '_');
    return out;
}

std::string QuorvidTool::decompress(const std::string& text) {
    if (text.empty()) return std::string();
    std::string base64 = text;
    std::replace(base64.begin(), base64.end(), '-', '+');
    std::replace(base64.begin(), base64.end(), '_', '/');
    std::string packed, out;
    // Bad base64, empty packed data and a failed inflate, which is given kMaxUnpackedBytes as its
    // limit, all answer an empty string, so a caller cannot tell them apart.
    if (!engine::base64Decode(base64, packed) || packed.empty()) return std::string();
    if (!engine::inflateZlibOrGzip(packed, out, kMaxUnpackedBytes)) return std::string();
    return out;
}

std::string QuorvidTool::scramble(const std::string& text, const std::function<char()>& filler) {
    // Up to the first zero byte, as the receivers read it.
    const std::string plain = text.substr(0, text.find('\0'));
    const std::string packed = engine::deflateGzip(plain);
    if (packed.empty()) {
        std::printf("no enough memory!\n");
        return std::string();
    }
    std::string base64 = engine::base64Encode(packed);
    // The pairs are swapped before the filler goes in, and unscramble removes the filler before
    // swapping; the other order would pair filler with text.
    swapPairs(base64);
    std::string out;
    out.reserve(base64.size() + base64.size() / 10 + 1);
    for (size_t i = 0; i < base64.size(); ++i) {
        // One filler stands before each group of ten, the last short one included: 25 characters
        // take fillers before 0, 10 and 20 and become 28, which the reserve above covers exactly.
        if (i % 10 == 0) out.push_back(filler());
        const char c = base64[i];
        out.push_back(c == '+' ? '-' : c == '/' ? '_' : c);
    }
    return out;
}

std::string QuorvidTool::unscramble(const std::string& text) {
    if (text.empty()) return std::string();
    std::string base64;
    base64.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Fillers sit at 0, 11, 22 and so on, ten characters and the filler itself making one
        // group; their values are ignored.
        if (i % 11 == 0) continue;
        const char c = text[i];
        base64.push_back(c == '-' ? '+' : c == '_' ? '/' : c);
    }
    swapPairs(base64);
    std::string packed, out;
    if (!engine::base64Decode(base64, packed) || packed.empty()) return std::string();
    if (!engine::inflateZlibOrGzip(packed, out, kMaxUnpackedBytes)) return std::string();
    return out;
}

std::string QuorvidTool::encrypt(const std::string& text) {
    // Each filler advances the tool's random state, so encrypting one text twice gives results
    // that can differ at the filler places, and decrypt reads both alike.
    return scramble(text, [this] { return randomString(1)[0]; });
}

std::string QuorvidTool::decrypt(const std::string& text) {
    return unscramble(text);
}
