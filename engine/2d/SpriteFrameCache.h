#pragma once
// Sprite frames by name, filled from property-list sprite sheets (format 0 to
// 3) or one frame at a time. One process-wide cache.
#include <map>
#include <set>
#include <string>

#include "engine/base/Value.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void resetForTest();

    // The sheet's picture is its "metadata"/"textureFileName" (beside the
    // sheet), else the sheet's name with ".png". False (logged) when the sheet
    // does not read or holds no frames; frames already cached stay.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // A sheet already parsed into a dictionary; sheetName keys the loaded set.
    bool addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture,
                                       const std::string& sheetName);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // As getSpriteFrameByName; with the switch AutoAddSingleImage2Cache on, a
    // missing name is loaded as a picture and cached as a whole-image frame.
    SpriteFrame* findFrameOrSingleImage(const std::string& name);

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(Texture2D* texture);
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return _frames.size(); }

    ~SpriteFrameCache();

private:
    SpriteFrameCache() = default;
    bool loadSheet(const std::string& plist, const std::string& textureFileName, Texture2D* texture);

    std::map<std::string, SpriteFrame*> _frames;
    std::map<std::string, std::set<std::string>> _framesBySheet;
    std::set<std::string> _loadedSheets;
};

}  // namespace engine
