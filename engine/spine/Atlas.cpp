/*
 * Builds a read-only table of named picture regions from a JSON document and, on request, loads
 * the page pictures they lie on. Reading from a path ends in the same text parser, which checks
 * pages and regions in order and gives up with null at the first bad one. Textures come last, so a
 * refused document loads none. Regions refer to their page by index, and the finished atlas holds
 * a reference on each loaded texture until it is destroyed.
 */
#include "engine/spine/Atlas.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/spine/JsonFields.h"
#include "json11/json11.h"

namespace engine::spine {

namespace {
constexpr size_t kMaxPages = 64;
constexpr size_t kMaxRegions = 20000;
}  // namespace

std::shared_ptr<const Atlas> Atlas::createFromFile(const std::string& path, bool loadTextures) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        logMissingAsset(path, "atlas %s: file not found", path.c_str());
        return nullptr;
    }
    const std::string text = files->getStringFromFile(path);
    // The folder keeps its slash so page names can be appended directly: "a/b/hero.json" gives
    // "a/b/", and a bare file name gives an empty folder.
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    return createFromText(text, folder, path, loadTextures);
}

std::shared_ptr<const Atlas> Atlas::createFromText(const std::string& text, const std::string& folder,
                                                   const std::string& source, bool loadTextures) {
    std::string err;
    const json11::Json doc = json11::Json::parse(text, err);
    if (!err.empty()) {
        log("atlas %s: not a JSON document (%s)", source.c_str(), err.c_str());
        return nullptr;
    }
    JsonFields fields(source, "atlas");
    const json11::Json::array* pages = fields.array(doc, "pages", kMaxPages, true);
    if (!pages) return nullptr;

    std::shared_ptr<Atlas> atlas(new Atlas());
    for (const json11::Json& page : *pages) {
        std::string file;
        const json11::Json::array* regions = nullptr;
        if (!fields.text(page, "file", file, true) || file.empty() ||
            !(regions = fields.array(page, "regions", kMaxRegions, true))) {
            fields.fail("page %zu: needs a file name and a region list", atlas->_pages.size());
            return nullptr;
        }
        // The limit covers the whole atlas: with 15000 regions stored, a page of 6000 would make
        // 21000 and is refused before its regions are read.
        if (atlas->_regions.size() + regions->size() > kMaxRegions) {
            fields.fail("more than %zu regions", kMaxRegions);
            return nullptr;
        }
        const int pageIndex = static_cast<int>(atlas->_pages.size());
        atlas->_pages.push_back(AtlasPage{folder + file, nullptr});
        for (const json11::Json& r : *regions) {
            AtlasRegion region;
            region.page = pageIndex;
            bool ok =
                fields.text(r, "name", region.name, true) && !region.name.empty() &&
                fields.number(r, "x", region.x, true) && fields.number(r, "y", region.y, true) &&
                fields.number(r, "width", region.width, true) &&
                fields.number(r, "height", region.height, true) && fields.flag(r, "rotate", region.rotate) &&
                fields.number(r, "offsetX", region.offsetX) && fields.number(r, "offsetY", region.offsetY);
            // Must precede the optional reads below, so a region 40 wide without an originalWidth
            // keeps 40.
            region.originalWidth = region.width;
            region.originalHeight = region.height;
            ok = ok && fields.number(r, "originalWidth", region.originalWidth) &&
                 fields.number(r, "originalHeight", region.originalHeight);
            // Zero positions and sizes pass; only negative ones are refused.
            if (!ok || region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0) {
                fields.fail("page %s: region %zu is damaged", file.c_str(), atlas->_regions.size());
                return nullptr;
            }
            // Names must be unique across all pages, because lookup goes by name alone.
            if (atlas->findRegion(region.name)) {
                fields.fail("region %s appears twice", region.name.c_str());
                return nullptr;
            }
            // Must come before the push: the current size is the new region's index, and the move
            // gives its name away.
            atlas->_regionIndex[region.name] = atlas->_regions.size();
            atlas->_regions.push_back(std::move(region));
        }
    }
    if (loadTextures) {
        for (AtlasPage& page : atlas->_pages) {
            page.texture = TextureCache::getInstance()->addImage(page.file);
            if (page.texture) {
                // Pairs with the release in the destructor; a picture that fails to load leaves a
                // null texture but not a failed atlas.
                page.texture->retain();
            } else {
                log("atlas %s: page picture %s could not be loaded", source.c_str(), page.file.c_str());
            }
        }
    }
    return atlas;
}

Atlas::~Atlas() {
    for (AtlasPage& page : _pages) safeRelease(page.texture);
}

// The result points into the atlas's own storage, so the caller must keep the atlas alive while
// using it.
const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    auto it = _regionIndex.find(name);
    return it == _regionIndex.end() ? nullptr : &_regions[it->second];
}

}  // namespace engine::spine
