/*
 * Reads a new reward popup from its UI file, puts it on the prompt layer and sets its panels from
 * a gold flag and a count. popup does the reading and hands over to open, which stores the values
 * before refreshUI draws from them. The continue button leads to close, which runs the caller's
 * callback first and then plays the out timeline.
 */
#include "components/Social/LeaderboardRewardUI.h"

#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "components/Shop/AddGoldUI.h"
#include "engine/2d/Label.h"

LeaderboardRewardUI* LeaderboardRewardUI::popup(bool isGold, int count,
                                                const std::function<void()>& callback) {
    auto* popup = dynamic_cast<LeaderboardRewardUI*>(
        readScreenWith(kFileName, {{"LeaderboardRewardUI", LeaderboardRewardUILoader::create()}}));
    if (!popup) {
        engine::log("LeaderboardRewardUI: %s could not be read; the reward (%s %d) is not shown", kFileName,
                    isGold ? "gold" : "bombs", count);
        return nullptr;
    }
    popup->open(isGold, count, callback);
    return popup;
}

void LeaderboardRewardUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
}

zuvream::ControlHandler LeaderboardRewardUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                           const std::string& name) {
    if (target == this && name == "onClickContinue")
        return static_cast<zuvream::ControlHandler>(&LeaderboardRewardUI::onClickContinue);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void LeaderboardRewardUI::open(bool isGold, int count, const std::function<void()>& callback) {
    ModalScreen::fitPanel(this, "controlNode");
    _isGold = isGold;
    _count = count;
    _closeCallback = callback;
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    refreshUI();
}

void LeaderboardRewardUI::refreshUI() {
    auto show = [this](const char* name, bool visible) {
        if (engine::Node* node = findMember(name)) node->setVisible(visible);
    };
    show("node_gold", _isGold);
    show("node_penguin", !_isGold);
    // An icon needs an exact match: 500 shows icon_gold_500 alone, while 300 shows none of the
    // three.
    show("icon_gold_1000", _count == 1000);
    show("icon_gold_500", _count == 500);
    show("icon_gold_250", _count == 250);
    if (auto* label = getCcbVarByName<engine::Label>("lbl_penguin_cnt"))
        label->setString("x" + std::to_string(_count));
}

void LeaderboardRewardUI::close() {
    // A second tap while the out timeline plays returns here, so it starts neither a second
    // timeline nor a second coin fly-in.
    if (_closing) return;
    _closing = true;
    std::function<void()> callback = std::move(_closeCallback);
    _closeCallback = nullptr;
    if (callback) callback();
    // Copied into the lambda, which runs at the timeline's end and so reads nothing from the popup
    // itself.
    const bool gold = _isGold;
    const int count = _count;
    playAnim(
        "out",
        [gold, count] {
            if (gold) AddGoldUI::show(count, AddGoldUI::windowCentre(), nullptr);
        },
        true);
}
