/*
 * Holds what the boosters have in common: finding the aimed cell, lighting highlights, judging
 * bubbles, and showing or removing the booster's own node. The look-ups go through the current
 * game scene and give null or do nothing when there is none, so boosters can call them while a
 * level is being torn down. add() shows the record's skeleton and then calls onShown, and leave()
 * ends the object's life on the tree.
 */
#include "components/SkillsModule/Skills.h"

#include <cmath>

#include "Sound.h"
#include "TQSceneMng.h"
#include "components/GamePower/GamePowerSelectHighlight.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/SkillsModule/SkillsRegistry.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "spine/QCoreSpine.h"

const ShootModule::Path* Skills::aimPath() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MShooterLayer* shooter = scene ? scene->getShootLayer() : nullptr;
    return shooter ? &shooter->getPathArray() : nullptr;
}

MGameLayer* Skills::gameLayer() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    return scene ? scene->getMGameLayer() : nullptr;
}

engine::Vec2 Skills::promptCell(const ShootModule::Path* path) {
    if (!path || path->empty()) return engine::Vec2(-1.f, -1.f);
    // The aim path is in screen points, so it is moved into the map's space first; strikeCell
    // skips that step because its path is already in board points.
    return MMap::screenLocation2Grid(MMap::sL2MapSL(path->back()));
}

engine::Vec2 Skills::strikeCell(const ShootModule::Path* path) {
    if (!path || path->empty()) return engine::Vec2(-1.f, -1.f);
    return MMap::location2Grid(path->back());
}

void Skills::clearHighlights() {
    MGameLayer* layer = gameLayer();
    if (!layer) return;
    if (GamePowerSelectHighlight* normal = layer->getSelectTagNormalLayer()) normal->highlightClean();
    if (GamePowerSelectHighlight* invalid = layer->getSelectTagInvalidLayer()) invalid->highlightClean();
}

void Skills::lightHighlights(const std::vector<engine::Vec2>& valid,
                             const std::vector<engine::Vec2>& invalid) {
    MGameLayer* layer = gameLayer();
    if (!layer) return;
    if (GamePowerSelectHighlight* normal = layer->getSelectTagNormalLayer()) normal->highlightSet(valid);
    if (GamePowerSelectHighlight* bad = layer->getSelectTagInvalidLayer()) bad->highlightSet(invalid);
}

float Skills::angleTowards(const engine::Vec2& start, const engine::Vec2& end) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    // Handled before the division below, which needs dx other than 0. Two equal points give 0, and
    // a point straight below gives 180.
    if (dx == 0.f) return dy >= 0.f ? 0.f : 180.f;
    if (dy == 0.f) return dx > 0.f ? 90.f : -90.f;
    const float a = std::fabs(std::atan(dy / dx)) * 57.29578f;
    // The angle to the horizontal is turned by quadrant into one from straight up: for 45 degrees,
    // up-right gives 45, up-left -45, down-left -135 and down-right 135.
    if (dx > 0.f && dy > 0.f) return 90.f - a;
    if (dx < 0.f && dy > 0.f) return a - 90.f;
    if (dx < 0.f) return -90.f - a;
    return a + 90.f;
}

engine::Vec2 Skills::snapStrikeEnd(ShootModule::Path& path, const engine::Vec2& cell) {
    // Only the last point moves; an empty path stays empty, and the cell is still returned.
    if (!path.empty()) path.back() = MMap::grid2Location(cell);
    return cell;
}

bool Skills::wouldPop(MBubble* bubble) {
    return bubble && bubble->isUsable() && bubble->getStrikeResistance() == StrikeResistance_None &&
           !bubble->hasAttachTrait(AttachTrait_Shields | AttachTrait_Freezes) && bubble->isSwitchValid();
}

void Skills::hideAllPrompts() {
    for (const auto& entry : MBubbleMng::getInstance()->getBubbleMap()) {
        MBubble* bubble = entry.second;
        if (bubble && bubble->isValid() && !bubble->isExplode()) bubble->setPromptVisible(false);
    }
}

QCoreSpine* Skills::showOnShooter(const char* skeletonFile, int z) {
    Sound::shared()->playSoundEffect("sfx_bubble_pop_03.mp3");
    QCoreSpine* skeleton = QCoreSpine::createSpine(skeletonFile, kAtlas);
    if (!skeleton) return nullptr;
    addChild(skeleton, z);
    skeleton->play("idle", true);
    return skeleton;
}

void Skills::add(const Done& done) {
    QCoreSpine* shown = _record ? showOnShooter(_record->skeletonFile, _record->shooterZ) : nullptr;
    _skeleton = shown;
    // Called even when no skeleton was made, so an override has to accept null. It runs before
    // done, so the caller finds the object set up.
    onShown(shown);
    if (done) done();
}

QCoreSpine* Skills::skeleton() const {
    return _skeleton.get();
}

void Skills::leave(const Done& done) {
    if (done) done();
    // Leaving the parent can destroy the object, since the tree owns it, so done goes first and
    // nothing may use the object after this line.
    removeFromParent();
}

bool Skills::isDestroyable(MBubble* bubble) {
    // The bubble must not be null here, unlike in wouldPop. This test is also wider: covers and
    // strike resistance other than iron do not stop it.
    if (bubble->getStrikeResistance() == StrikeResistance_Iron) return false;
    return bubble->isSwitchValid();
}
