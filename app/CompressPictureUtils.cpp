/*
 * Makes scaled copies of pictures, sprite-sheet plists and bitmap-font texts in the writable
 * "img/" folder. The Java side scales the pixels, while the code here rewrites the numbers in the
 * plist and font files by the same factor. A picture request stores its continuation in a single
 * field, and callBack1() runs it when Java reports back, when a copy already exists or when
 * scaling cannot be started. In loading mode callBack1() moves on to the next picture instead.
 */
#include "CompressPictureUtils.h"

#include <algorithm>
#include <cinttypes>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "SingletonRegistry.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"
#include "platform/JavaBridge.h"
#include "platform/NativeCallbacks.h"

namespace {

// Returns a reference to the pointer, so creation, reset and the Java handlers all work on one
// variable. Reading it does not create the object, unlike getInstance().
CompressPictureUtils*& instance() {
    static CompressPictureUtils* utils = nullptr;
    return utils;
}

engine::FileUtils* files() {
    return engine::FileUtils::getInstance();
}

// Keeps the trailing slash: "img/ui/a.png" gives "img/ui/", and a bare file name gives an empty
// string.
std::string parentFolder(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Truncated toward zero and held to the int range (a hostile font gives any number).
int truncated(double value) {
    // Only NaN differs from itself. It has to be caught before the clamp, which would let it
    // through to a cast whose result is undefined.
    if (!(value == value)) return 0;
    return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}
// ---- metric strings "{{x,y},{w,h}}" / "{x,y}" ----------------------------------------

std::vector<float> numbersIn(const std::string& text) {
    // Braces and commas are simply skipped, so "{{2,4},{40,60}}" yields 2, 4, 40, 60. Callers
    // check how many numbers came back before using them.
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            const float v = std::strtof(p, &end);
            // A lone sign or dot looks like the start of a number, but strtof consumes nothing
            // there. Without this step forward the loop would never end.
            if (end == p) {
                ++p;
                continue;
            }
            numbers.push_back(v);
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    // The first vsnprintf only measures, and it uses up its argument list, so it works on a copy
    // and the original is kept for the real write.
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, pattern, copy);
    va_end(copy);
    std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    // The size includes the terminating zero, which lands on the string's own terminator just past
    // its last character.
    if (n > 0) std::vsnprintf(out.data(), out.size() + 1, pattern, args);
    va_end(args);
    return out;
}

// With factor 0.5, "{{2,4},{40,60}}" becomes "{{1.000000,2.000000},{20.000000,30.000000}}". A
// missing key or a text with fewer than four numbers is left as it was.
void scaleRect(engine::ValueMap& frame, const char* key, float factor) {
    auto found = frame.find(key);
    if (found == frame.end()) return;
    const std::vector<float> n = numbersIn(found->second.asString());
    if (n.size() < 4) return;
    found->second = engine::Value(
        format("{{%f,%f},{%f,%f}}", n[0] * factor, n[1] * factor, n[2] * factor, n[3] * factor));
}

void scalePair(engine::ValueMap& frame, const char* key, float factor) {
    auto found = frame.find(key);
    if (found == frame.end()) return;
    const std::vector<float> n = numbersIn(found->second.asString());
    if (n.size() < 2) return;
    found->second = engine::Value(format("{%f,%f}", n[0] * factor, n[1] * factor));
}

void scaleFloat(engine::ValueMap& frame, const char* key, float factor) {
    auto found = frame.find(key);
    if (found != frame.end()) found->second = engine::Value(found->second.asFloat() * factor);
}

// For fields that must stay whole numbers: 75 at factor 0.5 is 37.5 and is stored as 37.
void scaleInt(engine::ValueMap& frame, const char* key, float factor) {
    auto found = frame.find(key);
    if (found != frame.end())
        found->second = engine::Value(truncated(static_cast<double>(found->second.asFloat()) * factor));
}

// ---- ".fnt" lines ---------------------------------------------------------------------------

bool startsWith(const std::string& line, const char* prefix) {
    // A line shorter than the prefix compares unequal, so no length check is needed first.
    return line.compare(0, std::strlen(prefix), prefix) == 0;
}

// The text after key (" x=" and the like) as a number; 0 when absent.
long intAfter(const std::string& line, const char* key) {
    const size_t at = line.find(key);
    return at == std::string::npos ? 0 : std::strtol(line.c_str() + at + std::strlen(key), nullptr, 10);
}
unsigned long unsignedAfter(const std::string& line, const char* key) {
    const size_t at = line.find(key);
    return at == std::string::npos ? 0 : std::strtoul(line.c_str() + at + std::strlen(key), nullptr, 10);
}
float floatAfter(const std::string& line, const char* key) {
    const size_t at = line.find(key);
    return at == std::string::npos ? 0.f : std::strtof(line.c_str() + at + std::strlen(key), nullptr);
}
// The key itself is part of the result, so the untouched end of a line can be appended to the
// rewritten part as it is. Without the key the result is empty.
std::string restFrom(const std::string& line, const char* key) {
    const size_t at = line.find(key);
    return at == std::string::npos ? std::string() : line.substr(at);
}
// Narrowed to 16 bits first, then scaled and cut toward zero: -3 at factor 0.5 is -1.5 and becomes
// -1, not -2.
int16_t scaled16(long value, float factor) {
    return static_cast<int16_t>(static_cast<int>(static_cast<int16_t>(value) * factor));
}

std::string rewriteFntLine(const std::string& line, float factor) {
    if (startsWith(line, "common lineHeight")) {
        const int lineHeight = truncated(static_cast<double>(intAfter(line, "lineHeight=")) * factor);
        const int base = truncated(static_cast<double>(intAfter(line, "base=")));
        const int scaleW = truncated(static_cast<double>(intAfter(line, "scaleW=")) * factor);
        const int scaleH = truncated(static_cast<double>(intAfter(line, "scaleH=")) * factor);
        return format("common lineHeight=%d base=%d scaleW=%d scaleH=%d %s", lineHeight, base, scaleW, scaleH,
                      restFrom(line, "pages=").c_str());
    }
    // The "i" after the space keeps "chars count=" lines out; they pass through unchanged like any
    // other line not matched here.
    if (startsWith(line, "char i")) {
        const unsigned id = static_cast<unsigned>(unsignedAfter(line, "id="));
        // At factor 0.5, "x=13 width=21 xoffset=-3 xadvance=22" becomes "x=6.5 width=10.5
        // xoffset=-1 xadvance=11": position and size keep one decimal, offsets and advance become
        // whole. The space in " x=" and " y=" stops them from matching the end of a longer key.
        // The text from "page=" on is copied.
        return format(
            "char id=%d x=%.1f y=%.1f width=%.1f height=%.1f xoffset=%hd yoffset=%hd xadvance=%hd %s",
            static_cast<int>(id), floatAfter(line, " x=") * factor, floatAfter(line, " y=") * factor,
            floatAfter(line, "width=") * factor, floatAfter(line, "height=") * factor,
            scaled16(intAfter(line, "xoffset="), factor), scaled16(intAfter(line, "yoffset="), factor),
            scaled16(intAfter(line, "xadvance="), factor), restFrom(line, "page=").c_str());
    }
    return line;
}

}  // namespace

