/*
 * Turns a rectangle of a texture into a coloured quad and hands it to the renderer. The init
 * methods that find a picture lead to initWithTexture, which sets the texture and then the
 * rectangle. Changes of rectangle, frame or flip go through the three-argument setTextureRect,
 * which rebuilds the content size, texture coordinates and vertices. Colour takes a separate path
 * through updateColor, which writes the displayed colour and opacity into the corners. Drawing
 * computes nothing itself, so the quad must be up to date after each change.
 */
#include "engine/2d/Sprite.h"

#include <cmath>
#include <utility>

#include "engine/2d/Animation.h"
#include "engine/2d/AnimationCache.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

Sprite::Sprite() = default;

Sprite::~Sprite() {
    safeRelease(_texture);
}

Sprite* Sprite::create() {
    auto* s = new Sprite();
    return finishCreate(s, s->init());
}

Sprite* Sprite::create(const std::string& filename) {
    auto* s = new Sprite();
    return finishCreate(s, s->initWithFile(filename));
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    auto* s = new Sprite();
    return finishCreate(s, s->initWithFile(filename, rect));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    auto* s = new Sprite();
    return finishCreate(s, s->initWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    auto* s = new Sprite();
    return finishCreate(s, s->initWithTexture(texture, rect, rotated));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* s = new Sprite();
    return finishCreate(s, s->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto* s = new Sprite();
    return finishCreate(s, s->initWithSpriteFrameName(frameName));
}

// A null texture is accepted here, unlike in the one-argument initWithTexture: the sprite is valid
// but empty, and draw skips it until a texture is set.
bool Sprite::init() {
    return initWithTexture(nullptr, Rect::ZERO, false);
}

bool Sprite::initWithFile(const std::string& filename) {
    if (filename.empty()) {
        log("sprite: no picture name given");
        return false;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        logMissingAsset(filename, "sprite: picture %s does not load", filename.c_str());
        return false;
    }
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    Texture2D* texture = filename.empty() ? nullptr : TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        logMissingAsset(filename, "sprite: picture %s does not load", filename.c_str());
        return false;
    }
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) {
        log("sprite: no texture given");
        return false;
    }
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

// Resets the look and then applies texture and rectangle. The picture is taken as untrimmed, so
// the content size equals the rectangle's size; initWithSpriteFrame corrects that afterwards for
// trimmed frames.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // Flips and offset are cleared before setTextureRect below, which reads them while building
    // the quad.
    _flippedX = _flippedY = false;
    _offsetPosition = Vec2::ZERO;
    _unflippedOffsetPositionFromCenter = Vec2::ZERO;
    _quad = V3F_C4B_T2F_Quad();
    updateColor();
    // The texture goes first, because setTextureCoords divides by its pixel size and does nothing
    // without one.
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("sprite: no sprite frame given");
        return false;
    }
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // The second pass brings in the trim offset and the original size, which initWithTexture does
    // not take.
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findFrameOrSingleImage(frameName);
    if (!frame) {
        logMissingAsset(frameName, "sprite: sprite frame %s is not in the cache", frameName.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

// Loads first and changes the sprite only on success, so a missing picture leaves the old one
// showing.
void Sprite::setTexture(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        logMissingAsset(filename, "sprite: picture %s does not load", filename.c_str());
        return;
    }
    setTexture(texture);
    // A trim offset from an earlier frame would shift the new, untrimmed picture, as
    // updateVertices adds it to the position.
    _unflippedOffsetPositionFromCenter = Vec2::ZERO;
    setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
}

// Swaps the held texture without touching the rectangle or the texture coordinates. Those are
// fractions of the texture's size, so a texture of another size needs a setTextureRect call
// afterwards, as the callers here make.
void Sprite::setTexture(Texture2D* texture) {
    if (texture != _texture) {
        // The new texture is retained before the old one is released, in case the old one was
        // keeping it alive.
        if (texture) texture->retain();
        safeRelease(_texture);
        _texture = texture;
    }
    updateBlendFunc();
}

// Premultiplied textures already have alpha in their colour channels, so the vertex colour must be
// scaled by opacity as well; _opacityModifyRGB therefore changes together with the blend function.
// No texture is treated as not premultiplied.
void Sprite::updateBlendFunc() {
    if (!_texture || !_texture->hasPremultipliedAlpha()) {
        _blendFunc = blend::ALPHA_NON_PREMULTIPLIED;
        _opacityModifyRGB = false;
    } else {
        _blendFunc = blend::ALPHA_PREMULTIPLIED;
        _opacityModifyRGB = true;
    }
    updateColor();
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

// The order matters: setTextureCoords reads _rectRotated, and updateVertices reads both the
// content size and _rect. For a rotated frame the rectangle still has the upright width and
// height; only its origin is the place in the sheet.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rectRotated = rotated;
    setContentSize(untrimmedSize);
    _rect = rect;
    setTextureCoords(rect);
    updateVertices();
}

// Places the trimmed rectangle inside the untrimmed content. With content 100 by 80, a rectangle
// of 60 by 40 and offset (5, -10), the lower left corner is (5 + 20, -10 + 20) = (25, 10) and the
// upper right (85, 50). Flipped in x, the offset becomes -5 and the quad spans 15 to 75, the
// mirror image of 25 to 85 within 100.
void Sprite::updateVertices() {
    Vec2 relativeOffset = _unflippedOffsetPositionFromCenter;
    if (_flippedX) relativeOffset.x = -relativeOffset.x;
    if (_flippedY) relativeOffset.y = -relativeOffset.y;
    _offsetPosition.x = relativeOffset.x + (_contentSize.width - _rect.size.width) / 2;
    _offsetPosition.y = relativeOffset.y + (_contentSize.height - _rect.size.height) / 2;
    const float x1 = _offsetPosition.x, y1 = _offsetPosition.y;
    const float x2 = x1 + _rect.size.width, y2 = y1 + _rect.size.height;
    _quad.bl.vertices = {x1, y1, 0.f};
    _quad.br.vertices = {x2, y1, 0.f};
    _quad.tl.vertices = {x1, y2, 0.f};
    _quad.tr.vertices = {x2, y2, 0.f};
    drawnBoundsChanged();
}

bool Sprite::getDrawnBounds(Rect& bounds) const {
    const float x1 = _quad.bl.vertices.x, y1 = _quad.bl.vertices.y;
    const float x2 = _quad.tr.vertices.x, y2 = _quad.tr.vertices.y;
    // Minimum and absolute difference keep the size from going negative when the rectangle has a
    // negative width or height.
    bounds = Rect(std::fmin(x1, x2), std::fmin(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1));
    return true;
}

// Converts points to pixels and then to fractions of the texture. At scale factor 2, the rectangle
// (10, 20, 30, 40) becomes (20, 40, 60, 80) in pixels; in a texture of 200 by 400, left is 0.1,
// right 0.4, top 0.1 and bottom 0.3.
void Sprite::setTextureCoords(const Rect& rectInPoints) {
    if (!_texture) return;
    const float s = Director::getInstance()->getContentScaleFactor();
    const Rect rect(rectInPoints.origin.x * s, rectInPoints.origin.y * s, rectInPoints.size.width * s,
                    rectInPoints.size.height * s);
    const float atlasWidth = float(_texture->getPixelsWide());
    const float atlasHeight = float(_texture->getPixelsHigh());
    // A rotated picture lies on its side in the sheet, so its height runs across and its width
    // runs down. The example's pixels (20, 40, 60, 80) then give right (20 + 80) / 200 = 0.5 and
    // bottom (40 + 60) / 400 = 0.25.
    if (_rectRotated) {
        float left = rect.origin.x / atlasWidth;
        float right = (rect.origin.x + rect.size.height) / atlasWidth;
        float top = rect.origin.y / atlasHeight;
        float bottom = (rect.origin.y + rect.size.width) / atlasHeight;
        // The sprite's horizontal axis runs down the sheet here, so a flip in x swaps top and
        // bottom, the reverse of the upright case.
        if (_flippedX) std::swap(top, bottom);
        if (_flippedY) std::swap(left, right);
        _quad.bl.texCoords = {left, top};
        _quad.br.texCoords = {left, bottom};
        _quad.tl.texCoords = {right, top};
        _quad.tr.texCoords = {right, bottom};
    } else {
        float left = rect.origin.x / atlasWidth;
        float right = (rect.origin.x + rect.size.width) / atlasWidth;
        float top = rect.origin.y / atlasHeight;
        float bottom = (rect.origin.y + rect.size.height) / atlasHeight;
        if (_flippedX) std::swap(left, right);
        if (_flippedY) std::swap(top, bottom);
        // Top is the smaller texture coordinate while node y grows upwards, so the lower corners
        // take the bottom value.
        _quad.bl.texCoords = {left, bottom};
        _quad.br.texCoords = {right, bottom};
        _quad.tl.texCoords = {left, top};
        _quad.tr.texCoords = {right, top};
    }
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame->retain();  // the frame may be the last holder of its texture
    // Stored before setTextureRect, whose updateVertices call needs the new offset.
    _unflippedOffsetPositionFromCenter = frame->getOffset();
    Texture2D* texture = frame->getTexture();
    // When the texture is unchanged, skipping the call leaves the current blend function alone,
    // since setTexture would work it out again.
    if (texture != _texture) setTexture(texture);
    _rectRotated = frame->isRotated();
    setTextureRect(frame->getRect(), _rectRotated, frame->getOriginalSize());
    frame->release();
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findFrameOrSingleImage(frameName);
    if (!frame) {
        logMissingAsset(frameName, "sprite: sprite frame %s is not in the cache", frameName.c_str());
        return;
    }
    setSpriteFrame(frame);
}

// The content size stands in for the original size and the offset is the unflipped one, so setting
// the result on a sprite restores the same trim. Flips are not part of a frame and are lost.
SpriteFrame* Sprite::getSpriteFrame() const {
    return SpriteFrame::createWithTexture(_texture, _rect, _rectRotated, _unflippedOffsetPositionFromCenter,
                                          _contentSize);
}

// Compares by value, so a different frame object with the same rectangle, texture and offset also
// matches. Rotation and original size are not compared.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (!frame) return false;
    return frame->getRect() == _rect && frame->getTexture() == _texture &&
           frame->getOffset() == _unflippedOffsetPositionFromCenter;
}

