#pragma once
// Small helpers of the ad screens.
#include <cstdint>

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace ad {

class AdCommonUtils {
public:
    // The engine's wall clock in milliseconds.
    static int64_t millisecondNow();
    // The touch inside the node's box, from (0, 0) to its bounding box's size, in the node's space.
    static bool isTouchInNode(engine::Touch* touch, engine::Node* node);
};

}  // namespace ad
