/*
 * Drives the character's animations and keeps it idling. A starting animation comes from
 * setContent or playCcbAnim; when one ends, playCallBack or completedAnimationSequenceNamed picks
 * what follows, mostly through randomWaitState. _currentAnim is the shared state: playShootEnd
 * reads it to tell a shot still playing from one that has finished.
 */
#include "components/Shooter/CosPlayRole.h"

#include <cstdio>

#include "CoreFunc.h"
#include "Sound.h"
#include "core/kvGameCenterController/GameModelController.h"

CosPlayRole* CosPlayRole::loadFromCCBI(int n, int content) {
    char name[32];
    // The longest int takes 11 characters, so the name needs at most 24 bytes with its end mark
    // and fits.
    std::snprintf(name, sizeof(name), "CosPlayRole_%d", n);
    auto* role = dynamic_cast<CosPlayRole*>(readScreenWith(name, {{name, CosPlayRoleLoader::create()}}));
    if (role) role->setContent(content, n);
    return role;
}

void CosPlayRole::setContent(int content, int) {
    static const char* const kAnims[] = {"static", "showAnimation", "normal", "win", "gameOver"};
    if (content >= 0 && content <= 4) {
        _currentAnim = kAnims[content];
        playAnim(_currentAnim);
    } else if (content == 5) {
        playAnim("buy");
        // Set after playAnim so the remembered name is "gameOver" although "buy" is what plays.
        _currentAnim = "gameOver";
    }
}

void CosPlayRole::playCcbAnim(const std::string& name) {
    _currentAnim = name;
    playAnim(name, [this, name] { playCallBack(name); });
}

void CosPlayRole::playCallBack(const std::string& name) {
    if (name == "shoot") {
        _currentAnim = "shootAnim";
    } else {
        randomWaitState();
    }
}

void CosPlayRole::randomWaitState() {
    int weights[] = {20, 20};
    // Equal weights give both idles the same share; index 1 picks "normal1", index 0 "normal".
    // Going through playCcbAnim sets the end callback that leads back here, which keeps the idle
    // going.
    playCcbAnim(CoreFunc::getRandomIndexForRatioArray(weights, 2) == 1 ? "normal1" : "normal");
}

void CosPlayRole::completedAnimationSequenceNamed(const std::string& name) {
    QCoreLayer::completedAnimationSequenceNamed(name);
    if (name == "normal" || name == "shootEnd") {
        randomWaitState();
    } else if (name == "shoot") {
        _currentAnim = "shootAnim";
    }
}

void CosPlayRole::playShootEnd() {
    if (_currentAnim == "shootAnim") {
        playAnim("shootEnd");
    } else if (_currentAnim == "shoot" || _currentAnim == "shoot copy") {
        const int steps = GameModelController::getInstance()->getStepNum();
        // With the shot still playing, 1 to 10 steps left gives "nervous"; 0 or 11 gives "normal".
        // _currentAnim stays as it was.
        playAnim(steps >= 1 && steps <= 10 ? "nervous" : "normal");
    }
}

void CosPlayRole::playCcbAnimWinFinish() {
    Sound::shared()->playSoundEffect("girl_7.mp3");
}

void CosPlayRole::playSoundEffectDelay() {
    Sound::shared()->playSoundEffect("girl_4.mp3");
}
