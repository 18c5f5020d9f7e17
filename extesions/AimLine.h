#pragma once
// The aim line the shooter layer shows while the player aims: at most two
// textured segments (sprites stretched along the first two legs of the path,
// drawn with the aim-line shader) and two small emitters, one at the bounce
// point and one at the end. Colours follow the bubble to be shot, or the
// booster that aims. Owned by the shooter layer.
#include <vector>

#include "core/board/BubbleTypes.h"
#include "engine/2d/Node.h"

namespace engine {
class GLProgramState;
class ParticleSystemQuad;
class Sprite;
}  // namespace engine

class AimLine : public engine::Node {
public:
    static AimLine* create();
    // The two hidden segments and the two hidden emitter holders.
    bool init() override;

    // One segment: a sprite with its own aim-line program.
    engine::Sprite* createLineEffect();
    // path: playfield design points, at least 2; legs after the second are not
    // drawn. booster: a SkillType, or -1 while a bubble aims.
    void setLinePosition(const std::vector<engine::Vec2>& path, BubColor colour, int booster);
    // Stretches one segment from → to (points of the aim line's space).
    void refreshLineEffect(engine::Sprite* segment, const engine::Vec2& from, const engine::Vec2& to,
                           float widthScale, float factor);

    // Degrees clockwise from straight up of a direction.
    static float headingOf(const engine::Vec2& direction);

    engine::Sprite* getSegment(size_t i) const { return i < _segments.size() ? _segments[i] : nullptr; }
    engine::Node* getBounceHolder() const { return _bounceHolder; }
    engine::Node* getEndHolder() const { return _endHolder; }
    // Index of the segment textures in use; -1 before the first path.
    int getTextureIndex() const { return _textureIndex; }

protected:
    AimLine() = default;

private:
    engine::Node* makeEmitterHolder(const char* file);
    void loadSegmentTextures(int index);

    std::vector<engine::Sprite*> _segments;  // children
    int _factorLocation = -1;
    int _yRepeatLocation = -1;
    int _add0Location = -1;
    int _maskLocation = -1;
    engine::Node* _bounceHolder = nullptr;  // child, holds "downline.plist"
    engine::Node* _endHolder = nullptr;     // child, holds "upline.plist"
    int _textureIndex = -1;
};
