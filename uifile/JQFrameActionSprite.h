#pragma once
// A sprite whose picture is chosen by number: it shows the cached sprite frame
// "<prefix><index>.png", so a timeline that steps the index plays a flip-book.
#include <string>

#include "engine/2d/Sprite.h"

class JQFrameActionSprite : public engine::Sprite {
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

protected:
    JQFrameActionSprite() = default;

private:
    std::string _frameNamePrefix;
    int _frameIndex = -1;
};
