/*
 * Grows and fades a ribbon whose points live in parallel arrays, oldest first. Each update ages
 * the points, closes the gaps left by dead ones, then may append the stored head and rebuild the
 * vertices it affects. Texture coordinates follow only when the point count changes. Drawing
 * merely queues a command for what update left behind, and update does nothing until the starting
 * position is marked as set.
 */
#include "extesions/MotionStreakEasy.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace {
// A fade of minutes at a tiny frame interval would ask for millions of points.
constexpr float kMostPoints = 10000.f;
}  // namespace

MotionStreakEasy* MotionStreakEasy::create(float fade, float minSeg, float stroke,
                                           const engine::Color3B& color, engine::Texture2D* texture) {
    auto* streak = new (std::nothrow) MotionStreakEasy();
    return streak ? engine::finishCreate(streak, streak->initWithFade(fade, minSeg, stroke, color, texture))
                  : nullptr;
}

MotionStreakEasy* MotionStreakEasy::create(float fade, float minSeg, float stroke,
                                           const engine::Color3B& color, const std::string& imagePath) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(imagePath);
    if (!texture) {
        engine::logMissingAsset(imagePath, "motion streak: picture %s does not load", imagePath.c_str());
        return nullptr;
    }
    return create(fade, minSeg, stroke, color, texture);
}

MotionStreakEasy::~MotionStreakEasy() {
    engine::safeRelease(_texture);
}

bool MotionStreakEasy::initWithFade(float fade, float minSeg, float stroke, const engine::Color3B& color,
                                    engine::Texture2D* texture) {
    if (!Node::init()) return false;
    // Written as a negated comparison so that NaN is refused along with zero and negative times;
    // the division for _fadeDelta relies on it.
    if (!(fade > 0.f)) {
        engine::log("motion streak: fade time %g must be positive", double(fade));
        return false;
    }
    // The base version has to be named: this class's own setPosition would store a streak head and
    // leave the node where it is.
    Node::setPosition(engine::Vec2::ZERO);
    setAnchorPoint(engine::Vec2::ZERO);
    setIgnoreAnchorPointForPosition(true);
    _startingPositionInitialized = false;
    _streakPosition = engine::Vec2::ZERO;
    _fastMode = true;
    // With minSeg -1 and a stroke of 20 the segment is 4. It is kept squared, 16, so that update
    // can compare squared lengths without a root.
    const float segment = minSeg == -1.f ? stroke / 5.f : minSeg;
    _minSegSquared = segment * segment;
    _stroke = stroke;
    _fadeDelta = 1.f / fade;
    const float interval = engine::Director::getInstance()->getAnimationInterval();
    const float frames = interval > 0.f ? fade / interval : kMostPoints;
    // Room for one point per frame of the fade, plus two: a fade of 1 second at an interval of
    // 0.25 gives 4 + 2 = 6. The cap is applied before the cast, so a huge quotient never reaches
    // the unsigned conversion. The arrays below are sized from this once and do not grow later.
    _maxPoints = unsigned(std::min(frames, kMostPoints)) + 2;
    _pointCount = _previousPointCount = 0;
    _pointState.assign(_maxPoints, 0.f);
    _points.assign(size_t(_maxPoints) * 2, 0.f);
    _vertices.assign(size_t(_maxPoints) * 4, 0.f);
    _texCoords.assign(size_t(_maxPoints) * 4, 0.f);
    _colors.assign(size_t(_maxPoints) * 8, 0);
    _blendFunc = engine::blend::ALPHA_NON_PREMULTIPLIED;
    setTexture(texture);
    setColor(color);
    return true;
}

void MotionStreakEasy::setPosition(const engine::Vec2& position) {
    _streakPosition = position;
}

void MotionStreakEasy::setTexture(engine::Texture2D* texture) {
    if (texture == _texture) return;
    if (texture) texture->retain();
    engine::safeRelease(_texture);
    _texture = texture;
}

void MotionStreakEasy::tintWithColor(const engine::Color3B& color) {
    setColor(color);
    // Each point owns two colours of four bytes, hence twice the point count. The alpha byte at
    // offset 3 is left alone, so a tint does not undo the fading.
    for (unsigned i = 0; i < _pointCount * 2; ++i) {
        _colors[i * 4] = color.r;
        _colors[i * 4 + 1] = color.g;
        _colors[i * 4 + 2] = color.b;
    }
}

void MotionStreakEasy::reset() {
    // The arrays keep their old contents; the count alone decides which entries are live.
    _pointCount = 0;
}

