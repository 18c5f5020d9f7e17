#pragma once
// A frame animation: sprite frames, each shown for a number of delay units.
// AnimationFrame is one entry; both are reference-counted values shared by
// the animation cache and the actions that play them.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace engine {

class SpriteFrame;
class Texture2D;
struct Rect;

class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo);
    ~AnimationFrame() override;

    SpriteFrame* getSpriteFrame() const { return _spriteFrame; }
    void setSpriteFrame(SpriteFrame* frame);
    float getDelayUnits() const { return _delayUnits; }
    void setDelayUnits(float units) { _delayUnits = units; }
    const ValueMap& getUserInfo() const { return _userInfo; }
    AnimationFrame* clone() const;

private:
    AnimationFrame() = default;
    SpriteFrame* _spriteFrame = nullptr;
    float _delayUnits = 1.f;
    ValueMap _userInfo;
};

class Animation : public Ref {
public:
    static Animation* create();
    // Each frame one delay unit long.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit = 0.f, unsigned int loops = 1);
    static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                             unsigned int loops = 1);
    ~Animation() override;

    void addSpriteFrame(SpriteFrame* frame);
    // A whole picture as one frame; logged and skipped when it does not load.
    void addSpriteFrameWithFile(const std::string& filename);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

    const std::vector<AnimationFrame*>& getFrames() const { return _frames; }
    void setFrames(const std::vector<AnimationFrame*>& frames);
    float getDelayPerUnit() const { return _delayPerUnit; }
    void setDelayPerUnit(float delay) { _delayPerUnit = delay; }
    float getTotalDelayUnits() const { return _totalDelayUnits; }
    // Seconds of one loop.
    float getDuration() const { return _totalDelayUnits * _delayPerUnit; }
    unsigned int getLoops() const { return _loops; }
    void setLoops(unsigned int loops) { _loops = loops; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    Animation* clone() const;

private:
    Animation() = default;
    std::vector<AnimationFrame*> _frames;
    float _delayPerUnit = 0.f;
    float _totalDelayUnits = 0.f;
    unsigned int _loops = 1;
    bool _restoreOriginalFrame = false;
};

}  // namespace engine
