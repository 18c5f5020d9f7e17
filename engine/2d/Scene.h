#pragma once
// The root of a node tree that the director runs. Sized to the window, with
// its anchor in the middle and ignored for positioning.
#include "engine/2d/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    static Scene* createWithSize(const Size& size);
    bool init() override;
    bool initWithSize(const Size& size);

protected:
    Scene();
};

}  // namespace engine