// The object is published only once init() has succeeded. After a failure the result is null and
// the next call tries again.
CompressPictureUtils* CompressPictureUtils::getInstance() {
    if (!instance()) {
        auto* utils = new (std::nothrow) CompressPictureUtils();
        if (utils && utils->init()) {
            instance() = utils;
            REGISTER_SINGLETON_RESET(CompressPictureUtils);
        } else {
            delete utils;
        }
    }
    return instance();
}

void CompressPictureUtils::resetForTest() {
    engine::safeRelease(instance());
}

// The instance is created here, up front, because the callback handler does not create one: it
// does nothing when the instance is gone, so an answer arriving after a reset brings nothing back
// to life.
void CompressPictureUtils::registerNatives() {
    getInstance();
    // Delivered on the engine thread in the next frame step, whichever Java
    // thread calls: the continuation drives the preloader.
    platform::NativeCallbacks::setHandler(kScaleCallbackNative, [](const platform::NativeArgs&) {
        engine::log("ScalePictureCallback");
        if (CompressPictureUtils* utils = instance()) utils->callBack1(0);
    });
    // Answered on the calling Java thread: file lookups and reads may run there.
    platform::NativeCallbacks::setResultHandler(kByteArrayNative, [](const platform::NativeArgs& args) {
        const std::string& path = args.text(0);
        engine::log("nativegetByteArray:%s", path.c_str());
        return platform::JavaValue(files()->getDataFromFile(path));
    });
}

// Ends in a slash, so relative picture paths are appended directly.
std::string CompressPictureUtils::imgPath() {
    return files()->getWritablePath() + "img/";
}

