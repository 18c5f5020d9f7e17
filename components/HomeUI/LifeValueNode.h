#pragma once
// The lives counter: a screen read from its UI file. The flying hearts of the
// effect player land on its current heart icon and update it as they arrive.
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class LifeValueNode : public QCoreLayer {
public:
    // The current heart icon (the member "heart"; the counter itself without one).
    engine::Node* getCurNut();
    // The pop label shows "+n".
    void setPopNumber(int n);
    const std::string& getPopText() const { return _popText; }
    // Shows the icons of the seven-lives maximum, running unlimited lives and full lives.
    void setShown(bool sevenLives, bool unlimited, bool full);
    bool isUnlimitedShown() const { return _unlimited; }
    bool isFullShown() const { return _full; }
    // The lives label shows the profile's lives.
    void refresh();
    // The heart's centre node (the member "heart_center", else the current heart icon).
    engine::Node* getHeartCenter() {
        if (engine::Node* centre = findMember("heart_center")) return centre;
        return getCurNut();
    }
    // The counter's six-life layout; least form until the counter is built: kept.
    void switch2Max6LifeModel() { _max6Layout = true; }
    bool isMax6LifeLayout() const { return _max6Layout; }
    const std::string& getLivesText() const { return _livesText; }

private:
    std::string _popText;
    std::string _livesText;
    bool _sevenLives = false;
    bool _unlimited = false;
    bool _full = false;
    bool _max6Layout = false;
};

QCORE_SCREEN_LOADER(LifeValueNodeLoader, LifeValueNode);
