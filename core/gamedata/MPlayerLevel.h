#pragma once
// The player's best result in one level: stars, high score and whether the
// level is still locked. Held by MPlayerData's level map, one per stored level.
#include "engine/base/Ref.h"

class MPlayerLevel : public engine::Ref {
public:
    // Autoreleased; the caller retains it to keep it past the frame.
    static MPlayerLevel* create();
    virtual bool init();

    int getStars() const { return _stars; }
    void setStars(int stars) { _stars = stars; }
    // Not used by the profile.
    int getLevel() const { return _level; }
    void setLevel(int level) { _level = level; }
    int getHighScore() const { return _highScore; }
    void setHighScore(int score) { _highScore = score; }
    bool getIsLock() const { return _isLock; }
    void setIsLock(bool lock) { _isLock = lock; }

protected:
    MPlayerLevel() = default;

private:
    int _stars = 0;
    int _level = 0;
    int _highScore = 0;
    bool _isLock = false;
};
