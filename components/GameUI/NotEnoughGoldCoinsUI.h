#pragma once
// The notice that the coins held do not cover a price: a modal screen read
// from "task_jinbitishi" with the title text 13; its close button plays "out"
// and removes it. The in-level offer of five bubbles adds it to the game scene.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class NotEnoughGoldCoinsUI : public QCoreLayer {
public:
    static constexpr const char* kFileName = "task_jinbitishi";
    static constexpr int kTitleText = 13;

    // The notice, not yet added to any parent; none when the file cannot be read.
    static NotEnoughGoldCoinsUI* loadFromCCBI();
    bool isClosing() const { return _closing; }

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onCloseUI(engine::Ref* sender, engine::Control::EventType event);

private:
    bool _closing = false;
};

QCORE_SCREEN_LOADER(NotEnoughGoldCoinsUILoader, NotEnoughGoldCoinsUI);
