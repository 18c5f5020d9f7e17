#pragma once
// A rectangle of a texture (in points), possibly rotated in its sheet and
// trimmed from a larger original picture. Holds its texture, or the picture's
// file name and loads it on first use.
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    // offset: centre of the trimmed rectangle relative to the original's centre, points.
    static SpriteFrame* create(const std::string& filename, const Rect& rect, bool rotated,
                               const Vec2& offset, const Size& originalSize);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);
    ~SpriteFrame() override;

    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize);
    bool initWithTextureFilename(const std::string& filename, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize);

    // The texture; loaded through the texture cache when only a file name is held.
    Texture2D* getTexture();
    void setTexture(Texture2D* texture);
    const std::string& getTextureFilename() const { return _textureFilename; }

    const Rect& getRect() const { return _rect; }
    void setRect(const Rect& rect);
    Rect getRectInPixels() const;
    bool isRotated() const { return _rotated; }
    void setRotated(bool rotated) { _rotated = rotated; }
    const Vec2& getOffset() const { return _offset; }
    void setOffset(const Vec2& offset) { _offset = offset; }
    Vec2 getOffsetInPixels() const;
    const Size& getOriginalSize() const { return _originalSize; }
    void setOriginalSize(const Size& size) { _originalSize = size; }
    Size getOriginalSizeInPixels() const;

    // A new autoreleased frame with the same texture and geometry.
    SpriteFrame* clone() const;

private:
    SpriteFrame() = default;

    Texture2D* _texture = nullptr;
    std::string _textureFilename;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

}  // namespace engine
