#pragma once
// A node that shows one rectangle of a texture. Its content size is the
// frame's original (untrimmed) size; the quad is kept for tests and batches.
#include <string>

#include "engine/2d/Node.h"
#include "engine/renderer/RenderTypes.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    static Sprite* create();
    // None (logged) when the picture does not load.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // The frame from the sprite-frame cache; none (logged) when it is missing.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    ~Sprite() override;

    bool init() override;
    bool initWithFile(const std::string& filename);
    bool initWithFile(const std::string& filename, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& frameName);

    // ---- texture and frame ---------------------------------------------------
    // A picture file: the whole picture becomes the rectangle.
    virtual void setTexture(const std::string& filename);
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture; }
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }
    virtual void setSpriteFrame(SpriteFrame* frame);
    // By name from the cache (or a single picture, with AutoAddSingleImage2Cache on);
    // a missing frame is logged and the sprite is unchanged.
    virtual void setSpriteFrame(const std::string& frameName);
    // A new autoreleased frame describing what the sprite shows.
    SpriteFrame* getSpriteFrame() const;
    void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    SpriteFrame* getDisplayFrame() const { return getSpriteFrame(); }
    bool isFrameDisplayed(SpriteFrame* frame) const;
    // Frame number index of the named animation in the animation cache.
    void setDisplayFrameWithAnimationName(const std::string& animationName, size_t frameIndex);
    // Offset of the trimmed rectangle inside the content, points.
    const Vec2& getOffsetPosition() const { return _offsetPosition; }

    // ---- look ------------------------------------------------------------------
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setOpacityModifyRGB(bool modify);
    bool isOpacityModifyRGB() const { return _opacityModifyRGB; }
    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;

    // The quad as it would be drawn, in node space (texture coordinates 0..1).
    const V3F_C4B_T2F_Quad& getQuad() const { return _quad; }
    void draw() override;
    // The quad's rectangle.
    bool getDrawnBounds(Rect& bounds) const override;

protected:
    Sprite();
    void setTextureCoords(const Rect& rectInPoints);
    void updateVertices();
    // Vertex colours from the displayed colour and opacity; subclasses add
    // what else follows the colour.
    virtual void updateColor();
    // Adjusts the blend function to the texture's alpha, unless one was set.
    void updateBlendFunc();

    // Fills the node's tail, so that what a draw reads (texture and blend
    // function) lies in one cache line of a line-aligned sprite.
    Vec2 _offsetPosition;
    Texture2D* _texture = nullptr;
    BlendFunc _blendFunc = blend::ALPHA_PREMULTIPLIED;
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _unflippedOffsetPositionFromCenter;
    bool _flippedX = false;
    bool _flippedY = false;
    bool _opacityModifyRGB = true;
    V3F_C4B_T2F_Quad _quad;
};

}  // namespace engine
