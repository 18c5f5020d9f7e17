/*
 * Builds the explanation popup, puts it on the prompt layer at once and plays its entry. A tap on
 * its close control runs the caller's callback and then the exit animation.
 */
#include "components/HomeUI/ChampionsTips.h"

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "components/HomeUI/ChampionsUI.h"

ChampionsTips* ChampionsTips::popup(std::function<void()> done) {
    // The frames go into the cache first, because reading the screen may already ask for them.
    ChampionsUI::loadPlist();
    auto* tips =
        dynamic_cast<ChampionsTips*>(readScreenWith(kFileName, {{"ChampionsTips", ChampionsTipsLoader::create()}}));
    if (!tips) {
        engine::log("ChampionsTips: %s could not be read", kFileName);
        return nullptr;
    }
    tips->show(std::move(done));
    return tips;
}

void ChampionsTips::show(std::function<void()> done) {
    _done = std::move(done);
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    playAnim("in");
}

void ChampionsTips::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // Touches stop at this layer, so the page below does not react while the popup is up.
    ModalScreen::swallowEveryTouch(this);
    ModalScreen::fitPanel(this, "controlNode");
}

zuvream::ControlHandler ChampionsTips::onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "onClickClose")
        return static_cast<zuvream::ControlHandler>(&ChampionsTips::onClickClose);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void ChampionsTips::close() {
    // Clearing the member before the call makes a repeated close() skip the callback. It runs
    // before "out" starts, not after it.
    std::function<void()> done = std::move(_done);
    _done = nullptr;
    if (done) done();
    playAnim("out", nullptr, true);
}
