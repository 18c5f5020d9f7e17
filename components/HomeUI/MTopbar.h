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

    // Binds the coin bar "gold_coin_bar" of the UI file.
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;

    LifeValueNode* getLifeValueNode() const;
    GoldCoinBarUI* getGoldCoinBar() const;
    // The coin counter, through the coin bar (least form until the top bar is
    // built): counts up as coins land, shows a number, where coins aim.
    void addGold(int n);
    void setGolds(int n);
    engine::Vec2 getGoldWorldPos() const;
    void setLifeValueNode(LifeValueNode* node);
    void setGoldCoinBar(GoldCoinBarUI* bar);

private:
    engine::WeakRef<engine::Node> _lifeValueNode;
    engine::WeakRef<engine::Node> _goldCoinBar;
};

QCORE_SCREEN_LOADER(MTopbarLoader, MTopbar);
