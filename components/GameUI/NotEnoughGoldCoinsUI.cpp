/*
 * Reads the notice from its UI file, sets its title once the nodes are loaded, and binds the
 * file's close selector to a handler that plays the "out" timeline and takes the screen off its
 * parent when that timeline's length has passed.
 */
#include "components/GameUI/NotEnoughGoldCoinsUI.h"

#include "CoreFunc.h"
#include "GetText.h"
#include "ccb/ModalScreen.h"
#include "engine/2d/Label.h"

NotEnoughGoldCoinsUI* NotEnoughGoldCoinsUI::loadFromCCBI() {
    return dynamic_cast<NotEnoughGoldCoinsUI*>(
        readScreenWith(kFileName, {{"NotEnoughGoldCoinsUI", NotEnoughGoldCoinsUILoader::create()}}));
}

void NotEnoughGoldCoinsUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
    if (auto* title = getCcbVarByName<engine::Label>("lbl_title"))
        title->setString(GetText::shared()->getStrByID(kTitleText));
}

zuvream::ControlHandler NotEnoughGoldCoinsUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                            const std::string& name) {
    if (target == this && name == "onCloseUI")
        return static_cast<zuvream::ControlHandler>(&NotEnoughGoldCoinsUI::onCloseUI);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void NotEnoughGoldCoinsUI::onCloseUI(engine::Ref*, engine::Control::EventType) {
    // A second press while "out" plays does not put the removal off.
    if (_closing) return;
    _closing = true;
    stopAllActions();
    playAnim("out");
    // The delayed call holds the screen weakly: if the parent drops the notice before the timeline
    // ends, get() gives null and the removal is skipped.
    engine::WeakRef<NotEnoughGoldCoinsUI> self(this);
    CoreFunc::delayFunction(
        [self] {
            if (NotEnoughGoldCoinsUI* notice = self.get()) notice->removeFromParent();
        },
        this, getAnimTime("out"));
}
