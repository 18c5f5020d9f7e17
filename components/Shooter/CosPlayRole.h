#pragma once
// The character animation of the exit warning, read from "CosPlayRole_<n>":
// plays the animation its content names and then idles between "normal" and
// "normal1" at random; remembers the name of its current animation.
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class CosPlayRole : public QCoreLayer {
public:
    // None when "CosPlayRole_<n>" cannot be read.
    static CosPlayRole* loadFromCCBI(int n, int content);

    // 0 "static", 1 "showAnimation", 2 "normal", 3 "win", 4 "gameOver", 5 plays
    // "buy" but remembers "gameOver"; other values do nothing.
    void setContent(int content, int n);
    // Remembers the name and plays it, playCallBack(name) at its end.
    void playCcbAnim(const std::string& name);
    void playCallBack(const std::string& name);
    void randomWaitState();
    void playShootEnd();
    void playCcbAnimWin() { playAnim("win"); }
    void playCcbAnimWinFinish();
    void playSoundEffectDelay();
    void completedAnimationSequenceNamed(const std::string& name) override;
    const std::string& getCurrentAnim() const { return _currentAnim; }

private:
    std::string _currentAnim;
};

QCORE_SCREEN_LOADER(CosPlayRoleLoader, CosPlayRole);
