/*
 * Builds the plain scene and places nodes against the director's window size. The anchor is set
 * before the position, so the position means the middle of an edge or the node's centre.
 */
#include "MNorUIScene.h"

#include <new>

#include "engine/base/Director.h"

namespace {
// NaN fails both comparisons, so it is refused like a value outside the range.
bool inUnit(float f) {
    return f >= 0.f && f <= 1.f;
}
engine::Size window() {
    return engine::Director::getInstance()->getWinSize();
}
}  // namespace

MNorUIScene* MNorUIScene::create() {
    auto* scene = new (std::nothrow) MNorUIScene();
    return scene ? engine::finishCreate(scene, scene->init()) : nullptr;
}

void MNorUIScene::addChildToCenter(engine::Node* node, int z, float fx, float fy) {
    if (!node || node->getParent() || !inUnit(fx) || !inUnit(fy)) return;
    // Added before centring, because adjustCenterNodePosition ignores a node without a parent.
    addChild(node, z);
    adjustCenterNodePosition(node, fx, fy);
}

void MNorUIScene::adjustTopNodePosition(engine::Node* node, float offset) {
    if (!node || !node->getParent()) return;
    node->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    node->setIgnoreAnchorPointForPosition(false);
    // In a window 600 high, an offset of 20 puts the top edge at y 580; x stays as it was.
    node->setPositionY(window().height - offset);
}

void MNorUIScene::adjustBottomNodePosition(engine::Node* node, float offset) {
    if (!node || !node->getParent()) return;
    node->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    node->setIgnoreAnchorPointForPosition(false);
    node->setPositionY(offset);
}

void MNorUIScene::adjustCenterNodePosition(engine::Node* node, float fx, float fy) {
    if (!node || !node->getParent() || !inUnit(fx) || !inUnit(fy)) return;
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    node->setIgnoreAnchorPointForPosition(false);
    node->setPosition(fx * window().width, fy * window().height);
}
