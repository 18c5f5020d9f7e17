#pragma once
// A sprite drawn through the hue-rotation program ("hueChange.vsh" and
// "hueChange.fsh"): the colour matrix "u_hue" turns every colour about the
// grey axis by the hue, scaled by the displayed opacity, with "u_alpha" the
// displayed opacity / 255.
#include <array>
#include <string>

#include "engine/2d/Sprite.h"

class SpriteWithHue : public engine::Sprite {
public:
    using Matrix = std::array<std::array<float, 3>, 3>;

    static SpriteWithHue* create(const std::string& filename);
    // None for no frame.
    static SpriteWithHue* createWithSpriteFrame(engine::SpriteFrame* frame);
    static SpriteWithHue* createWithSpriteFrameName(const std::string& frameName);

    virtual float getHue() const { return _hue; }
    // Radians; recomputes the matrix only.
    virtual void setHue(float hue);
    // The matrix last sent, row by row (opacity included).
    const Matrix& getColorMatrix() const { return _matrix; }
    int getHueLocation() const { return _hueLocation; }
    int getAlphaLocation() const { return _alphaLocation; }

protected:
    SpriteWithHue() = default;
    // Hue 0 and the program, after the sprite's own set-up.
    virtual void setupDefaultSettings();
    virtual void initShader();
    virtual void getUniformLocations();
    virtual void updateColorMatrix();
    virtual void updateAlpha();
    // The displayed opacity / 255.
    virtual float alpha() const;
    void updateColor() override;

private:
    static SpriteWithHue* finish(SpriteWithHue* sprite, bool initialised);

    float _hue = 0.f;
    int _hueLocation = -1;
    int _alphaLocation = -1;
    Matrix _matrix{};
};
