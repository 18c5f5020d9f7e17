/*
 * Turns draw calls into stored primitives that stay until clear(). Each draw method appends one
 * through add() and then fills in its points and style, with circles and curves flattened to
 * points at that moment. Outline shapes leave the fill transparent and put the colour in the
 * border, while solid shapes use the fill. The current line width is copied into outlines as they
 * are recorded, so a later setLineWidth leaves existing ones alone. draw() does no geometry and
 * just queues a renderer command.
 */
#include "engine/2d/DrawNode.h"

#include <cmath>

#include "engine/renderer/Renderer.h"

namespace engine {

namespace {
// No primitive holds more points than this.
constexpr unsigned int kMaxSegments = 4096;
}  // namespace

DrawNode::DrawNode() = default;

DrawNode* DrawNode::create() {
    auto* node = new DrawNode();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool DrawNode::init() {
    return Node::init();
}

// The returned reference points into the vector, so it holds until the next add() or clear(),
// either of which may move or destroy the element. Callers finish filling it in before they add
// another.
DrawNode::Primitive& DrawNode::add(PrimitiveType type, const Color4F& color) {
    Primitive primitive;
    primitive.type = type;
    primitive.fillColor = color;
    _primitives.push_back(std::move(primitive));
    return _primitives.back();
}

// Spaces the points evenly from the start angle, counter-clockwise when y points up and the scales
// are positive. With centre (0,0), radius 10, angle 0 and 4 segments they are about (10,0),
// (0,10), (-10,0) and (0,-10). The first point is not repeated at the end; callers set closed
// instead.
std::vector<Vec2> DrawNode::circlePoints(const Vec2& center, float radius, float angle, unsigned int segments,
                                         float scaleX, float scaleY) const {
    // Fewer than three points enclose no area, and zero would divide by zero in the step below.
    // The upper limit bounds the memory one call can take.
    if (segments < 3) segments = 3;
    if (segments > kMaxSegments) segments = kMaxSegments;
    std::vector<Vec2> points;
    points.reserve(segments);
    const float step = 2.f * float(M_PI) / float(segments);
    for (unsigned int i = 0; i < segments; ++i) {
        const float a = angle + step * float(i);
        points.emplace_back(center.x + radius * std::cos(a) * scaleX,
                            center.y + radius * std::sin(a) * scaleY);
    }
    return points;
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    Primitive& p = add(PrimitiveType::DOT, color);
    p.points = {position};
    p.radius = radius;
}

void DrawNode::drawPoint(const Vec2& position, float pointSize, const Color4F& color) {
    Primitive& p = add(PrimitiveType::POINT, color);
    p.points = {position};
    // The radius field carries the point size here, not half of it.
    p.radius = pointSize;
}

void DrawNode::drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    // The line width is not stored for a line: its borderWidth stays 0.
    add(PrimitiveType::LINE, color).points = {origin, destination};
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    Primitive& p = add(PrimitiveType::SEGMENT, color);
    p.points = {from, to};
    p.radius = radius;
}

void DrawNode::drawPoly(const Vec2* vertices, unsigned int count, bool closePolygon, const Color4F& color) {
    // A null or empty list records nothing, so no primitive without points is added.
    if (!vertices || count == 0) return;
    Primitive& p = add(PrimitiveType::POLYGON, Color4F(0, 0, 0, 0));
    p.points.assign(vertices, vertices + count);
    p.borderColor = color;
    // Taken now, so outlines recorded under different line widths can sit in one node.
    p.borderWidth = _lineWidth;
    p.closed = closePolygon;
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    // The count is signed here, so negative values are turned away too, before they reach the
    // pointer arithmetic.
    if (!vertices || count <= 0) return;
    Primitive& p = add(PrimitiveType::POLYGON, fillColor);
    p.points.assign(vertices, vertices + count);
    p.borderColor = borderColor;
    p.borderWidth = borderWidth;
    p.closed = true;
}

void DrawNode::drawSolidPoly(const Vec2* vertices, unsigned int count, const Color4F& color) {
    // A zero border width and a transparent border leave just the fill. Null and empty lists are
    // handled by drawPolygon.
    drawPolygon(vertices, int(count), color, 0.f, Color4F(0, 0, 0, 0));
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                          bool drawLineToCenter, float scaleX, float scaleY, const Color4F& color) {
    Primitive& p = add(PrimitiveType::CIRCLE, Color4F(0, 0, 0, 0));
    p.points = circlePoints(center, radius, angle, segments, scaleX, scaleY);
    // The centre goes after the rim points, so 4 segments give 5 points and the last one is not on
    // the rim.
    if (drawLineToCenter) p.points.push_back(center);
    // The unscaled radius is kept; scaleX and scaleY show up in the points alone.
    p.radius = radius;
    p.borderColor = color;
    p.borderWidth = _lineWidth;
    p.closed = true;
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                          bool drawLineToCenter, const Color4F& color) {
    drawCircle(center, radius, angle, segments, drawLineToCenter, 1.f, 1.f, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               const Color4F& color) {
    Primitive& p = add(PrimitiveType::SOLID_CIRCLE, color);
    p.points = circlePoints(center, radius, angle, segments, 1.f, 1.f);
    p.radius = radius;
    p.closed = true;
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Primitive& p = add(PrimitiveType::RECT, Color4F(0, 0, 0, 0));
    // Walks round the corners so that neighbours share an edge: (0,0) to (4,2) gives (0,0), (4,0),
    // (4,2), (0,2). Opposite corners in another order work as well, but may reverse the winding.
    p.points = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    p.borderColor = color;
    p.borderWidth = _lineWidth;
    p.closed = true;
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Primitive& p = add(PrimitiveType::SOLID_RECT, color);
    p.points = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    p.closed = true;
}

void DrawNode::drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination,
                              unsigned int segments, const Color4F& color) {
    // Zero segments would divide by zero when t is computed; one segment gives a straight line
    // between the end points.
    if (segments == 0) segments = 1;
    if (segments > kMaxSegments) segments = kMaxSegments;
    Primitive& p = add(PrimitiveType::QUAD_BEZIER, Color4F(0, 0, 0, 0));
    // The inclusive bound adds the end point, so n segments give n + 1 points.
    for (unsigned int i = 0; i <= segments; ++i) {
        const float t = float(i) / float(segments), u = 1.f - t;
        // The weights add up to 1, and t = 0 and t = 1 give the end points themselves. From (0,0)
        // by control (1,2) to (2,0) with 2 segments, the middle point is (1,1).
        p.points.push_back(origin * (u * u) + control * (2.f * u * t) + destination * (t * t));
    }
    p.borderColor = color;
    p.borderWidth = _lineWidth;
}

void DrawNode::drawCubicBezier(const Vec2& origin, const Vec2& control1, const Vec2& control2,
                               const Vec2& destination, unsigned int segments, const Color4F& color) {
    if (segments == 0) segments = 1;
    if (segments > kMaxSegments) segments = kMaxSegments;
    Primitive& p = add(PrimitiveType::CUBIC_BEZIER, Color4F(0, 0, 0, 0));
    for (unsigned int i = 0; i <= segments; ++i) {
        const float t = float(i) / float(segments), u = 1.f - t;
        // Same scheme with four weights; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
        p.points.push_back(origin * (u * u * u) + control1 * (3.f * u * u * t) +
                           control2 * (3.f * u * t * t) + destination * (t * t * t));
    }
    p.borderColor = color;
    p.borderWidth = _lineWidth;
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
    Primitive& p = add(PrimitiveType::TRIANGLE, color);
    p.points = {p1, p2, p3};
    p.closed = true;
}

void DrawNode::clear() {
    _primitives.clear();
}

void DrawNode::draw() {
    // One command is queued however many primitives there are, and none for an empty node.
    if (!_primitives.empty()) Renderer::getInstance()->addCustomCommand();
}

}  // namespace engine
