#pragma once
// A motion streak whose points are kept in world coordinates, so the ribbon
// stays where it was drawn while its owner and the owner's parents move.
// The owner moves the streak's head with setPosition (the node itself stays
// at 0, 0) and marks the first position set; nothing happens before that.
#include <string>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/renderer/RenderTypes.h"

namespace engine {
class Texture2D;
}

class MotionStreakEasy : public engine::Node {
public:
    // fade in seconds; minSeg -1 means stroke / 5; none (logged) for a fade
    // that is not positive or a picture that does not load.
    static MotionStreakEasy* create(float fade, float minSeg, float stroke, const engine::Color3B& color,
                                    engine::Texture2D* texture);
    static MotionStreakEasy* create(float fade, float minSeg, float stroke, const engine::Color3B& color,
                                    const std::string& imagePath);
    ~MotionStreakEasy() override;

    // Stores the head only.
    void setPosition(const engine::Vec2& position) override;
    const engine::Vec2& getStreakPosition() const { return _streakPosition; }
    void setStartingPositionInitialized(bool value) { _startingPositionInitialized = value; }
    bool isStartingPositionInitialized() const { return _startingPositionInitialized; }
    // The node colour and both colours of every current point.
    void tintWithColor(const engine::Color3B& color);
    // Drops every point.
    void reset();
    // Streaks have no opacity of their own: setting it does nothing.
    void setOpacity(uint8_t) override {}
    bool isOpacityModifyRGB() const { return false; }
    void setFastMode(bool fast) { _fastMode = fast; }
    bool isFastMode() const { return _fastMode; }
    engine::Texture2D* getTexture() const { return _texture; }
    void setTexture(engine::Texture2D* texture);
    const engine::BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const engine::BlendFunc& blendFunc) { _blendFunc = blendFunc; }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    // One custom command of a triangle strip of 2 x points vertices; nothing below two points.
    void draw() override;
    // The streak runs wherever the node went: it is drawn wherever it stands.
    bool getDrawnBounds(engine::Rect&) const override { return false; }

    unsigned getPointCount() const { return _pointCount; }
    unsigned getMaxPoints() const { return _maxPoints; }
    engine::Vec2 getPoint(unsigned i) const { return engine::Vec2(_points[2 * i], _points[2 * i + 1]); }
    float getPointState(unsigned i) const { return _pointState[i]; }
    // Two vertices, texture coordinates and colours per point.
    const std::vector<float>& getVertices() const { return _vertices; }
    const std::vector<float>& getTexCoords() const { return _texCoords; }
    const std::vector<uint8_t>& getColors() const { return _colors; }
    // Vertices of the last draw (0 when nothing was drawn).
    unsigned getDrawnVertexCount() const { return _drawnVertices; }

private:
    MotionStreakEasy() = default;
    bool initWithFade(float fade, float minSeg, float stroke, const engine::Color3B& color,
                      engine::Texture2D* texture);
    // Ribbon vertices of points [first, first + count) from the points around them.
    void buildVertices(unsigned first, unsigned count);

    bool _fastMode = true;
    bool _startingPositionInitialized = false;
    engine::Texture2D* _texture = nullptr;
    engine::Vec2 _streakPosition;
    engine::BlendFunc _blendFunc = engine::blend::ALPHA_NON_PREMULTIPLIED;
    float _stroke = 0.f;
    float _fadeDelta = 0.f;
    float _minSegSquared = 0.f;
    unsigned _maxPoints = 0;
    unsigned _pointCount = 0;
    unsigned _previousPointCount = 0;
    std::vector<float> _pointState;
    std::vector<float> _points;
    std::vector<float> _vertices;
    std::vector<float> _texCoords;
    std::vector<uint8_t> _colors;
    unsigned _drawnVertices = 0;
};
