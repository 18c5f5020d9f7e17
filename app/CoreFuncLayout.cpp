// CoreFunc: screen layout, node placement and touch tests.
#include <cmath>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "engine/2d/Layer.h"
#include "engine/2d/Node.h"
#include "engine/base/Director.h"
#include "engine/events/Touch.h"

// ---- screen layout --------------------------------------------------------------------

namespace {
// The two sizes form the design screen that the scaling below is measured against. Their ratio,
// 1136 / 640 = 1.775, separates taller screens from the rest.
constexpr float kDesignWidth = 640.f;
constexpr float kDesignHeight = 1136.f;
}  // namespace

void CoreFunc::smartScaleHeight(engine::Node* node) {
    if (!node) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Squat screens alone are scaled: 768x1024 has a ratio of 1.33 and goes on, 640x1136 returns
    // here. The width test comes first so that an unset size is never divided by.
    if (visible.width <= 0 || visible.height / visible.width >= 1.5f) return;
    const float s = visible.height / kDesignHeight;
    node->setScale(s);
    const engine::Size size = node->getContentSize();
    // Dividing the height by the scale keeps the drawn height as it was while the width shrinks:
    // at 1024 high, s is 0.901, so a 1024-high node gets 1136 and still draws 1024. A second call
    // on the same node would divide again.
    node->setContentSize(engine::Size(size.width, size.height / s));
}

void CoreFunc::smartScaleHeightNoContentSize(engine::Node* node) {
    if (!node) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (visible.width <= 0 || visible.height / visible.width >= 1.5f) return;
    // The shortfall is taken off the scale the node already has: at 1024 high, 0.099 is
    // subtracted, so 1.0 becomes 0.901. Repeated calls keep shrinking the node.
    node->setScale(node->getScale() - (1.f - visible.height / kDesignHeight));
}

void CoreFunc::adaptBackGroudByWinSize(engine::Node* node) {
    if (!node) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Screens taller than the design are enlarged to cover the height: 640x1386 gives 1.22. At or
    // below 1.775 the node's scale is left alone.
    if (visible.width > 0 && visible.height / visible.width > kDesignHeight / kDesignWidth) {
        node->setScale(visible.height / kDesignHeight);
    }
}

engine::Size CoreFunc::getScaleContentSize() {
    const float h = engine::Director::getInstance()->getVisibleSize().height;
    // The width follows from the height at the design ratio, whatever the real width is: a height
    // of 1024 gives about 577.
    return engine::Size(h * kDesignWidth / kDesignHeight, h);
}

bool CoreFunc::isNeedLayout() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return win.width > 0 && win.height / win.width > 1.775f;
}

float CoreFunc::getLayout() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // A 640x1386 window yields 250, the height beyond the design; a window of exactly the design
    // ratio yields 0.
    if (win.width > 0 && win.height / win.width > kDesignHeight / kDesignWidth)
        return win.height - kDesignHeight;
    return 0.f;
}

// ---- nodes and touches ----------------------------------------------------------------

void CoreFunc::toOtherLayer(engine::Node* node, engine::Node* target, int z) {
    if (!node || !target) return;
    engine::Node* parent = node->getParent();
    if (!parent) {
        target->addChild(node, z);
        return;
    }
    // A position is stored in the parent's space, so it must be converted while the node still has
    // that parent.
    const engine::Vec2 world = parent->convertToWorldSpace(node->getPosition());
    const engine::Vec2 local = target->convertToNodeSpace(world);
    // Removal drops the old parent's reference, which may be the last one; this one keeps the node
    // alive until the target holds it.
    node->retain();
    node->removeFromParentAndCleanup(false);
    target->addChild(node, z);
    node->setPosition(local);
    node->release();
}

engine::Vec2 CoreFunc::getWorldPosition(engine::Node* node) {
    if (!node) return engine::Vec2();
    engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

engine::Vec2 CoreFunc::convertToSmartScaleWolrdSpace(const engine::Vec2& point) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    // Without a game scene the answer is a default point, which callers cannot tell from a real
    // conversion to the same place.
    return scene ? scene->getGameWrapperLayer()->convertToWorldSpace(point) : engine::Vec2();
}

engine::Vec2 CoreFunc::convertToSmartScaleSpace(const engine::Vec2& point) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    return scene ? scene->getGameWrapperLayer()->convertToNodeSpace(point) : engine::Vec2();
}

void CoreFunc::setSafeAnchor(engine::Node* node, float ax, float ay) {
    if (!node) return;
    const engine::Vec2 old = node->getAnchorPoint();
    const engine::Size size = node->getContentSize();
    node->setAnchorPoint(engine::Vec2(ax, ay));
    // Moving the anchor alone would shift the picture, so the position moves by the same scaled
    // distance: width 100, scale 1 and anchor x from 0 to 0.5 add 50 to x.
    node->setPosition(node->getPositionX() + (ax - old.x) * size.width * node->getScaleX(),
                      node->getPositionY() + (ay - old.y) * size.height * node->getScaleY());
}

bool CoreFunc::isTouch(engine::Touch* touch, engine::Node* node) {
    return isTouch(touch, node, engine::Size());
}

bool CoreFunc::isTouch(engine::Touch* touch, engine::Node* node, const engine::Size& extra) {
    if (!touch || !node) return false;
    const engine::Vec2 p = node->convertToNodeSpace(touch->getLocation());
    const engine::Size size = node->getContentSize();
    // The extra size is a total, split over both sides: a 100x50 node with extra 20x10 is tested
    // from (-10, -5) with size 120x60. The units are the node's own, before its scale.
    const engine::Rect area(-extra.width / 2, -extra.height / 2, size.width + extra.width,
                            size.height + extra.height);
    return area.containsPoint(p);
}

bool CoreFunc::isMove(const engine::Vec2& a, const engine::Vec2& b) {
    // Each axis is tested alone and must exceed 50: an offset of (40, 40) is no move, nor is
    // exactly 50.
    return std::fabs(a.x - b.x) > 50.f || std::fabs(a.y - b.y) > 50.f;
}
