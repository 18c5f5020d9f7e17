#pragma once
// Frame animations by name, added one by one or from animation property lists
// ("animations" with "frames" and "delay", or format 2 with "delayPerUnit" and
// frame records of "spriteframe" and "delayUnits"; "properties"/"spritesheets"
// are loaded into the sprite-frame cache first).
#include <map>
#include <string>

#include "engine/base/Value.h"

namespace engine {

class Animation;

class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void resetForTest();

    void addAnimation(Animation* animation, const std::string& name);
    void removeAnimation(const std::string& name);
    Animation* getAnimation(const std::string& name) const;
    // False (logged) when the file does not read or defines no animation.
    bool addAnimationsWithFile(const std::string& plist);
    bool addAnimationsWithDictionary(const ValueMap& dictionary, const std::string& plist);
    size_t getAnimationCount() const { return _animations.size(); }

    ~AnimationCache();

private:
    AnimationCache() = default;
    std::map<std::string, Animation*> _animations;
};

}  // namespace engine