bool CompressPictureUtils::startPicture(const std::string& path, const std::function<void()>& done,
                                        std::string& name, std::string& extension) {
    // Stored before the check for an existing copy, because callBack1() runs what this field
    // holds.
    _continuation = done;
    if (files()->isFileExist(imgPath() + path)) {
        callBack1(0);
        // False tells the caller that the request is already finished and its continuation has
        // been triggered; nothing more may be sent for it.
        return false;
    }
    // The last four characters: the extension with its dot.
    extension = path.size() >= 4 ? path.substr(path.size() - 4) : path;
    // "ui/hero.png" splits into "ui/hero" and ".png". A path shorter than four characters goes
    // into the extension whole and leaves the name empty; either way, name plus extension gives
    // the path again.
    name = path.size() >= 4 ? path.substr(0, path.size() - 4) : std::string();
    return true;
}

void CompressPictureUtils::scaleImage(const std::string& path, const std::function<void()>& done,
                                      float factor) {
    std::string name, extension;
    if (!startPicture(path, done, name, extension)) return;
    const std::string full = files()->fullPathForFilename(path);
    if (full.empty() || !files()->isFileExist(full)) {
        // A picture that cannot be found runs done directly, without going through callBack1() and
        // its loading-mode step.
        if (done) done();
        return;
    }
    std::vector<uint8_t> bytes = files()->getDataFromFile(full);
    if (bytes.empty()) {
        callBack1(0);
        return;
    }
    // Taken before the call because the bytes are moved into one of its arguments. The order in
    // which arguments are evaluated is not fixed, so bytes.size() inside the call could see an
    // emptied vector.
    const int32_t count = static_cast<int32_t>(bytes.size());
    // The signature string and the arguments must change together: name, extension, bytes, byte
    // count, factor.
    const bool sent = platform::JavaBridge::callStaticVoid(
        kJavaClass, "bitmapScaleByPathOnThread", "(Ljava/lang/String;Ljava/lang/String;[BIF)V", name,
        extension, platform::JavaBytes(std::move(bytes)), count, factor);
    // No scaler to call back: the picture stays unscaled rather than waiting forever.
    if (!sent) {
        engine::log("picture scaling %s: the Java scaler is not there; using the packaged picture",
                    path.c_str());
        callBack1(0);
    }
}

void CompressPictureUtils::scalePlist(const std::string& name, const std::function<void()>& done,
                                      float factor) {
    // The sheet comes before the picture because scaleImage() can run done before it returns, and
    // done may load the pair. scaleFnt() and scalePlistLoading() keep the same order.
    plist(name + ".plist", done, factor);
    scaleImage(name + ".png", done, factor);
}

void CompressPictureUtils::scaleFnt(const std::string& name, const std::function<void()>& done,
                                    float factor) {
    fnt(name + ".fnt", done, factor);
    scaleImage(name + ".png", done, factor);
}

void CompressPictureUtils::scaleImageLoading(const std::string& path, const std::function<void()>& done,
                                             float factor) {
    std::string name, extension;
    if (!startPicture(path, done, name, extension)) return;
    // Here the unscaled picture reaches Java through a file instead of a byte array: "ui/hero.png"
    // is copied to "img/ui/hero_bigImg.png", and the call passes only name, extension and factor.
    const std::string target = imgPath() + name + "_bigImg" + extension;
    files()->createDirectory(parentFolder(target));
    files()->writeDataToFile(files()->getDataFromFile(path), target);
    platform::JavaBridge::callStaticVoid(kJavaClass, "bitmapScaleByPath",
                                         "(Ljava/lang/String;Ljava/lang/String;F)V", name, extension, factor);
}

void CompressPictureUtils::scalePlistLoading(const std::string& name, const std::function<void()>& done,
                                             float factor) {
    plist(name + ".plist", done, factor);
    scaleImageLoading(name + ".png", done, factor);
}

