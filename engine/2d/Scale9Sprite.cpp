/*
 * Builds a nine-slice sprite around a source sprite that it owns but does not add as a child. The
 * create calls run an init method; files and frames both end in setSpriteFrame, which swaps the
 * source, takes over its original size and works out the cuts. The cuts are held twice, as a
 * centre rectangle and as four edge distances, and a change to one form rewrites the other. The
 * preferred size and the node's content size are likewise set together.
 */
#include "engine/2d/Scale9Sprite.h"

#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

Scale9Sprite::Scale9Sprite() = default;

Scale9Sprite::~Scale9Sprite() {
    safeRelease(_sprite);
}

Scale9Sprite* Scale9Sprite::create() {
    auto* s = new Scale9Sprite();
    return finishCreate(s, s->init());
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    auto* s = new Scale9Sprite();
    return finishCreate(s, s->initWithFile(file, Rect::ZERO, Rect::ZERO));
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect) {
    auto* s = new Scale9Sprite();
    return finishCreate(s, s->initWithFile(file, rect, Rect::ZERO));
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    auto* s = new Scale9Sprite();
    return finishCreate(s, s->initWithFile(file, rect, capInsets));
}

// Taking the insets first tells this overload apart from the one where a rectangle after the file
// name selects part of the picture.
Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
    auto* s = new Scale9Sprite();
    return finishCreate(s, s->initWithFile(file, Rect::ZERO, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    auto* s = new Scale9Sprite();
    return finishCreate(s, s->initWithSpriteFrame(frame, capInsets));
}

// The lookup comes before any sprite is made, so a missing frame is logged by name and nothing has
// to be undone.
Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findFrameOrSingleImage(frameName);
    if (!frame) {
        logMissingAsset(frameName, "nine-slice sprite: sprite frame %s is not in the cache", frameName.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
    Texture2D* texture = file.empty() ? nullptr : TextureCache::getInstance()->addImage(file);
    if (!texture) {
        logMissingAsset(file, "nine-slice sprite: picture %s does not load", file.c_str());
        return false;
    }
    // Only the size decides: a rectangle of zero size means the whole picture, whatever its
    // origin.
    const Rect area = rect.size == Size::ZERO ? Rect(Vec2::ZERO, texture->getContentSize()) : rect;
    return initWithSpriteFrame(SpriteFrame::createWithTexture(texture, area), capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) {
        log("nine-slice sprite: no sprite frame given");
        return false;
    }
    // Node state is set up first because setSpriteFrame already reads the displayed colour and
    // opacity and may set the content size.
    if (!init()) return false;
    return setSpriteFrame(frame, capInsets);
}

// Replaces the source sprite and recomputes the cuts. A null frame returns false and leaves the
// old picture, insets and sizes as they were. Omitted insets are passed as zero, so they replace
// earlier ones with the cut into thirds.
bool Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    Sprite* sprite = frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
    if (!sprite) return false;
    // This reference is what keeps the source sprite alive, since no parent node holds it; the
    // destructor gives it back.
    sprite->retain();
    safeRelease(_sprite);
    _sprite = sprite;
    _sprite->setColor(_displayedColor);
    _sprite->setOpacity(_displayedOpacity);
    _originalSize = frame->getOriginalSize();
    // Must follow the update of _originalSize, from which the right and bottom distances are
    // computed.
    setCapInsets(capInsets);
    // A zero preferred size counts as not set, so the first picture supplies it and later pictures
    // keep it.
    if (_preferredSize == Size::ZERO) setPreferredSize(_originalSize);
    return true;
}

void Scale9Sprite::setCapInsets(const Rect& insets) {
    _capInsets = insets;
    updateInsetsFromRect();
}

// One non-zero number in the rectangle is enough for it to be used as set. Otherwise a 90 by 60
// picture gives (30, 20, 30, 20).
Rect Scale9Sprite::getEffectiveCapInsets() const {
    if (_capInsets.size != Size::ZERO || _capInsets.origin != Vec2::ZERO) return _capInsets;
    const float w = _originalSize.width / 3.f, h = _originalSize.height / 3.f;
    return Rect(w, h, w, h);
}

// The rectangle is the centre piece, so right and bottom are what remains beyond it. For a 90 by
// 60 picture, (10, 12, 50, 30) gives left 10, top 12, right 90 - 10 - 50 = 30 and bottom 60 - 12 -
// 30 = 18.
void Scale9Sprite::updateInsetsFromRect() {
    const Rect insets = getEffectiveCapInsets();
    _insetLeft = insets.origin.x;
    _insetTop = insets.origin.y;
    _insetRight = _originalSize.width - _insetLeft - insets.size.width;
    _insetBottom = _originalSize.height - _insetTop - insets.size.height;
}

// The inverse of updateInsetsFromRect. Starting from thirds of a 90 by 60 picture, a left inset of
// 20 gives the rectangle (20, 20, 40, 20), which from then on counts as set explicitly.
void Scale9Sprite::updateRectFromInsets() {
    _capInsets = Rect(_insetLeft, _insetTop, _originalSize.width - _insetLeft - _insetRight,
                      _originalSize.height - _insetTop - _insetBottom);
}

void Scale9Sprite::setInsetLeft(float value) {
    _insetLeft = value;
    updateRectFromInsets();
}

void Scale9Sprite::setInsetTop(float value) {
    _insetTop = value;
    updateRectFromInsets();
}

void Scale9Sprite::setInsetRight(float value) {
    _insetRight = value;
    updateRectFromInsets();
}

void Scale9Sprite::setInsetBottom(float value) {
    _insetBottom = value;
    updateRectFromInsets();
}

void Scale9Sprite::setPreferredSize(const Size& size) {
    _preferredSize = size;
    Node::setContentSize(size);
}

// Overridden so that sizing through the Node interface also moves the preferred size.
void Scale9Sprite::setContentSize(const Size& size) {
    _preferredSize = size;
    Node::setContentSize(size);
}

void Scale9Sprite::setColor(const Color3B& color) {
    Node::setColor(color);
    // The source sprite is not a child, so the colour has to be handed to it directly; before a
    // picture is set there is none.
    if (_sprite) _sprite->setColor(color);
}

void Scale9Sprite::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (_sprite) _sprite->setOpacity(opacity);
}

}  // namespace engine
