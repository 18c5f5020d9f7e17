/*
 * Keeps a touch's start, previous and current points; moveTo leaves the start point alone.
 */
#include "engine/events/Touch.h"

namespace engine {

void Touch::setTouchInfo(int id, const Vec2& point) {
    _id = id;
    _point = point;
    _previousPoint = point;
    _startPoint = point;
}

void Touch::moveTo(const Vec2& point) {
    _previousPoint = _point;
    _point = point;
}

}  // namespace engine
