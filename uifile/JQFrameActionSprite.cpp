#include "uifile/JQFrameActionSprite.h"

#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/ClampedCast.h"

JQFrameActionSprite* JQFrameActionSprite::create() {
    auto* sprite = new JQFrameActionSprite();
    if (!sprite->init()) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool JQFrameActionSprite::init() {
    return engine::Sprite::init();
}

void JQFrameActionSprite::setFrameIndex(int index) {
    _frameIndex = index;
    updateFramePrefixAndIndex();
}

void JQFrameActionSprite::updateFramePrefixAndIndex() {
    const std::string name = _frameNamePrefix + std::to_string(_frameIndex) + ".png";
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) setSpriteFrame(name);
}

void JQFrameActionSprite::updateTweenAction(float value, const std::string& key) {
    if (key == "frameIndex") setFrameIndex(engine::clampedCast<int>(value));
}
