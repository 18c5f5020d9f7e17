#pragma once
// The top bar of the home screen: a screen read from its UI file. The one in
// the running scene answers getInstance; its lives counter and coin bar are
// where the effect player's hearts and coins land.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "engine/base/WeakRef.h"

class LifeValueNode;
class GoldCoinBarUI;

class MTopbar : public QCoreLayer {
public:
    // The top bar last made; none once it is gone.
    static MTopbar* getInstance();
    static void resetForTest();
    bool init() override;

    LifeValueNode* getLifeValueNode() const;
    GoldCoinBarUI* getGoldCoinBar() const;
    void setLifeValueNode(LifeValueNode* node);
    void setGoldCoinBar(GoldCoinBarUI* bar);

private:
    engine::WeakRef<engine::Node> _lifeValueNode;
    engine::WeakRef<engine::Node> _goldCoinBar;
};

QCORE_SCREEN_LOADER(MTopbarLoader, MTopbar);
