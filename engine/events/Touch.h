#pragma once
// One finger on the screen. Locations are in design points, y up, origin at the
// bottom-left, the same space as a scene's root node.
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Touch : public Ref {
public:
    Touch() = default;

    int getID() const { return _id; }
    Vec2 getLocation() const { return _point; }
    Vec2 getPreviousLocation() const { return _previousPoint; }
    Vec2 getStartLocation() const { return _startPoint; }
    // Movement since the previous location.
    Vec2 getDelta() const { return _point - _previousPoint; }

    // Starts the touch at point: all three locations become point.
    void setTouchInfo(int id, const Vec2& point);
    // Moves the touch: the current location becomes the previous one.
    void moveTo(const Vec2& point);

private:
    int _id = 0;
    Vec2 _point;
    Vec2 _previousPoint;
    Vec2 _startPoint;
};

}  // namespace engine
