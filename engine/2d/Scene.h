#pragma once
// The root of a node tree that the director runs. Sized to the window, with
// its anchor in the middle and ignored for positioning.
#include "engine/2d/Node.h"

namespace engine {

class Camera;

class Scene : public Node {
public:
    static Scene* create();
    static Scene* createWithSize(const Size& size);
    bool init() override;
    bool initWithSize(const Size& size);
    ~Scene() override;
    // The camera the scene is seen through (made on first ask); orthographic
    // until set otherwise.
    Camera* getDefaultCamera();
    // The camera when one was made; none otherwise (the scene is seen orthographically).
    const Camera* findDefaultCamera() const { return _defaultCamera; }

protected:
    Scene();

private:
    Camera* _defaultCamera = nullptr;  // retained
};

}  // namespace engine
