/*
 * Keeps sprite frames by name in one process-wide cache, filled from property-list sheets, parsed
 * dictionaries, single frames or single pictures. The file loaders go through loadSheet, which
 * resolves the path, picks the texture and hands the dictionary to addSpriteFramesWithDictionary,
 * where geometry is read and frames are stored. _frames holds one reference per name,
 * _framesBySheet remembers which names a sheet brought so they can be taken out again, and
 * _loadedSheets lets a second load of the same file return early. Both sheet tables use the same
 * key, which for files is the full path.
 */
#include "engine/2d/SpriteFrameCache.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/2d/SpriteFrame.h"
#include "engine/base/Director.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

namespace {

SpriteFrameCache* s_instance = nullptr;

// Sheet geometry never goes past this many points.
constexpr float kMaxSheetCoordinate = 1.0e6f;

// The numbers of a geometry text such as "{{1,2},{3,4}}"; false unless it
// holds exactly count finite numbers of sane size.
bool parseNumbers(const std::string& text, size_t count, float* out) {
    std::string cleaned;
    cleaned.reserve(text.size());
    // Braces become blanks, so nesting is not checked: "{{1,2},{3,4}}" turns into "  1,2 , 3,4  "
    // and splits at the commas into 1, 2, 3 and 4.
    for (char c : text) cleaned += (c == '{' || c == '}') ? ' ' : c;
    size_t found = 0;
    size_t pos = 0;
    // The test is <= so that an empty piece at the very end is still looked at: empty text or a
    // trailing comma as in "1,2," fails in strtof instead of passing unnoticed.
    while (pos <= cleaned.size()) {
        size_t comma = cleaned.find(',', pos);
        if (comma == std::string::npos) comma = cleaned.size();
        const std::string piece = cleaned.substr(pos, comma - pos);
        const char* begin = piece.c_str();
        char* end = nullptr;
        // strtof reports a range error only through errno and does not clear it on success, so a
        // stale value must be wiped before each call.
        errno = 0;
        const float value = std::strtof(begin, &end);
        if (end == begin || errno == ERANGE || !std::isfinite(value) ||
            std::fabs(value) > kMaxSheetCoordinate)
            return false;
        // Blanks may follow a number, but "3px" is refused although strtof would read the 3.
        for (const char* p = end; *p; ++p)
            if (*p != ' ' && *p != '\t') return false;
        // Tested before the write, because out has room for just count numbers.
        if (found == count) return false;
        out[found++] = value;
        pos = comma + 1;
    }
    return found == count;
}

bool rectFromValue(const Value& value, Rect& rect) {
    float n[4];
    if (!parseNumbers(value.asString(), 4, n)) return false;
    // The first two numbers are the origin and may be negative; a negative width or height fails
    // the frame. rect is written only on success.
    if (n[2] < 0.f || n[3] < 0.f) return false;
    rect = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

bool pointFromValue(const Value& value, Vec2& point) {
    float n[2];
    if (!parseNumbers(value.asString(), 2, n)) return false;
    point = Vec2(n[0], n[1]);
    return true;
}

bool sizeFromValue(const Value& value, Size& size) {
    float n[2];
    if (!parseNumbers(value.asString(), 2, n)) return false;
    if (n[0] < 0.f || n[1] < 0.f) return false;
    size = Size(n[0], n[1]);
    return true;
}

// Used for format 0, where numbers stand in separate keys: a non-finite or oversized number
// becomes 0 rather than failing the frame.
float saneFloat(const Value& value) {
    const float f = value.asFloat();
    return std::isfinite(f) && std::fabs(f) <= kMaxSheetCoordinate ? f : 0.f;
}

std::string directoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // The slash is kept so a file name can be appended directly: "ui/a.plist" gives "ui/", and a
    // bare "a.plist" gives an empty text.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!s_instance) {
        // Outlives the instance, so the reset hook is registered once even when the cache is
        // deleted and created again several times.
        static bool hooked = false;
        if (!hooked) {
            hooked = true;
            Director::addResetHook([]() { SpriteFrameCache::resetForTest(); });
        }
        s_instance = new SpriteFrameCache();
    }
    return s_instance;
}

