/*
 * Creates cameras and switches their projection to perspective once the four values pass a check.
 * The check comes before the first write, so a refused call never leaves a half-changed
 * projection.
 */
#include "engine/2d/Camera.h"

#include "engine/base/Log.h"

namespace engine {

Camera* Camera::create() {
    auto* camera = new Camera();
    if (camera->init()) {
        camera->autorelease();
        return camera;
    }
    // Not yet autoreleased, so it is deleted directly.
    delete camera;
    return nullptr;
}

bool Camera::initPerspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    // Written as negated comparisons so that not-a-number, which fails every comparison, is
    // refused too.
    if (!(fieldOfView > 0.f && fieldOfView < 180.f) || !(aspect > 0.f) || !(nearPlane > 0.f) ||
        !(farPlane > nearPlane)) {
        log("Camera: perspective refused (fov %g, aspect %g, near %g, far %g)", fieldOfView, aspect,
            nearPlane, farPlane);
        return false;
    }
    _projection.perspective = true;
    _projection.fieldOfView = fieldOfView;
    _projection.aspect = aspect;
    _projection.nearPlane = nearPlane;
    _projection.farPlane = farPlane;
    return true;
}

}  // namespace engine