// Changes the sheet in place. False means there is no frames dictionary and nothing was touched;
// entries in it that are not dictionaries are skipped.
bool CompressPictureUtils::scaleSheetDictionary(engine::ValueMap& sheet, float factor) {
    auto frames = sheet.find("frames");
    if (frames == sheet.end() || frames->second.getType() != engine::Value::Type::MAP) return false;
    // Stays 0 when the sheet has no metadata dictionary, so such a sheet is read as the layout
    // with separate number fields.
    int format = 0;
    const engine::Value& metadata = engine::valueForKey(sheet, "metadata");
    if (metadata.getType() == engine::Value::Type::MAP)
        format = engine::valueForKey(metadata.asValueMap(), "format").asInt();
    // The binding is by reference, so the scaled values end up in the sheet itself and not in a
    // copy.
    for (auto& [name, frameValue] : frames->second.asValueMap()) {
        if (frameValue.getType() != engine::Value::Type::MAP) continue;
        engine::ValueMap& frame = frameValue.asValueMap();
        switch (format) {
            case 0:
                // Format 0 keeps each measure in a field of its own, while the formats below pack
                // them into brace strings, which is why those use scaleRect() and scalePair().
                for (const char* key : {"x", "y", "width", "height", "offsetX", "offsetY"})
                    scaleFloat(frame, key, factor);
                scaleInt(frame, "originalWidth", factor);
                scaleInt(frame, "originalHeight", factor);
                break;
            case 1:
            case 2:
                scaleRect(frame, "frame", factor);
                scalePair(frame, "offset", factor);
                scalePair(frame, "sourceSize", factor);
                break;
            case 3:
                scalePair(frame, "spriteSize", factor);
                scalePair(frame, "spriteSourceSize", factor);
                scalePair(frame, "spriteOffset", factor);
                scaleRect(frame, "textureRect", factor);
                break;
            default:
                break;
        }
    }
    return true;
}

void CompressPictureUtils::plist(const std::string& path, const std::function<void()>&, float factor) {
    const std::string target = imgPath() + path;
    // An existing copy is kept as it is, whatever factor it was made with. The continuation
    // parameter is unnamed because the picture request that follows is what runs it.
    if (files()->isFileExist(target)) return;
    const std::string full = files()->fullPathForFilename(path);
    if (full.empty() || !files()->isFileExist(full)) return;
    engine::ValueMap sheet = files()->getValueMapFromFile(full);
    if (!scaleSheetDictionary(sheet, factor)) {
        engine::log("picture scaling %s: no frames dictionary; not rewritten", path.c_str());
        return;
    }
    // The sheet's name may contain folders of its own, so the target's parent is created before
    // the write.
    files()->createDirectory(parentFolder(target));
    if (!files()->writeToFile(sheet, target))
        engine::log("picture scaling %s: cannot write %s", path.c_str(), target.c_str());
}

std::string CompressPictureUtils::rewriteFntText(const std::string& text, float factor) {
    std::string out;
    size_t start = 0;
    // Each line is cut out without its '\n', rewritten and given the '\n' back; the next search
    // starts just behind it. Line order is kept, and empty lines pass through.
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        out += rewriteFntLine(text.substr(start, end - start), factor);
        out += '\n';
        start = end + 1;
    }
    return out;
}

// Unlike plist(), this does not look for an existing copy, so the text is rewritten on each call.
void CompressPictureUtils::fnt(const std::string& path, const std::function<void()>&, float factor) {
    const std::string full = files()->fullPathForFilename(path);
    std::vector<uint8_t> bytes;
    if (!full.empty() && files()->isFileExist(full)) bytes = files()->getDataFromFile(full);
    if (bytes.empty()) return;
    // Checked before the rewrite, which holds the text several times over: as bytes, as a string
    // and as the growing result.
    if (bytes.size() > kMaxMetricsFileBytes) {
        engine::log("picture scaling %s: %zu bytes, more than a font's text may hold; not rewritten",
                    path.c_str(), bytes.size());
        return;
    }
    const std::string text = rewriteFntText(std::string(bytes.begin(), bytes.end()), factor);
    const std::string target = files()->getWritablePath() + "/img/" + path;
    files()->createDirectory(parentFolder(target));
    if (!files()->writeStringToFile(text, target))
        engine::log("picture scaling %s: cannot write %s", path.c_str(), target.c_str());
}

// Ignores both arguments and only makes sure the "img" folder exists.
void CompressPictureUtils::changeLoading(const std::function<void()>&, float) {
    const std::string folder = files()->getWritablePath() + "img";
    if (!files()->isDirectoryExist(folder)) files()->createDirectory(folder);
}

void CompressPictureUtils::callBack1(int) {
    // Outside loading mode one callback ends one picture request. In loading mode the stored
    // continuation is not run here; scaleOnePic() takes over.
    if (!_loadingMode) {
        // The continuation may start the next picture, which replaces it.
        std::function<void()> continuation = _continuation;
        if (continuation) continuation();
        return;
    }
    scaleOnePic();
    if (canCreatLoading()) {
        // Once canCreatLoading() agrees, textures and cached file entries are dropped together, so
        // that neither cache goes on serving what it held from before the scaling.
        engine::TextureCache::getInstance()->removeAllTextures();
        files()->purgeCachedEntries();
    }
}