void SpriteFrameCache::resetForTest() {
    delete s_instance;
    // Cleared so that the next getInstance builds a new, empty cache; pointers to the old one are
    // dead from here on.
    s_instance = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return loadSheet(plist, std::string(), nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName) {
    return loadSheet(plist, textureFileName, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    // Null must be refused here, because loadSheet takes a null texture to mean that it should
    // find the picture itself.
    if (!texture) {
        log("sprite frames %s: no texture given", plist.c_str());
        return false;
    }
    return loadSheet(plist, std::string(), texture);
}

bool SpriteFrameCache::loadSheet(const std::string& plist, const std::string& textureFileName,
                                 Texture2D* texture) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(plist);
    if (fullPath.empty()) {
        logMissingAsset(plist, "sprite frames: sheet %s not found", plist.c_str());
        return false;
    }
    // Keyed by the resolved path, so two spellings that resolve to the same file count as one
    // sheet. The early return also skips any texture or picture name passed with the repeated
    // call.
    if (_loadedSheets.count(fullPath)) return true;
    const ValueMap dict = files->getValueMapFromFile(fullPath);
    if (dict.empty()) {
        log("sprite frames: sheet %s does not read as a property list", fullPath.c_str());
        return false;
    }
    if (!texture) {
        // A picture name given by the caller is used as it stands; only a relative name out of the
        // metadata is joined to the sheet's directory, so "a.png" named in "res/ui/a.plist"
        // becomes "res/ui/a.png".
        std::string picture = textureFileName;
        if (picture.empty()) {
            const ValueMap& meta = valueForKey(dict, "metadata").asValueMap();
            picture = valueForKey(meta, "textureFileName").asString();
            if (picture.empty()) picture = valueForKey(meta, "realTextureFileName").asString();
            if (!picture.empty() && picture[0] != '/') picture = directoryOf(fullPath) + picture;
        }
        if (picture.empty()) {
            // With no name from the caller or the metadata, the extension is swapped:
            // "res/ui.plist" leads to "res/ui.png".
            const size_t dot = fullPath.find_last_of('.');
            picture = (dot == std::string::npos ? fullPath : fullPath.substr(0, dot)) + ".png";
        }
        texture = TextureCache::getInstance()->addImage(picture);
        if (!texture) {
            logMissingAsset(picture, "sprite frames: picture %s of sheet %s does not load", picture.c_str(), fullPath.c_str());
            return false;
        }
    }
    return addSpriteFramesWithDictionary(dict, texture, fullPath);
}

// Stores the frames of one parsed sheet. A bad entry is logged and skipped without stopping the
// rest, so a sheet can load in part; a missing frames dictionary or an unsupported format rejects
// it before any table is touched.
bool SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture,
                                                     const std::string& sheetName) {
    const Value& framesValue = valueForKey(dictionary, "frames");
    if (framesValue.getType() != Value::Type::MAP) {
        log("sprite frames %s: no \"frames\" dictionary", sheetName.c_str());
        return false;
    }
    const ValueMap& meta = valueForKey(dictionary, "metadata").asValueMap();
    const int format = valueForKey(meta, "format").asInt();
    if (format < 0 || format > 3) {
        log("sprite frames %s: format %d is not supported", sheetName.c_str(), format);
        return false;
    }
    size_t added = 0;
    // Indexing creates the entry if it is new, which is why the failure path below has to erase
    // it. Only names this call really adds go in, so a name already held by another sheet is not
    // claimed by this one.
    std::set<std::string>& names = _framesBySheet[sheetName];
    for (const auto& entry : framesValue.asValueMap()) {
        const std::string& name = entry.first;
        if (entry.second.getType() != Value::Type::MAP) {
            log("sprite frames %s: frame %s is not a dictionary", sheetName.c_str(), name.c_str());
            continue;
        }
        if (_frames.count(name)) continue;  // the first sheet to name a frame keeps it
        const ValueMap& f = entry.second.asValueMap();
        Rect rect;
        Vec2 offset;
        Size original;
        bool rotated = false;
        std::vector<std::string> aliases;
        bool ok = true;
        // The format decides both the key names and the layout: 0 has one number per key, 1 and 2
        // have brace texts, and 3 has brace texts under other keys plus aliases. Rotation is read
        // for 2 and 3 only.
        if (format == 0) {
            rect = Rect(saneFloat(valueForKey(f, "x")), saneFloat(valueForKey(f, "y")),
                        saneFloat(valueForKey(f, "width")), saneFloat(valueForKey(f, "height")));
            offset = Vec2(saneFloat(valueForKey(f, "offsetX")), saneFloat(valueForKey(f, "offsetY")));
            // The sign of the original size is dropped, so -64 counts as 64, whereas a negative
            // width or height of the rect fails the frame below.
            original = Size(std::fabs(saneFloat(valueForKey(f, "originalWidth"))),
                            std::fabs(saneFloat(valueForKey(f, "originalHeight"))));
            ok = rect.size.width >= 0.f && rect.size.height >= 0.f;
        } else if (format == 1 || format == 2) {
            ok = rectFromValue(valueForKey(f, "frame"), rect) &&
                 pointFromValue(valueForKey(f, "offset"), offset) &&
                 sizeFromValue(valueForKey(f, "sourceSize"), original);
            if (format == 2) rotated = valueForKey(f, "rotated").asBool();
        } else {
            ok = rectFromValue(valueForKey(f, "textureRect"), rect) &&
                 pointFromValue(valueForKey(f, "spriteOffset"), offset) &&
                 sizeFromValue(valueForKey(f, "spriteSourceSize"), original);
            rotated = valueForKey(f, "textureRotated").asBool();
            for (const Value& alias : valueForKey(f, "aliases").asValueVector()) {
                const std::string aliasName = alias.asString();
                if (!aliasName.empty()) aliases.push_back(aliasName);
            }
        }
        if (!ok) {
            log("sprite frames %s: frame %s has unreadable geometry", sheetName.c_str(), name.c_str());
            continue;
        }
        // A 0 by 0 original size is replaced by the size of the rect, so a 30 by 20 rect gets 30
        // by 20. If just one side is 0 the size stays as read.
        if (original.width == 0.f && original.height == 0.f) original = rect.size;
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
        addSpriteFrame(frame, name);
        names.insert(name);
        // An alias maps to the same SpriteFrame object, and addSpriteFrame retains it once more
        // for each name, so removing one name leaves the others valid. An alias already taken is
        // passed over, as with main names.
        for (const std::string& alias : aliases) {
            if (_frames.count(alias)) continue;
            addSpriteFrame(frame, alias);
            names.insert(alias);
        }
        ++added;
    }
    // Loading the same sheetName again adds nothing, but its names from the earlier call are still
    // listed, so that counts as success. Only a sheet with no names at all is dropped.
    if (added == 0 && names.empty()) {
        _framesBySheet.erase(sheetName);
        log("sprite frames %s: no frame could be read", sheetName.c_str());
        return false;
    }
    _loadedSheets.insert(sheetName);
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    // The plain text is tried first because a sheet added as a dictionary is keyed by its
    // sheetName, which need not be a path; the resolved path comes second.
    if (_loadedSheets.count(plist)) return true;
    const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    return !full.empty() && _loadedSheets.count(full) > 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    // Retained before the old frame is released: if the same frame is stored again under its name
    // and the cache holds the last reference, releasing first would destroy it.
    frame->retain();
    auto found = _frames.find(name);
    if (found != _frames.end()) {
        found->second->release();
        found->second = frame;
    } else {
        _frames[name] = frame;
    }
}

