#pragma once
// A nine-slice sprite: a picture cut by cap insets into corners, edges and a
// centre, stretched to its preferred size. Headless: keeps the source sprite,
// the insets and the size. Zero insets mean a cut into thirds.
#include <string>

#include "engine/2d/Node.h"

namespace engine {

class Sprite;
class SpriteFrame;

class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    // None (logged) when the picture does not load.
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& rect);
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName,
                                                   const Rect& capInsets = Rect::ZERO);
    ~Scale9Sprite() override;

    bool init() override;
    bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    // Replaces the picture; the preferred size stays unless none was set.
    bool setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    // The source picture (not a child).
    Sprite* getSprite() const { return _sprite; }

    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return _capInsets; }
    // The insets in use: as set, or the middle third of the original size.
    Rect getEffectiveCapInsets() const;
    void setInsetLeft(float value);
    void setInsetTop(float value);
    void setInsetRight(float value);
    void setInsetBottom(float value);
    float getInsetLeft() const { return _insetLeft; }
    float getInsetTop() const { return _insetTop; }
    float getInsetRight() const { return _insetRight; }
    float getInsetBottom() const { return _insetBottom; }

    void setPreferredSize(const Size& size);
    Size getPreferredSize() const { return _preferredSize; }
    // Size of the source picture.
    const Size& getOriginalSize() const { return _originalSize; }
    void setContentSize(const Size& size) override;

    void setScale9Enabled(bool enabled) { _scale9Enabled = enabled; }
    bool isScale9Enabled() const { return _scale9Enabled; }
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

protected:
    Scale9Sprite();
    void updateInsetsFromRect();
    void updateRectFromInsets();

    Sprite* _sprite = nullptr;
    Rect _capInsets;
    float _insetLeft = 0.f, _insetTop = 0.f, _insetRight = 0.f, _insetBottom = 0.f;
    Size _preferredSize;
    Size _originalSize;
    bool _scale9Enabled = true;
    bool _flippedX = false, _flippedY = false;
    BlendFunc _blendFunc;
};

}  // namespace engine
