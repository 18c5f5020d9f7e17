#pragma once
// Atlases and skeleton data shared by many skeleton nodes, loaded once by file
// name and kept for the life of the process (a file that cannot be read is kept
// as no data, and never read again). Can register an atlas's regions as sprite
// frames. Created on first use; engine-thread only.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/spine/Atlas.h"
#include "engine/spine/SkeletonData.h"

class SpineCache {
public:
    static SpineCache* getInstance();
    static void resetForTest();

    // On a miss loads the atlas (page textures at once) and, when createFrames
    // is set, registers its regions as sprite frames; on a hit createFrames is
    // not looked at. None when the file cannot be read.
    std::shared_ptr<const engine::spine::Atlas> getAtlasByName(const std::string& atlasFile,
                                                               bool createFrames);
    // On a miss reads the skeleton at scale 1 over atlas; a skeleton file name is
    // bound to the atlas of its first request.
    std::shared_ptr<const engine::spine::SkeletonData> getSkeletonDataByName(
        const std::string& skeletonFile, const std::shared_ptr<const engine::spine::Atlas>& atlas);
    // Every region as the sprite frame "<region name>.png".
    static void createSpriteFrame(const engine::spine::Atlas& atlas);

    // Files read so far (atlases and skeletons), for the cache's tests.
    int getFileReads() const { return _fileReads; }

private:
    std::unordered_map<std::string, std::shared_ptr<const engine::spine::Atlas>> _atlases;
    std::unordered_map<std::string, std::shared_ptr<const engine::spine::SkeletonData>> _skeletons;
    int _fileReads = 0;
};
