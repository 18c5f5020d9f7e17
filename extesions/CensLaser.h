#pragma once
// A beam between two points: two additive textured half-beams drawn with the
// masked, noisy program registered as "laser" in the program cache (whatever
// shows the beam registers it first). Nothing creates one at present.
#include "engine/2d/Node.h"
#include "engine/2d/Sprite.h"

namespace engine {
class Texture2D;
}

class CensHalfLaser : public engine::Sprite {
public:
    static CensHalfLaser* create();
    ~CensHalfLaser() override;
    // "light2.png" with the masks and noises, the "laser" program, its
    // uniforms; starts the per-frame update.
    bool init() override;

    void setStart(const engine::Vec2& start);
    void setEnd(const engine::Vec2& end);
    void setBlendFunc(uint32_t source, uint32_t destination) { Sprite::setBlendFunc({source, destination}); }
    void setPorN(int sign) { _sign = sign; }
    int getPorN() const { return _sign; }
    // Written into the third colour channel.
    void setTagByte(uint8_t tag);
    float getElapsed() const { return _elapsed; }

    void update(float dt) override;

protected:
    CensHalfLaser() = default;

private:
    // Midpoint, rotation from start to end, x scale spanning them.
    void updateStartAndEnd();
    // "u_time" and the colour channels that tell the shader the stretch.
    void updateParameters();

    engine::Vec2 _start, _end;
    float _elapsed = 0.f;
    engine::Texture2D* _mask = nullptr;  // the four retained
    engine::Texture2D* _mask2 = nullptr;
    engine::Texture2D* _noise = nullptr;
    engine::Texture2D* _noise2 = nullptr;
    int _sign = 1;
    uint8_t _tagByte = 0;
};

class CensLaser : public engine::Node {
public:
    static CensLaser* create();
    bool init() override;

    void setStart(const engine::Vec2& start);
    void setEnd(const engine::Vec2& end);
    void setOpacity(uint8_t opacity) override;
    void stopUpdate();
    CensHalfLaser* getHalf(int i) const { return i == 0 ? _first : _second; }

protected:
    CensLaser() = default;

private:
    CensHalfLaser* _first = nullptr;   // children
    CensHalfLaser* _second = nullptr;
};
