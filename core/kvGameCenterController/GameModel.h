#pragma once
// The record of one level attempt: score, stars, the new best stars, and the
// items used during the attempt. Owned by GameModelController.
#include <map>

#include "engine/base/Ref.h"

class GameModel : public engine::Ref {
public:
    // Autoreleased; the controller retains it.
    static GameModel* create();
    virtual bool init();

    int getScore() const { return _score; }
    void addScore(int points) { _score += points; }
    int getStars() const { return _stars; }
    void setStars(int stars) { _stars = stars; }
    // The new best stars when this attempt raised the level's saved stars; -1 otherwise.
    int getStarRd() const { return _starRd; }
    void setStarRd(int stars) { _starRd = stars; }
    // Adds count to the item's entry (an entry starts at 0).
    void setPropUseDetail(int item, int count) { _propUseDetail[item] += count; }
    std::map<int, int> getPropUseDetail() const { return _propUseDetail; }

protected:
    GameModel() = default;

private:
    int _score = -1;
    int _stars = -1;
    int _starRd = -1;
    std::map<int, int> _propUseDetail;
};
