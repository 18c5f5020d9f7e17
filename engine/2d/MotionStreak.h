#pragma once
// A fading ribbon behind a moving point. Setting the position moves the
// ribbon's head (the node itself stays at the origin of its parent); each
// update ages the points, drops those faded out and adds the head as a new
// point when it has moved at least the minimum segment.
#include <string>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/renderer/RenderTypes.h"

namespace engine {

class Texture2D;

class MotionStreak : public Node {
public:
    struct Point {
        Vec2 position;
        // 1 when added, falling to 0 over the fade time.
        float state = 1.f;
    };

    // None (logged) when the picture does not load. minSeg -1: stroke / 5.
    static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color,
                                const std::string& imagePath);
    static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color,
                                Texture2D* texture);
    ~MotionStreak() override;
    bool initWithFade(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);

    // Moves the head of the ribbon, not the node.
    void setPosition(const Vec2& position) override;
    const Vec2& getStreakPosition() const { return _head; }
    bool isStartingPositionInitialized() const { return _startingPositionInitialized; }
    void setStartingPositionInitialized(bool value) { _startingPositionInitialized = value; }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void tintWithColor(const Color3B& color);
    // Drops every point.
    void reset();

    const std::vector<Point>& getPoints() const { return _points; }
    size_t getMaxPoints() const { return _maxPoints; }
    float getFade() const { return _fade; }
    float getMinSeg() const { return _minSeg; }
    float getStroke() const { return _stroke; }
    void setStroke(float stroke) { _stroke = stroke; }
    bool isFastMode() const { return _fastMode; }
    void setFastMode(bool fastMode) { _fastMode = fastMode; }
    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture);
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void draw() override;
    // The streak runs wherever the node went: it is drawn wherever it stands.
    bool getDrawnBounds(Rect&) const override { return false; }

protected:
    MotionStreak();

    Texture2D* _texture = nullptr;
    BlendFunc _blendFunc = blend::ALPHA_NON_PREMULTIPLIED;
    Vec2 _head;
    bool _startingPositionInitialized = false;
    bool _fastMode = true;
    float _fade = 0.f;
    float _minSeg = 0.f;
    float _stroke = 0.f;
    size_t _maxPoints = 0;
    std::vector<Point> _points;
};

}  // namespace engine
