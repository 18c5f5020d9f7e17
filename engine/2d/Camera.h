#pragma once
// The camera a scene is seen through: orthographic until a perspective is set.
// The scene owns its default camera; the director hands its projection to the
// renderer each frame.
#include "engine/2d/Node.h"
#include "engine/renderer/RenderTypes.h"

namespace engine {

class Camera : public Node {
public:
    static Camera* create();

    // fieldOfView in degrees; aspect is width / height. Refused (kept as it was)
    // when a value cannot make a projection: fov outside (0, 180), aspect <= 0,
    // near <= 0 or far <= near.
    bool initPerspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
    const CameraProjection& getProjection() const { return _projection; }

protected:
    Camera() = default;

private:
    CameraProjection _projection;
};

}  // namespace engine
