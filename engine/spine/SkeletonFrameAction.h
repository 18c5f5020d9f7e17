#pragma once
// One frame of a skeleton animation as UI-file timelines give it, and the
// instant action that shows it on a skeleton node.
#include <string>

#include "engine/actions/ActionInstant.h"

namespace engine::spine {

struct SkeletonFrame {
    std::string animation;
    float progress = 0;
    bool loop = false;
};

// On a skeleton node: clears the tracks, returns to the set-up pose, sets the
// frame's animation on track 0 with its loop flag and makes sure the node
// updates every frame. For the name "Null" or an empty name: empty
// animations without mixing, and the node advanced by 0 seconds.
class SkeletonFrameAction : public ActionInstant {
public:
    static SkeletonFrameAction* create(const SkeletonFrame& frame);
    SkeletonFrameAction* clone() const override;
    SkeletonFrameAction* reverse() const override;
    void update(float time) override;

    const SkeletonFrame& getFrame() const { return _frame; }

protected:
    SkeletonFrameAction() = default;

private:
    SkeletonFrame _frame;
};

}  // namespace engine::spine
