#pragma once
// A sprite whose picture is chosen by number: it shows the cached sprite frame
// "<prefix><index>.png", so a timeline that steps the index plays a flip-book.
#include <string>

#include "engine/2d/Sprite.h"
#include "engine/actions/ActionTween.h"

// Timelines of builder-format files step the index through the tween "frameIndex".
class JQFrameActionSprite : public engine::Sprite, public engine::ActionTweenDelegate {
public:
    // No frame until an index names one that exists.
    static JQFrameActionSprite* create();
    bool init() override;

    // Takes effect at the next setFrameIndex.
    void setFrameNamePrefix(const std::string& prefix) { _frameNamePrefix = prefix; }
    const std::string& getFrameNamePrefix() const { return _frameNamePrefix; }
    // Neither clamped nor wrapped; an index without a cached frame keeps the
    // frame shown.
    void setFrameIndex(int index);
    int getFrameIndex() const { return _frameIndex; }
    void updateFramePrefixAndIndex();
    // "frameIndex": the whole part of value.
    void updateTweenAction(float value, const std::string& key) override;

protected:
    JQFrameActionSprite() = default;

private:
    std::string _frameNamePrefix;
    int _frameIndex = -1;
};