// The pointer still belongs to the cache; a caller that keeps it beyond a possible removal has to
// retain it.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = _frames.find(name);
    return found != _frames.end() ? found->second : nullptr;
}

SpriteFrame* SpriteFrameCache::findFrameOrSingleImage(const std::string& name) {
    if (name.empty()) return nullptr;
    SpriteFrame* frame = getSpriteFrameByName(name);
    if (frame || !EngineConfig::getAutoAddSingleImage2Cache()) return frame;
    Texture2D* texture = TextureCache::getInstance()->addImage(name);
    if (!texture) return nullptr;
    const Size size = texture->getContentSize();
    frame = SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, size));
    // Stored under the picture's name, so the next lookup of that name ends at
    // getSpriteFrameByName without going to the texture cache.
    addSpriteFrame(frame, name);
    return frame;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto found = _frames.find(name);
    if (found == _frames.end()) return;
    found->second->release();
    _frames.erase(found);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    std::string key = plist;
    // The given text is tried as a key first, for sheets added as dictionaries, then as a file
    // name to resolve.
    if (!_framesBySheet.count(key)) key = FileUtils::getInstance()->fullPathForFilename(plist);
    auto sheet = _framesBySheet.find(key);
    if (sheet == _framesBySheet.end()) return;
    // removeSpriteFrameByName changes _frames alone, so the set being walked stays intact; a name
    // that is already gone is simply passed over.
    for (const std::string& name : sheet->second) removeSpriteFrameByName(name);
    _framesBySheet.erase(sheet);
    // Without this, loadSheet would return early for the file and its frames could not be loaded
    // again.
    _loadedSheets.erase(key);
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
    // Names are gathered first because erasing from _frames inside the range loop would invalidate
    // its iterator.
    std::vector<std::string> names;
    for (auto& entry : _frames)
        if (entry.second->getTexture() == texture) names.push_back(entry.first);
    for (const std::string& name : names) removeSpriteFrameByName(name);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = _frames.begin(); it != _frames.end();) {
        // A count of 1 means the cache's own reference is the last one, so the release destroys
        // the frame. erase returns the following entry, which keeps the walk valid.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _frames.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& entry : _frames) entry.second->release();
    _frames.clear();
    _framesBySheet.clear();
    _loadedSheets.clear();
}

}  // namespace engine
