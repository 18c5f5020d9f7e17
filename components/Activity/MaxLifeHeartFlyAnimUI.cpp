/*
 * Flies a heart and its particle trail from a given point to the heart in the top bar. The UI
 * file's timeline moves an unscaled guide node, and update() turns the guide's progress into a
 * world position on the real path each frame. show() must measure both paths before update() is
 * scheduled. The timeline's own call switches the top bar's life display, while the end of the
 * animation runs the close callback and removes the layer.
 */
#include "components/Activity/MaxLifeHeartFlyAnimUI.h"

#include <cmath>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "components/HomeUI/LifeValueNode.h"
#include "components/HomeUI/MTopbar.h"
#include "particles/KWTParticleSystemQuad.h"

MaxLifeHeartFlyAnimUI* MaxLifeHeartFlyAnimUI::popup(const engine::Vec2& start, const std::function<void()>& onClose) {
    auto* fly = dynamic_cast<MaxLifeHeartFlyAnimUI*>(
        readScreenWith(kFileName, {{"MaxLifeHeartFlyAnimUI", MaxLifeHeartFlyAnimUILoader::create()}}));
    if (!fly) {
        engine::log("MaxLifeHeartFlyAnimUI: %s could not be read", kFileName);
        return nullptr;
    }
    fly->show(start, onClose);
    return fly;
}

engine::Vec2 MaxLifeHeartFlyAnimUI::mapGuide(const engine::Vec2& p, const engine::Vec2& guideStart,
                                             const engine::Vec2& guideSpan, const engine::Vec2& start,
                                             const engine::Vec2& realSpan) {
    // Progress along each axis of the guide; an axis the guide does not move
    // on (span 0) would divide by zero: it follows the other axis's progress,
    // or stays put when neither moves.
    const bool hasX = guideSpan.x != 0.f;
    const bool hasY = guideSpan.y != 0.f;
    // Both spans are unsigned, so the direction comes from the guide alone, and the heart meets
    // the target only if the guide heads to the same side. With a guide span of (100, 200), a
    // guide now at (-50, 50) from its start gives -0.5 and 0.25; from (300, 400) with a real span
    // of (200, 600) that is (200, 550).
    float fx = hasX ? (p.x - guideStart.x) / guideSpan.x : 0.f;
    float fy = hasY ? (p.y - guideStart.y) / guideSpan.y : 0.f;
    // The borrowed progress is made positive, so the axis the guide leaves still moves towards
    // larger coordinates: -0.5 on y becomes 0.5 on x.
    if (!hasX && hasY) fx = std::fabs(fy);
    if (!hasY && hasX) fy = std::fabs(fx);
    return engine::Vec2(start.x + fx * realSpan.x, start.y + fy * realSpan.y);
}

void MaxLifeHeartFlyAnimUI::show(const engine::Vec2& start, const std::function<void()>& onClose) {
    setCloseCallback(onClose);
    _start = start;
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    engine::WeakRef<MaxLifeHeartFlyAnimUI> self(this);
    playAnim("heart_fly", [self] {
        MaxLifeHeartFlyAnimUI* fly = self.get();
        if (!fly) return;
        // The callback runs while the layer is still in the scene; removal comes last, as it may
        // drop the last reference to the layer.
        fly->runCloseCallback();
        fly->unscheduleUpdate();
        fly->removeFromParent();
    });
    engine::Node* guide = getCcbVarByName<engine::Node>("anchor_anim");
    engine::Node* guideEnd = getCcbVarByName<engine::Node>("anchor_anim_tarpos");
    // Where the guide stands now counts as progress 0.
    if (guide) _guideStart = guide->getPosition();
    if (guideEnd) _guideTarget = guideEnd->getPosition();
    _guideSpan = engine::Vec2(std::fabs(_guideTarget.x - _guideStart.x), std::fabs(_guideTarget.y - _guideStart.y));
    if (engine::Node* heart = getCcbVarByName<engine::Node>("heart_icon"))
        heart->setPosition(heart->getParent()->convertToNodeSpace(start));
    // Without a top bar or its heart the target stays at the start, the real span is 0 and the
    // heart does not travel.
    _target = start;
    if (MTopbar* bar = MTopbar::getInstance())
        if (LifeValueNode* lives = bar->getLifeValueNode())
            if (engine::Node* centre = lives->getHeartCenter()) _target = CoreFunc::getWorldPosition(centre);
    _realSpan = engine::Vec2(std::fabs(_target.x - start.x), std::fabs(_target.y - start.y));
    if (auto* trail = CoreFunc::createKWTParticle(kTrailFile)) {
        addChild(trail, -1);
        _trail = trail;
    }
    scheduleUpdate();
}

void MaxLifeHeartFlyAnimUI::update(float) {
    engine::Node* guide = getCcbVarByName<engine::Node>("anchor_anim");
    if (!guide) return;
    // A world position; the trail and the heart each convert it through their own parent, as the
    // two parents may differ.
    const engine::Vec2 w = mapGuide(guide->getPosition(), _guideStart, _guideSpan, _start, _realSpan);
    if (engine::Node* trail = _trail.get()) trail->setPosition(trail->getParent()->convertToNodeSpace(w));
    if (engine::Node* heart = getCcbVarByName<engine::Node>("heart_icon")) {
        heart->setPosition(heart->getParent()->convertToNodeSpace(w));
        heart->setRotation(guide->getRotation());
    }
}

zuvream::ControlHandler MaxLifeHeartFlyAnimUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                             const std::string& name) {
    if (target == this && name == "onClickContinue")
        return static_cast<zuvream::ControlHandler>(&MaxLifeHeartFlyAnimUI::onCloseClick);
    return MaxLifeTipsBase::onResolveZUVCCControlSelector(target, name);
}

// Lets the timeline call flyFinished() by name; other names go to the base class.
zuvream::CallFuncHandler MaxLifeHeartFlyAnimUI::onResolveZUVCCCallFuncSelector(engine::Ref* target,
                                                                               const std::string& name) {
    if (target == this && name == "fly_finished")
        return static_cast<zuvream::CallFuncHandler>(&MaxLifeHeartFlyAnimUI::flyFinished);
    return MaxLifeTipsBase::onResolveZUVCCCallFuncSelector(target, name);
}

// Runs at the timeline's call, apart from the end callback set in show(). With no top bar or life
// node there is nothing to switch.
void MaxLifeHeartFlyAnimUI::flyFinished(engine::Node*) {
    if (MTopbar* bar = MTopbar::getInstance())
        if (LifeValueNode* lives = bar->getLifeValueNode()) lives->switch2Max6LifeModel();
}
