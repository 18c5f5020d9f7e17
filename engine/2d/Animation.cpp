/*
 * Builds animations out of reference-counted frames and keeps the sum of their delay units, from
 * which the duration of a loop is computed. Every way of adding a picture ends in addSpriteFrame,
 * while ready-made entries go through setFrames; both skip null and add to the sum. An animation
 * holds one reference to each entry, and an entry holds one to its sprite frame.
 */
#include "engine/2d/Animation.h"

#include "engine/2d/SpriteFrame.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo) {
    auto* frame = new AnimationFrame();
    frame->setSpriteFrame(spriteFrame);
    frame->_delayUnits = delayUnits;
    frame->_userInfo = userInfo;
    frame->autorelease();
    return frame;
}

AnimationFrame::~AnimationFrame() {
    safeRelease(_spriteFrame);
}

void AnimationFrame::setSpriteFrame(SpriteFrame* frame) {
    // Setting the frame already held changes no reference count.
    if (frame == _spriteFrame) return;
    if (frame) frame->retain();
    safeRelease(_spriteFrame);
    _spriteFrame = frame;
}

// The sprite frame is cloned too, so a change to the copy's frame does not show in this entry.
AnimationFrame* AnimationFrame::clone() const {
    return create(_spriteFrame ? _spriteFrame->clone() : nullptr, _delayUnits, _userInfo);
}

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    Animation* animation = create();
    // Null frames are skipped: three frames with one null total 2 units.
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->_delayPerUnit = delayPerUnit;
    animation->_loops = loops;
    return animation;
}

Animation* Animation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                             unsigned int loops) {
    Animation* animation = create();
    animation->setFrames(frames);
    animation->_delayPerUnit = delayPerUnit;
    animation->_loops = loops;
    return animation;
}

Animation::~Animation() {
    for (AnimationFrame* frame : _frames) frame->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // The entry is created autoreleased, so the list needs a reference of its own, which the
    // destructor or setFrames gives back.
    AnimationFrame* entry = AnimationFrame::create(frame, 1.f, ValueMap());
    entry->retain();
    _frames.push_back(entry);
    _totalDelayUnits += 1.f;
}

void Animation::addSpriteFrameWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        logMissingAsset(filename, "animation: frame picture %s does not load", filename.c_str());
        return;
    }
    // The rectangle starts at zero and has the texture's full content size, so the frame covers
    // the whole picture.
    addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return;
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

void Animation::setFrames(const std::vector<AnimationFrame*>& frames) {
    // New frames are retained before the old ones are released, because a frame in both lists
    // could otherwise be freed in between.
    for (AnimationFrame* frame : frames)
        if (frame) frame->retain();
    for (AnimationFrame* frame : _frames) frame->release();
    _frames.clear();
    // The sum starts again with the new list. Frames of 1 and 2 units total 3, and at 0.1 seconds
    // per unit a loop lasts 0.3 seconds.
    _totalDelayUnits = 0.f;
    for (AnimationFrame* frame : frames) {
        if (!frame) continue;
        _frames.push_back(frame);
        _totalDelayUnits += frame->getDelayUnits();
    }
}

// A deep copy: entries and their sprite frames are cloned, and setFrames rebuilds the sum of delay
// units. The other settings are copied one by one, so a new field must be added here as well.
Animation* Animation::clone() const {
    Animation* copy = create();
    std::vector<AnimationFrame*> frames;
    for (AnimationFrame* frame : _frames) frames.push_back(frame->clone());
    copy->setFrames(frames);
    copy->_delayPerUnit = _delayPerUnit;
    copy->_loops = _loops;
    copy->_restoreOriginalFrame = _restoreOriginalFrame;
    return copy;
}

}  // namespace engine
