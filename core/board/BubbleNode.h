#pragma once
// A reference-counted holder of one grid point, for engine arrays.
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

class BubbleNode : public engine::Ref {
public:
    static BubbleNode* create(int x, int y);
    // Both coordinates truncated to int.
    static BubbleNode* create(const engine::Vec2& grid);

    bool init(int x, int y);
    engine::Vec2 getPoint() const { return engine::Vec2(static_cast<float>(x), static_cast<float>(y)); }

    int x = 0;
    int y = 0;
};
