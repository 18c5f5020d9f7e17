/*
 * Builds the stone bubble and plays the same effect for both ways it leaves the board, at its
 * board position for a pop and its screen position for a fall.
 */
#include "components/Bubbles/MStoneBubble.h"

#include <new>

#include "extesions/AnimationController.h"

MStoneBubble* MStoneBubble::create() {
    auto* b = new (std::nothrow) MStoneBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

void MStoneBubble::explodeEffect() {
    AnimationController::getInstance()->playBubbleAnimation("NormalEffect105", "105", getPosition(), false);
}

void MStoneBubble::dropExplodeEffect() {
    AnimationController::getInstance()->playScreenAnimation("NormalEffect105", "105", getScreenPosition(),
                                                            false);
}
