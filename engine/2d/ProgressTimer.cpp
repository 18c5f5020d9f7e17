/*
 * Keeps the settings of a progress display and holds a reference to the sprite it shows. Each
 * creation route ends in initWithSprite(), which restores the defaults before taking the sprite;
 * colour and opacity are passed on to that sprite.
 */
#include "engine/2d/ProgressTimer.h"

#include <algorithm>

#include "engine/2d/Sprite.h"

namespace engine {

ProgressTimer::ProgressTimer() = default;

ProgressTimer::~ProgressTimer() {
    safeRelease(_sprite);
}

ProgressTimer* ProgressTimer::create() {
    return create(nullptr);
}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    if (!timer->initWithSprite(sprite)) {
        timer->release();
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

bool ProgressTimer::init() {
    return initWithSprite(nullptr);
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _type = Type::RADIAL;
    _percentage = 0.f;
    _midpoint = Vec2(0.5f, 0.5f);
    _barChangeRate = Vec2(1.f, 1.f);
    _reverseDirection = false;
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (_sprite == sprite) return;
    // The new sprite is retained before the old one is released, in case the old one holds the
    // last other reference to it.
    if (sprite) sprite->retain();
    safeRelease(_sprite);
    _sprite = sprite;
    setContentSize(_sprite ? _sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) {
    // Values outside the range are pulled to its ends: 130 becomes 100 and -5 becomes 0.
    _percentage = std::min(100.f, std::max(0.f, percentage));
}

void ProgressTimer::setMidpoint(const Vec2& point) {
    _midpoint = Vec2(std::min(1.f, std::max(0.f, point.x)), std::min(1.f, std::max(0.f, point.y)));
}

void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    // Reaches only the sprite held now; one set later keeps its own colour.
    if (_sprite) _sprite->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (_sprite) _sprite->setOpacity(opacity);
}

}  // namespace engine