void Sprite::setDisplayFrameWithAnimationName(const std::string& animationName, size_t frameIndex) {
    Animation* animation = AnimationCache::getInstance()->getAnimation(animationName);
    if (!animation) {
        logMissingAsset(animationName, "sprite: animation %s is not in the cache", animationName.c_str());
        return;
    }
    const auto& frames = animation->getFrames();
    // The index counts from zero and is unsigned, so this one test covers bad input, including any
    // index into an empty animation.
    if (frameIndex >= frames.size()) {
        log("sprite: animation %s has no frame %zu (%zu frames)", animationName.c_str(), frameIndex,
            frames.size());
        return;
    }
    setSpriteFrame(frames[frameIndex]->getSpriteFrame());
}

void Sprite::setFlippedX(bool flipped) {
    if (_flippedX == flipped) return;
    _flippedX = flipped;
    // A flip alters both the texture coordinates and the side the trim offset falls on, so the
    // quad is rebuilt from the current values.
    setTextureRect(_rect, _rectRotated, _contentSize);
}

void Sprite::setFlippedY(bool flipped) {
    if (_flippedY == flipped) return;
    _flippedY = flipped;
    setTextureRect(_rect, _rectRotated, _contentSize);
}

void Sprite::setOpacityModifyRGB(bool modify) {
    if (_opacityModifyRGB == modify) return;
    _opacityModifyRGB = modify;
    updateColor();
}

