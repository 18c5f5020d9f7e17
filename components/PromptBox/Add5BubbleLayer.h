#pragma once
// The offer of more shots to a level that has run out of them: a rewarded
// video for 10 shots, or 8 shots for coins at 25 a time the level ran out;
// closing it fails the level. Opened through PromptBoxController only (no
// level flow opens it). The price is fixed when the offer opens: the label
// and the charge are the same number.
#include <string>

#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "engine/2d/Label.h"

class Add5BubbleLayer : public QCoreLayer {
public:
    static constexpr const char* kFileName = "Add5BubbleLayer";
    static constexpr int kPricePerFail = 25;
    static constexpr int kVideoShots = 10;
    static constexpr int kCoinShots = 8;
    static constexpr int kNotEnoughCoinsZOrder = 10003;

    // Reads "Add5BubbleLayer.zuvream" and fills it; none (logged) when it does not read.
    static Add5BubbleLayer* Layer(bool flag);
    static int calCostGoldCoinsByFailedTimes(int failedTimes) { return failedTimes * kPricePerFail; }

    void setContent();
    void onClickWatvhVideo(engine::Ref* sender, engine::Control::EventType event);
    void onClickCostByGoldCoins(engine::Ref* sender, engine::Control::EventType event);
    // Refuses the offer: "out" (or "out_1"), then the level fails. Once.
    void playCloseAnim(bool flag);
    void onCloseClick(engine::Ref* sender, engine::Control::EventType event);

    // The price shown and charged, fixed at setContent.
    int getPrice() const { return _price; }
    const std::string& getOpenAnimName() const { return _openAnimName; }
    bool isVideoReady() const { return _videoReady; }
    bool isClosing() const { return _closing; }
    QCoreBtnScale* getVideoButton() const { return _videoButton.get(); }
    QCoreBtnScale* getCoinButton() const { return _coinButton.get(); }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const std::string& name) override;
    void onExit() override;

private:
    // "out" after "in", "out_1" after "in_1".
    std::string closeAnimName() const;

    engine::WeakRef<engine::Label> _descLabel;
    engine::WeakRef<engine::Label> _numLabel;
    engine::WeakRef<QCoreBtnScale> _videoButton;
    engine::WeakRef<QCoreBtnScale> _coinButton;
    bool _closing = false;
    engine::WeakRef<engine::Node> _controlNode;
    engine::WeakRef<engine::Node> _coinBarAnchor;
    std::string _openAnimName;
    bool _videoReady = false;
    int _price = 0;
};

QCORE_SCREEN_LOADER(Add5BubbleLayerLoader, Add5BubbleLayer);
