/*
 * Describes a piece of a texture by rectangle, rotation, trim offset and original size, all in
 * points. A frame gets either a texture, which it retains, or a file name that getTexture turns
 * into a texture on first demand. The pixel getters multiply by the director's current content
 * scale factor on each call, so nothing scaled is stored.
 */
#include "engine/2d/SpriteFrame.h"

#include "engine/base/Director.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

// Treats the picture as untrimmed: no offset, and an original size equal to the rectangle's.
SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    return create(filename, rect, false, Vec2::ZERO, rect.size);
}

// Does not touch the file, so a wrong name still yields a frame; the failure appears later as a
// null from getTexture.
SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
    auto* frame = new SpriteFrame();
    frame->initWithTextureFilename(filename, rect, rotated, offset, originalSize);
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    auto* frame = new SpriteFrame();
    frame->initWithTexture(texture, rect, rotated, offset, originalSize);
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    safeRelease(_texture);
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize) {
    setTexture(texture);
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

bool SpriteFrame::initWithTextureFilename(const std::string& filename, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize) {
    // getTexture loads only while no texture is held, so one left over from before would hide the
    // new file name.
    safeRelease(_texture);
    _textureFilename = filename;
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

// A failed load is not remembered: null is returned and the next call tries the cache again. A
// loaded texture is retained for the frame and released in the destructor.
Texture2D* SpriteFrame::getTexture() {
    if (!_texture && !_textureFilename.empty()) {
        Texture2D* texture = TextureCache::getInstance()->addImage(_textureFilename);
        if (texture) {
            texture->retain();
            _texture = texture;
        }
    }
    return _texture;
}

// Setting null on a frame that has a file name makes the next getTexture load it again. The file
// name itself is not changed here.
void SpriteFrame::setTexture(Texture2D* texture) {
    if (texture == _texture) return;
    if (texture) texture->retain();
    safeRelease(_texture);
    _texture = texture;
}

void SpriteFrame::setRect(const Rect& rect) {
    _rect = rect;
}

// At scale factor 2, (10, 20, 30, 40) in points gives (20, 40, 60, 80).
Rect SpriteFrame::getRectInPixels() const {
    const float s = Director::getInstance()->getContentScaleFactor();
    return Rect(_rect.origin.x * s, _rect.origin.y * s, _rect.size.width * s, _rect.size.height * s);
}

Vec2 SpriteFrame::getOffsetInPixels() const {
    return _offset * Director::getInstance()->getContentScaleFactor();
}

Size SpriteFrame::getOriginalSizeInPixels() const {
    return _originalSize * Director::getInstance()->getContentScaleFactor();
}

SpriteFrame* SpriteFrame::clone() const {
    auto* copy = new SpriteFrame();
    copy->_textureFilename = _textureFilename;
    // Reads the member instead of calling getTexture, so cloning does not trigger a load; a copy
    // without a texture loads its own from the copied name. Going through setTexture gives the
    // copy its own reference.
    copy->setTexture(_texture);
    copy->_rect = _rect;
    copy->_rotated = _rotated;
    copy->_offset = _offset;
    copy->_originalSize = _originalSize;
    copy->autorelease();
    return copy;
}

}  // namespace engine
