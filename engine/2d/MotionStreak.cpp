/*
 * Keeps a list of ageing points that trails a moving head. setPosition only stores the head;
 * update, scheduled from onEnter to onExit, ages the points, drops the spent ones and may append
 * the head. The texture stays retained until it is replaced or the streak is destroyed.
 */
#include "engine/2d/MotionStreak.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

namespace {
constexpr size_t kMaxStreakPoints = 10000;
}  // namespace

MotionStreak::MotionStreak() = default;

MotionStreak::~MotionStreak() {
    safeRelease(_texture);
}

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color,
                                   const std::string& imagePath) {
    Texture2D* texture = TextureCache::getInstance()->addImage(imagePath);
    if (!texture) {
        logMissingAsset(imagePath, "motion streak: picture %s does not load", imagePath.c_str());
        return nullptr;
    }
    return create(fade, minSeg, stroke, color, texture);
}

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color,
                                   Texture2D* texture) {
    auto* streak = new MotionStreak();
    if (!streak->initWithFade(fade, minSeg, stroke, color, texture)) {
        streak->release();
        return nullptr;
    }
    streak->autorelease();
    return streak;
}

bool MotionStreak::initWithFade(float fade, float minSeg, float stroke, const Color3B& color,
                                Texture2D* texture) {
    if (!Node::init()) return false;
    // The negated test refuses NaN as well; update divides by this value.
    if (!(fade > 0.f)) {
        log("motion streak: fade time %f must be positive", double(fade));
        return false;
    }
    // Qualified, because the override would store a head instead of placing the node.
    Node::setPosition(Vec2::ZERO);
    setAnchorPoint(Vec2::ZERO);
    setIgnoreAnchorPointForPosition(true);
    _startingPositionInitialized = false;
    _fade = fade;
    _stroke = stroke;
    _minSeg = minSeg == -1.f ? stroke / 5.f : minSeg;
    const float wanted = fade * 60.f + 2.f;
    // Capped before the cast, so a huge fade stays in range: 0.5 gives 32 points, 200 gives 10000
    // instead of 12002.
    _maxPoints = size_t(std::min(wanted, float(kMaxStreakPoints)));
    _points.clear();
    _points.reserve(_maxPoints);
    _fastMode = true;
    setTexture(texture);
    setColor(color);
    return true;
}

void MotionStreak::setPosition(const Vec2& position) {
    _startingPositionInitialized = true;
    _head = position;
}

void MotionStreak::update(float dt) {
    if (!_startingPositionInitialized) return;
    // With a fade of 0.5, a dt of 0.1 takes 0.2 off each state.
    const float delta = dt / _fade;
    for (Point& point : _points) point.state -= delta;
    _points.erase(
        std::remove_if(_points.begin(), _points.end(), [](const Point& p) { return p.state <= 0.f; }),
        _points.end());
    // A full list takes no new point until older ones expire.
    if (_points.size() >= _maxPoints) return;
    // remove_if keeps the order, so back() is the newest point.
    if (_points.empty() || _points.back().position.distance(_head) >= _minSeg)
        _points.push_back(Point{_head, 1.f});
}

void MotionStreak::onEnter() {
    Node::onEnter();
    // Node::onEnter has set _running by now, so the update is registered unpaused.
    scheduleUpdate();
}

void MotionStreak::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void MotionStreak::tintWithColor(const Color3B& color) {
    setColor(color);
}

void MotionStreak::reset() {
    // The head and the starting flag stay, so a started streak resumes from its current head.
    _points.clear();
}

void MotionStreak::setTexture(Texture2D* texture) {
    if (texture == _texture) return;
    // Retained before the old texture is released; null just clears it.
    if (texture) texture->retain();
    safeRelease(_texture);
    _texture = texture;
}

void MotionStreak::draw() {
    // One point alone makes no segment to draw.
    if (_points.size() > 1) Renderer::getInstance()->addCustomCommand();
}

}  // namespace engine
