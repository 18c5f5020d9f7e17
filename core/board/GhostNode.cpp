#include "core/board/GhostNode.h"

#include "core/kvGameCenterController/GameCenterController.h"

float GhostNode::ghostWalk(float t) {
    GameCenterController::getInstance()->checkGameOver(t);
    return t;
}
