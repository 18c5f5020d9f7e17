/*
 * Keeps one cache of atlases and skeleton data by file name, so that nodes built from the same
 * files share them. The first request for a name reads the file and stores the result, null
 * included; later requests return what is stored. The sprite frame step is static and uses none of
 * the cache's state, which lets MSpine call it for its own atlases.
 */
#include "SpineCache.h"
#include "SingletonRegistry.h"

#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"

namespace {
std::unique_ptr<SpineCache>& instance() {
    static std::unique_ptr<SpineCache> cache;
    return cache;
}
}  // namespace

SpineCache* SpineCache::getInstance() {
    if (!instance()) {
        instance() = std::make_unique<SpineCache>();
        REGISTER_SINGLETON_RESET(SpineCache);
    }
    return instance().get();
}

void SpineCache::resetForTest() {
    instance().reset();
}

std::shared_ptr<const engine::spine::Atlas> SpineCache::getAtlasByName(const std::string& atlasFile,
                                                                       bool createFrames) {
    auto found = _atlases.find(atlasFile);
    if (found != _atlases.end()) return found->second;
    ++_fileReads;
    auto atlas = engine::spine::Atlas::createFromFile(atlasFile, true);
    // Frames are made only on the request that reads the file; a stored atlas is returned above
    // whatever createFrames says.
    if (atlas && createFrames) createSpriteFrame(*atlas);
    _atlases.emplace(atlasFile, atlas);
    return atlas;
}

std::shared_ptr<const engine::spine::SkeletonData> SpineCache::getSkeletonDataByName(
    const std::string& skeletonFile, const std::shared_ptr<const engine::spine::Atlas>& atlas) {
    auto found = _skeletons.find(skeletonFile);
    if (found != _skeletons.end()) return found->second;
    ++_fileReads;
    auto data = engine::spine::SkeletonData::createFromFile(skeletonFile, atlas.get(), 1.f);
    _skeletons.emplace(skeletonFile, data);
    return data;
}

void SpineCache::createSpriteFrame(const engine::spine::Atlas& atlas) {
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const engine::spine::AtlasRegion& region : atlas.regions()) {
        // The page number indexes pages() below, so a region that points outside the list is
        // skipped.
        if (region.page < 0 || region.page >= static_cast<int>(atlas.pages().size())) continue;
        // A rotated region lies on its side in the page, so the sides swap: one of width 30 and
        // height 50 takes a rectangle 50 wide and 30 high.
        const engine::Rect rect = region.rotate
                                      ? engine::Rect(region.x, region.y, region.height, region.width)
                                      : engine::Rect(region.x, region.y, region.width, region.height);
        engine::SpriteFrame* frame =
            engine::SpriteFrame::create(atlas.pages()[region.page].file, rect, region.rotate,
                                        engine::Vec2(region.offsetX, region.offsetY),
                                        engine::Size(region.originalWidth, region.originalHeight));
        // The frame for region "coin" is looked up as "coin.png".
        if (frame) frames->addSpriteFrame(frame, region.name + ".png");
    }
}
