/*
 * Builds autoreleased holders of one grid point; a caller that keeps one past the current frame
 * must retain it.
 */
#include "core/board/BubbleNode.h"

BubbleNode* BubbleNode::create(int x, int y) {
    auto* node = new BubbleNode();
    node->init(x, y);
    node->autorelease();
    return node;
}

BubbleNode* BubbleNode::create(const engine::Vec2& grid) {
    return create(static_cast<int>(grid.x), static_cast<int>(grid.y));
}

bool BubbleNode::init(int x_, int y_) {
    x = x_;
    y = y_;
    return true;
}
