#pragma once
// The lucky-life popup of the top bar's lives button: the first OK draws 1 to 5
// lives by fixed weights and shows them on its luck cell, the player's OK grants
// them and closes the popup. Read from "GamePowerInLuckLayer"; owned by the
// scene it is added to, it leaves when its "out" has played.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GamePowerLifeLuckLayer : public QCoreLayer {
public:
    static constexpr const char* kFileName = "GamePowerInLuckLayer";
    // Weights of drawing 1, 2, 3, 4 and 5 lives.
    static constexpr int kLifeWeights[] = {3, 2, 1, 1, 1};
    static constexpr float kOkEnableDelay = 1.2333f;
    static constexpr float kRemoveDelay = 0.5333f;

    // A fresh popup, not drawn yet; none (logged) when its file does not read.
    static GamePowerLifeLuckLayer* Layer();

    // First call: the draw; the next once OK is enabled again (kOkEnableDelay
    // later): the grant and the close; other calls do nothing.
    void onOkClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onAdDeclareClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    // 0 until the draw.
    int getDrawnLives() const { return _lives; }
    int getPowerType() const { return _powerType; }

    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;

private:
    void setOkEnabled(bool enabled);

    int _powerType = 0;
    int _lives = 0;
    bool _drawn = false;
    bool _granted = false;
    bool _okEnabled = true;
};

QCORE_SCREEN_LOADER(GamePowerLifeLuckLayerLoader, GamePowerLifeLuckLayer);
