/*
 * Draws a bar from a track, a fill cropped to a percentage and an optional thumb that follows the
 * fill's edge. init must succeed before setPercentage, which reads both sprites.
 */
#include "ProgressBar.h"

#include <algorithm>
#include <new>

#include "engine/2d/Sprite.h"

ProgressBar* ProgressBar::create(const char* first, const char* second, const char* thumb, Orientation o) {
    auto* bar = new (std::nothrow) ProgressBar();
    return bar ? engine::finishCreate(bar, bar->init(first, second, thumb, o)) : nullptr;
}

bool ProgressBar::init(const char* first, const char* second, const char* thumb, Orientation o) {
    if (!engine::Layer::init() || !first || !second) return false;
    _orientation = o;
    setTag(o);
    const bool portrait = o == Portrait;
    _track = engine::Sprite::createWithSpriteFrameName(portrait ? second : first);
    _fill = engine::Sprite::createWithSpriteFrameName(portrait ? first : second);
    if (!_track || !_fill) return false;
    const float f = static_cast<float>(o);
    // The orientation doubles as a factor: 0 gives the corner (0, 0) and 1 the track's top-right.
    // The anchor below uses the same factor, so both sprites are pinned to one corner.
    const engine::Vec2 corner(f * _track->getContentSize().width, f * _track->getContentSize().height);
    for (engine::Sprite* sprite : {_track, _fill}) {
        sprite->setAnchorPoint(engine::Vec2(f, f));
        sprite->setPosition(corner);
        addChild(sprite);
    }
    if (thumb) {
        // A thumb frame that cannot be found leaves _thumb null, and the bar is still created.
        _thumb = engine::Sprite::createWithSpriteFrameName(thumb);
        if (_thumb) {
            _thumb->setAnchorPoint(portrait ? engine::Vec2(1.f, 0.5f) : engine::Vec2(0.5f, 0.f));
            _thumb->setPosition(corner);
            addChild(_thumb);
        }
    }
    setContentSize(_track->getContentSize());
    _fill->setTag(o);
    _percentage = 100.f;
    return true;
}

void ProgressBar::setPercentage(float percentage) {
    _percentage = percentage;
    // Holds the remainder, capped at 100 for a negative percentage, while _percentage keeps the
    // raw value. A portrait track 200 high at 25 gives r 75 and a fill 200 - 150 = 50 high.
    const float r = std::min(100.f - percentage, 100.f);
    const engine::Size track = _track->getContentSize();
    engine::Rect rect = _fill->getTextureRect();
    if (_orientation == Landscape) {
        rect.size.width = r / 100.f * track.width;
        _fill->setTextureRect(rect);
        if (_thumb) _thumb->setPositionX(rect.size.width);
    } else {
        rect.size.height = track.height - r / 100.f * track.height;
        _fill->setTextureRect(rect);
        if (_thumb) _thumb->setPositionY(rect.size.height);
    }
}
