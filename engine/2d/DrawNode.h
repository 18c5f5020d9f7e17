#pragma once
// Draws primitives (dots, segments, polygons, circles, curves). Headless: each
// call is recorded as a primitive with its points in node space, so tests and
// callers can read back what would be drawn; clear() forgets them.
#include <vector>

#include "engine/2d/Node.h"
#include "engine/renderer/RenderTypes.h"

namespace engine {

class DrawNode : public Node {
public:
    enum class PrimitiveType {
        DOT,
        POINT,
        LINE,
        SEGMENT,
        POLYGON,
        CIRCLE,
        SOLID_CIRCLE,
        RECT,
        SOLID_RECT,
        QUAD_BEZIER,
        CUBIC_BEZIER,
        TRIANGLE
    };
    struct Primitive {
        PrimitiveType type;
        std::vector<Vec2> points;
        // Dot and segment radius, circle radius, or point size.
        float radius = 0.f;
        Color4F fillColor{0, 0, 0, 0};
        Color4F borderColor{0, 0, 0, 0};
        float borderWidth = 0.f;
        bool closed = false;
    };

    static DrawNode* create();
    bool init() override;

    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawPoint(const Vec2& position, float pointSize, const Color4F& color);
    void drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawPoly(const Vec2* vertices, unsigned int count, bool closePolygon, const Color4F& color);
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const Vec2* vertices, unsigned int count, const Color4F& color);
    // segments points around the circle (at least 3), starting at angle (radians).
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                    bool drawLineToCenter, float scaleX, float scaleY, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                    bool drawLineToCenter, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                         const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination,
                        unsigned int segments, const Color4F& color);
    void drawCubicBezier(const Vec2& origin, const Vec2& control1, const Vec2& control2,
                         const Vec2& destination, unsigned int segments, const Color4F& color);
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
    void clear();

    const std::vector<Primitive>& getPrimitives() const { return _primitives; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setLineWidth(float width) { _lineWidth = width; }
    float getLineWidth() const { return _lineWidth; }
    void draw() override;
    // Its shapes may lie anywhere: it is drawn wherever it stands.
    bool getDrawnBounds(Rect&) const override { return false; }

protected:
    DrawNode();
    Primitive& add(PrimitiveType type, const Color4F& color);
    std::vector<Vec2> circlePoints(const Vec2& center, float radius, float angle, unsigned int segments,
                                   float scaleX, float scaleY) const;

    std::vector<Primitive> _primitives;
    BlendFunc _blendFunc = blend::ALPHA_PREMULTIPLIED;
    float _lineWidth = 1.f;
};

}  // namespace engine
