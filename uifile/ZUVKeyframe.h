#pragma once
// One keyframe of a timeline track: time, easing and the value (or, for
// sprite frames, the object) the property takes there.
#include <array>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace zuvream {

class ZUVKeyframe : public engine::Ref {
public:
    static ZUVKeyframe* create();
    ~ZUVKeyframe() override;

    const engine::Value& getValue() const {
        if (_pairPending) makePairValue();
        return _value;
    }
    void setValue(const engine::Value& value) {
        _pairPending = false;
        _value = value;
    }
    void setValue(engine::Value&& value) {
        _pairPending = false;
        _value = std::move(value);
    }
    // The value becomes the list of the two floats; it is built on first use,
    // as most keyframes of a screen are never played.
    void setPairValue(float first, float second) {
        _pair = {first, second};
        _pairPending = true;
        _value = engine::Value();
    }
    engine::Ref* getObject() const { return _object; }
    // Retains the new object before releasing the old.
    void setObject(engine::Ref* object);
    float getTime() const { return _time; }
    void setTime(float time) { _time = time; }
    int getEasingType() const { return _easingType; }
    void setEasingType(int type) { _easingType = type; }
    // Always four values; only as many as the easing type carries mean anything.
    const std::array<float, 4>& getEasingOpt() const { return _easingOpt; }
    void setEasingOpt(const float* values);

protected:
    ZUVKeyframe() = default;

private:
    void makePairValue() const;

    mutable engine::Value _value;
    mutable bool _pairPending = false;
    std::array<float, 2> _pair{};
    engine::Ref* _object = nullptr;
    float _time = 0.f;
    int _easingType = 0;
    std::array<float, 4> _easingOpt{};
};

}  // namespace zuvream