void MotionStreakEasy::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void MotionStreakEasy::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void MotionStreakEasy::buildVertices(unsigned first, unsigned count) {
    const float half = _stroke / 2.f;
    // The second condition lets a caller ask for more points than exist, as update does for the
    // very first one.
    for (unsigned i = first; i < first + count && i < _pointCount; ++i) {
        const engine::Vec2 p = getPoint(i);
        // Direction from the neighbours; the normal halves the stroke on each side.
        const engine::Vec2 before = i > 0 ? getPoint(i - 1) : p;
        const engine::Vec2 after = i + 1 < _pointCount ? getPoint(i + 1) : p;
        engine::Vec2 direction = (after - before).getNormalized();
        // A lone point, or one whose neighbours coincide, has no direction. Taking (1, 0) gives a
        // normal of (0, half): with a stroke of 10 the two vertices lie 5 above and 5 below the
        // point.
        if (direction.x == 0.f && direction.y == 0.f) direction = engine::Vec2(1, 0);
        const engine::Vec2 normal(-direction.y * half, direction.x * half);
        float* v = &_vertices[size_t(i) * 4];
        v[0] = p.x + normal.x;
        v[1] = p.y + normal.y;
        v[2] = p.x - normal.x;
        v[3] = p.y - normal.y;
    }
}

void MotionStreakEasy::update(float dt) {
    if (!_startingPositionInitialized) return;
    const float delta = dt * _fadeDelta;
    unsigned kept = 0;
    for (unsigned i = 0; i < _pointCount; ++i) {
        // A point starts at 1 and loses dt / fade per update: with a fade of 2 seconds and steps
        // of 0.5 it goes 0.75, 0.5, 0.25 and is dropped at 0 on the fourth.
        const float state = _pointState[i] - delta;
        if (state <= 0.f) continue;
        // Survivors move down over dropped points. Since kept never exceeds i, no entry is
        // overwritten before it has been read. All per-point arrays must move together here,
        // except texture coordinates, which depend on the index and count alone.
        if (kept != i) {
            _points[kept * 2] = _points[i * 2];
            _points[kept * 2 + 1] = _points[i * 2 + 1];
            std::copy_n(&_vertices[size_t(i) * 4], 4, &_vertices[size_t(kept) * 4]);
            std::copy_n(&_colors[size_t(i) * 8], 8, &_colors[size_t(kept) * 8]);
        }
        _pointState[kept] = state;
        const auto alpha = uint8_t(state * 255.f);
        _colors[size_t(kept) * 8 + 3] = alpha;
        _colors[size_t(kept) * 8 + 7] = alpha;
        ++kept;
    }
    _pointCount = kept;

    engine::Vec2 head = _streakPosition;
    // The head is given in the parent's coordinates but stored in world ones, so later movement of
    // the parent leaves existing points in place.
    if (_parent) head = _parent->convertToWorldSpace(head);
    bool append = _pointCount < _maxPoints;
    if (append && _pointCount > 0) {
        // The head must be a full segment from the last point and about 1.41 segments from the one
        // before it. With a segment of 4 the squared limits are 16 and 32. The second test stops a
        // head that doubles back from landing almost on an earlier point.
        if ((getPoint(_pointCount - 1) - head).lengthSquared() < _minSegSquared)
            append = false;
        else if (_pointCount > 1 && (getPoint(_pointCount - 2) - head).lengthSquared() < _minSegSquared * 2.f)
            append = false;
    }
    if (append) {
        const unsigned i = _pointCount++;
        _points[i * 2] = head.x;
        _points[i * 2 + 1] = head.y;
        _pointState[i] = 1.f;
        // A new point takes the node's displayed colour of this moment; older points keep theirs
        // until tintWithColor.
        const engine::Color3B& color = _displayedColor;
        uint8_t* c = &_colors[size_t(i) * 8];
        c[0] = c[4] = color.r;
        c[1] = c[5] = color.g;
        c[2] = c[6] = color.b;
        c[3] = c[7] = 255;
        if (_fastMode) {
            if (_pointCount == 1)
                buildVertices(0, 2);
            else
                buildVertices(_pointCount - 2, 2);
        }
    }
    if (!_fastMode) buildVertices(0, _pointCount);
    // The values are index / count, 0, 0.25, 0.5 and 0.75 for four points, so an unchanged count
    // means they are still right even if the points themselves changed.
    if (_pointCount != _previousPointCount) {
        for (unsigned i = 0; i < _pointCount; ++i) {
            float* t = &_texCoords[size_t(i) * 4];
            const float v = float(i) / float(_pointCount);
            t[0] = 0.f;
            t[1] = v;
            t[2] = 1.f;
            t[3] = v;
        }
        _previousPointCount = _pointCount;
    }
}

void MotionStreakEasy::draw() {
    _drawnVertices = 0;
    // One point gives two vertices, too few for a triangle.
    if (_pointCount < 2) return;
    _drawnVertices = _pointCount * 2;
    engine::Renderer::getInstance()->addCustomCommand();
}
