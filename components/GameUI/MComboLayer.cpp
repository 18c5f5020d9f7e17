/*
 * Turns the number of bubbles a shot removed into effects on the screen. There are two entries:
 * comboLogic compares the sum with two bars that rise as effects are played, and shootFeedBack
 * looks it up in a fixed table. Both end in playEffect, which adds the particles and the banner
 * and makes the shooting role cheer. Only comboLogic moves the bars.
 */
#include "components/GameUI/MComboLayer.h"

#include <string>

#include "CoreFunc.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/QCoreLayer.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "engine/base/Director.h"
#include "engine/base/WeakRef.h"
#include "particles/KWTParticleSystemQuad.h"

float MComboLayer::comboLogic(int dropped, int eliminated, float delay) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
    // The booster bar is told before the status test, so it hears of a shot even when the game is
    // already over.
    if (SkillsBarUI* bar = layer ? layer->getSkillsBar() : nullptr) bar->onComboEvent(dropped, eliminated);
    if (GameCenterController::getInstance()->getGameStatus() == GameStatus_Over) return 0.f;
    engine::WeakRef<MComboLayer> self(this);
    // The bars are read when the delay has passed, not at the call, so a shot whose turn comes
    // later meets bars already raised by an earlier one.
    CoreFunc::delayNodeFunction(
        [self, dropped, eliminated, delay] {
            MComboLayer* combo = self.get();
            if (!combo) return;
            const float removed = static_cast<float>(dropped + eliminated);
            const int low = static_cast<int>(combo->_level2Offset + 20.f);
            const int high = static_cast<int>(combo->_level3Offset + 35.f);
            // The higher bar is tested first, since a sum that reaches it also reaches the lower
            // one. With fresh bars of 20 and 35, a shot of 12 dropped and 10 eliminated gives 22:
            // level 2 plays and its bar becomes 23. A shot of 36 plays level 3 and lifts that bar
            // to 38.
            if (removed >= static_cast<float>(high)) {
                combo->_level3Offset += 3.f;
                combo->playComboEffectLevel3(delay);
            } else if (removed >= static_cast<float>(low)) {
                // Keeps the level-2 bar at least 3 below the level-3 bar. While the latter stays
                // at 35, the former climbs 20, 23, 26, 29, 32 and stops there, because 35 is not
                // greater than 32 + 3.
                if (high > low + 3) combo->_level2Offset += 3.f;
                combo->playComboEffectLevel2(delay);
            }
        },
        this, delay);
    return delay;
}

void MComboLayer::playEffect(int level, bool ribbons) {
    _lastEffectLevel = level;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (ribbons) {
        const struct {
            const char* file;
            engine::Vec2 at;
        } sides[] = {{"particle_caidai_l.json", engine::Vec2(0.f, win.height / 2.f)},
                     {"particle_caidai_r.json", engine::Vec2(win.width, win.height / 2.f)}};
        for (const auto& side : sides) {
            if (KWTParticleSystemQuad* ribbon = CoreFunc::createKWTParticle(side.file)) {
                ribbon->setAutoRemoveOnFinish(true);
                ribbon->setPosition(side.at);
                addChild(ribbon);
            }
        }
    } else if (KWTParticleSystemQuad* confetti = CoreFunc::createKWTParticle("particle_caicai.json")) {
        confetti->setPositionX(win.width / 2.f);
        addChild(confetti);
    }
    // The level is part of the file name, so level 2 reads "ef_fenwei_2", and the role below plays
    // "fenwei2".
    if (QCoreLayer* banner = QCoreLayer::Layer("ef_fenwei_" + std::to_string(level))) {
        addChild(banner);
        banner->playAnim("fly", nullptr, true);
    }
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (MEFXShootingRole* role = scene ? scene->getMEFXShootingRole() : nullptr)
        role->playCosPlayRoleAnim("fenwei" + std::to_string(level));
}

// The three level functions start their effect at once; delay is not waited for here but only
// handed back.
float MComboLayer::playComboEffectLevel1(float delay) {
    playEffect(1, false);
    return delay;
}

float MComboLayer::playComboEffectLevel2(float delay) {
    playEffect(2, true);
    return delay;
}

float MComboLayer::playComboEffectLevel3(float delay) {
    playEffect(3, true);
    return delay;
}

float MComboLayer::shootFeedBack(int dropped, int eliminated, float delay) {
    const int removed = dropped + eliminated;
    if (removed < 10) return 0.f;
    // The rows run from the highest bound down and the first match ends the search, so the order
    // matters. A shot of 33 fails 40 and matches 30: timeline "4", the amazing sound and the
    // level-2 effect. The last bound equals the early exit's 10, so a sum that gets this far finds
    // a row.
    const struct {
        int from;
        const char* timeline;
        const char* sound;
        int effect;
    } rows[] = {{40, "5", "sg_fd_fantastic.mp3", 3},
                {30, "4", "sg_fd_amazing.mp3", 2},
                {20, "3", "sg_fd_awesome.mp3", 0},
                {15, "2", "sg_fd_lovely.mp3", 0},
                {10, "1", "sg_fd_nice.mp3", 0}};
    for (const auto& row : rows) {
        if (removed < row.from) continue;
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (QCoreLayer* banner = running ? QCoreLayer::Layer("tips_shootFeedback") : nullptr) {
            running->addChild(banner, 10002);
            banner->playAnim(row.timeline, nullptr, true);
        }
        if (row.effect == 2) playComboEffectLevel2(delay);
        if (row.effect == 3) playComboEffectLevel3(delay);
        Sound::shared()->playSoundEffect(row.sound);
        break;
    }
    return 0.f;
}