void Sprite::setColor(const Color3B& color) {
    Node::setColor(color);
    // Runs after the Node call because updateColor reads the displayed colour, not the argument;
    // the three overrides below keep the same order.
    updateColor();
}

void Sprite::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    updateColor();
}

void Sprite::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    updateColor();
}

void Sprite::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

// With _opacityModifyRGB on, a channel of 200 at opacity 128 becomes 200 * 128 / 255 = 100,
// rounded down. The product is computed as int, so it does not overflow eight bits. Alpha keeps
// the opacity in both cases.
void Sprite::updateColor() {
    Color4B color(_displayedColor, _displayedOpacity);
    if (_opacityModifyRGB) {
        color.r = uint8_t(color.r * _displayedOpacity / 255);
        color.g = uint8_t(color.g * _displayedOpacity / 255);
        color.b = uint8_t(color.b * _displayedOpacity / 255);
    }
    _quad.bl.colors = _quad.br.colors = _quad.tl.colors = _quad.tr.colors = color;
}

// The vertices are in node space, so the world transform is passed along with the quad.
void Sprite::draw() {
    if (!_texture) return;
    Renderer::getInstance()->addQuadCommand(_texture->getName(), _glProgramState, _blendFunc, &_quad, 1,
                                            getVisitedWorldTransform());
}

}  // namespace engine
