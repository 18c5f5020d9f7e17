#pragma once
// Shows part of a sprite: a radial sweep around the midpoint or a bar growing
// from it, by percentage (0 to 100). Headless: keeps the settings.
#include "engine/2d/Node.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL = 0, BAR = 1 };

    // A timer without a sprite.
    static ProgressTimer* create();
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;
    bool init() override;
    bool initWithSprite(Sprite* sprite);

    // Retained; the content size becomes the sprite's.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return _sprite; }
    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    // Where the sweep or bar starts, as a fraction of the content (each 0..1).
    void setMidpoint(const Vec2& point);
    const Vec2& getMidpoint() const { return _midpoint; }
    // For bars: how much each axis grows (1, 0 grows along x only).
    void setBarChangeRate(const Vec2& rate) { _barChangeRate = rate; }
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    void setReverseDirection(bool reverse) { _reverseDirection = reverse; }
    bool isReverseDirection() const { return _reverseDirection; }
    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

protected:
    ProgressTimer();
    Sprite* _sprite = nullptr;
    Type _type = Type::RADIAL;
    float _percentage = 0.f;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1.f, 1.f};
    bool _reverseDirection = false;
};

}  // namespace engine
