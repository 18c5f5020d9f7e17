#pragma once
// The wrapper of one falling bubble in the drop world: moving or turning the
// wrapper moves or turns the bubble with it. Holds the bubble (retained).
#include "engine/2d/Layer.h"

class MBubble;

class Box2dBubble : public engine::Layer {
public:
    static Box2dBubble* create(MBubble* bubble);
    ~Box2dBubble() override;

    MBubble* getBubble() const { return _bubble; }
    void setDie(bool dead) { _dead = dead; }
    bool isDie() const { return _dead; }
    void setTouched(bool touched) { _touched = touched; }
    bool isTouched() const { return _touched; }

    void setPosition(const engine::Vec2& position) override;
    using engine::Layer::setPosition;
    void setRotation(float degrees) override;
    void setAnchorPoint(const engine::Vec2& anchor) override;

private:
    bool initWithBubble(MBubble* bubble);

    MBubble* _bubble = nullptr;
    bool _dead = false;
    bool _touched = false;
};
