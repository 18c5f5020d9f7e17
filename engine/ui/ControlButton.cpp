#include "engine/ui/ControlButton.h"

#include <algorithm>

#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/Touch.h"

namespace engine {

namespace {
const float kZoomDuration = 0.05f;
const char* const kDefaultFont = "Helvetica";
const float kDefaultFontSize = 12.f;

template <class Map, class Value>
Value lookupWithNormal(const Map& map, Control::State state, const Value& fallback) {
    auto it = map.find(state);
    if (it != map.end()) return it->second;
    it = map.find(Control::State::NORMAL);
    return it != map.end() ? it->second : fallback;
}
}  // namespace

ControlButton* ControlButton::create() {
    auto* button = new ControlButton();
    if (!button->init()) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    auto* button = new ControlButton();
    Label* label = Label::createWithSystemFont(title, fontName, fontSize);
    if (!label || !button->initWithLabelAndBackgroundSprite(label, Scale9Sprite::create(), true)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

ControlButton* ControlButton::create(Label* label, Scale9Sprite* backgroundSprite,
                                     bool adjustBackgroundSize) {
    auto* button = new ControlButton();
    if (!button->initWithLabelAndBackgroundSprite(label, backgroundSprite, adjustBackgroundSize)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

ControlButton* ControlButton::create(Scale9Sprite* backgroundSprite) {
    auto* button = new ControlButton();
    Label* label = Label::createWithSystemFont("", kDefaultFont, 30);
    if (!label || !button->initWithLabelAndBackgroundSprite(label, backgroundSprite, true)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

ControlButton::~ControlButton() {
    for (auto& entry : _backgrounds) entry.second->release();
}

bool ControlButton::init() {
    return initWithLabelAndBackgroundSprite(Label::createWithSystemFont("", kDefaultFont, kDefaultFontSize),
                                            Scale9Sprite::create(), true);
}

bool ControlButton::initWithLabelAndBackgroundSprite(Label* label, Scale9Sprite* backgroundSprite,
                                                     bool adjustBackgroundSize) {
    if (!Control::init() || !label) return false;
    _layoutReady = false;
    _adjustBackgroundImage = adjustBackgroundSize;
    _zoomOnTouchDown = true;
    _scaleRatio = 1.1f;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    _titleLabel = label;
    addChild(label, 1);
    label->setAnchorPoint(_labelAnchorPoint);

    _titles[State::NORMAL] = label->getString();
    _titleColors[State::NORMAL] = label->getColor();
    if (label->getLabelType() == Label::LabelType::TTF) {
        _titleFonts[State::NORMAL] = label->getTTFConfig().fontFilePath;
        _titleFontSizes[State::NORMAL] = label->getTTFConfig().fontSize;
    } else {
        _titleFonts[State::NORMAL] = label->getSystemFontName();
        _titleFontSizes[State::NORMAL] = label->getSystemFontSize();
    }
    if (backgroundSprite) setBackgroundSpriteForState(backgroundSprite, State::NORMAL);

    _layoutReady = true;
    needsLayout();
    return true;
}

void ControlButton::setTitleForState(const std::string& title, State state) {
    _titles[state] = title;
    if (getState() == state) needsLayout();
}

std::string ControlButton::getTitleForState(State state) const {
    return lookupWithNormal(_titles, state, std::string());
}

void ControlButton::setTitleColorForState(const Color3B& color, State state) {
    _titleColors[state] = color;
    if (getState() == state) needsLayout();
}

Color3B ControlButton::getTitleColorForState(State state) const {
    return lookupWithNormal(_titleColors, state, Color3B::WHITE);
}

void ControlButton::setTitleTTFForState(const std::string& fontName, State state) {
    _titleFonts[state] = fontName;
    if (getState() == state) needsLayout();
}

std::string ControlButton::getTitleTTFForState(State state) const {
    return lookupWithNormal(_titleFonts, state, std::string(kDefaultFont));
}

void ControlButton::setTitleTTFSizeForState(float size, State state) {
    _titleFontSizes[state] = size;
    if (getState() == state) needsLayout();
}

float ControlButton::getTitleTTFSizeForState(State state) const {
    return lookupWithNormal(_titleFontSizes, state, kDefaultFontSize);
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, State state) {
    auto it = _backgrounds.find(state);
    // Setting the sprite the state already has changes nothing (and must not
    // drop it on the way).
    if (it != _backgrounds.end() && it->second == sprite) return;
    if (it != _backgrounds.end()) {
        Scale9Sprite* old = it->second;
        _backgrounds.erase(it);
        if (old == _backgroundSprite) _backgroundSprite = nullptr;
        removeChild(old, true);
        old->release();
    }
    if (sprite) {
        sprite->retain();
        _backgrounds[state] = sprite;
        sprite->setVisible(false);
        sprite->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        addChild(sprite);
        if (_preferredSize.width > 0 || _preferredSize.height > 0) sprite->setPreferredSize(_preferredSize);
    }
    needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, State state) {
    if (!frame) return;
    if (Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(frame))
        setBackgroundSpriteForState(sprite, state);
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const {
    return lookupWithNormal(_backgrounds, state, static_cast<Scale9Sprite*>(nullptr));
}

void ControlButton::setPreferredSize(const Size& size) {
    _preferredSize = size;
    _adjustBackgroundImage = size.width <= 0 && size.height <= 0;
    for (auto& entry : _backgrounds) entry.second->setPreferredSize(size);
    needsLayout();
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
    _adjustBackgroundImage = adjust;
    needsLayout();
}

void ControlButton::setLabelAnchorPoint(const Vec2& anchor) {
    _labelAnchorPoint = anchor;
    if (_titleLabel) _titleLabel->setAnchorPoint(anchor);
    needsLayout();
}

void ControlButton::setMargins(float horizontal, float vertical) {
    _marginH = horizontal;
    _marginV = vertical;
    needsLayout();
}

void ControlButton::needsLayout() {
    if (!_layoutReady) return;
    const State state = getState();

    Size titleSize;
    if (_titleLabel) {
        _titleLabel->setString(getTitleForState(state));
        _titleLabel->setColor(getTitleColorForState(state));
        const std::string font = getTitleTTFForState(state);
        const float fontSize = getTitleTTFSizeForState(state);
        if (_titleLabel->getLabelType() == Label::LabelType::TTF) {
            TTFConfig config = _titleLabel->getTTFConfig();
            if (config.fontFilePath != font || config.fontSize != fontSize) {
                config.fontFilePath = font;
                config.fontSize = fontSize;
                _titleLabel->setTTFConfig(config);
            }
        } else {
            if (_titleLabel->getSystemFontName() != font) _titleLabel->setSystemFontName(font);
            if (_titleLabel->getSystemFontSize() != fontSize) _titleLabel->setSystemFontSize(fontSize);
        }
        const Size& s = _titleLabel->getContentSize();
        titleSize = Size(s.width * std::fabs(_titleLabel->getScaleX()),
                         s.height * std::fabs(_titleLabel->getScaleY()));
    }

    if (_backgroundSprite) _backgroundSprite->setVisible(false);
    _backgroundSprite = getBackgroundSpriteForState(state);
    Size backgroundSize;
    if (_backgroundSprite) {
        _backgroundSprite->setVisible(true);
        if (_adjustBackgroundImage) {
            _backgroundSprite->setContentSize(
                Size(titleSize.width + 2 * _marginH, titleSize.height + 2 * _marginV));
        } else {
            Size preferred = _backgroundSprite->getPreferredSize();
            if (preferred.width <= 0) preferred.width = titleSize.width;
            if (preferred.height <= 0) preferred.height = titleSize.height;
            _backgroundSprite->setContentSize(preferred);
        }
        backgroundSize = _backgroundSprite->getContentSize();
    }

    const Size size(std::max(titleSize.width, backgroundSize.width),
                    std::max(titleSize.height, backgroundSize.height));
    setContentSize(size);
    const Vec2 centre(size.width / 2, size.height / 2);
    if (_titleLabel) _titleLabel->setPosition(centre);
    if (_backgroundSprite) _backgroundSprite->setPosition(centre);
}

void ControlButton::zoomForState(Node* target) {
    if (!target) return;
    target->stopActionByTag(ZOOM_ACTION_TAG);
    if (!_zoomOnTouchDown) return;
    const float scale = (_highlighted && _enabled && !_selected) ? _scaleRatio : 1.f;
    Action* zoom = ScaleTo::create(kZoomDuration, scale);
    zoom->setTag(ZOOM_ACTION_TAG);
    target->runAction(zoom);
}

void ControlButton::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    zoomForState(this);
}

}  // namespace engine
