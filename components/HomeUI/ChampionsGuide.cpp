/*
 * Reads the introduction screen, shows it on the prompt layer and closes it on either its own
 * click selector or a custom button event. popup() only builds the screen, and the caller must
 * then call show(), which also stores the flag that isChampionsGuided() reads. The event listener
 * lives from onEnter to onExit. Closing runs the caller's callback, removes the screen and makes
 * the home page's level button visible.
 */
#include "components/HomeUI/ChampionsGuide.h"

#include "MMainUsedScene.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "components/HomeUI/ChampionsMapEnterBtn.h"
#include "components/HomeUI/ChampionsUI.h"
#include "components/HomeUI/MHomeLayer.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

// The sprite frames are loaded before the screen is read, so that its sprites can find them.
ChampionsGuide* ChampionsGuide::popup() {
    ChampionsUI::loadPlist();
    auto* guide =
        dynamic_cast<ChampionsGuide*>(readScreenWith(kFileName, {{"ChampionsGuide", ChampionsGuideLoader::create()}}));
    if (!guide) engine::log("ChampionsGuide: %s could not be read", kFileName);
    return guide;
}

bool ChampionsGuide::isChampionsGuided() {
    return engine::UserDefault::getInstance()->getBoolForKey(kKeyGuided, false);
}

void ChampionsGuide::show(std::function<void()> done) {
    _done = std::move(done);
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    playAnim("in");
    // The flag is set on showing, not on closing, so an introduction cut short still counts as
    // seen.
    engine::UserDefault::getInstance()->setBoolForKey(kKeyGuided, true);
}

void ChampionsGuide::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
    ModalScreen::fitPanel(this, "controlNode");
    if (auto* start = getCcbVarByName<ChampionsMapEnterBtn>("btnStart")) start->setIsUserByChampionGuide();
}

zuvream::ControlHandler ChampionsGuide::onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "onClickEnter")
        return static_cast<zuvream::ControlHandler>(&ChampionsGuide::onClickEnter);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void ChampionsGuide::close() {
    // The callback is moved out and the member cleared before the call, so a second close(), even
    // one made from inside done, does not run it again.
    std::function<void()> done = std::move(_done);
    _done = nullptr;
    if (done) done();
    // Removal from the parent may drop the last reference, so this one keeps the guide alive until
    // the end of the method.
    retain();
    removeFromParent();
    MMainUsedScene* scene = TQSceneMng::getInstance()->getUIScene();
    if (MHomeLayer* page = scene ? scene->getMHomeLayer() : nullptr)
        if (ChampionsMapEnterBtn* button = page->getChampionsMapEnterBtn()) button->setVisible(true);
    release();
}

void ChampionsGuide::onEnter() {
    QCoreLayer::onEnter();
    engine::WeakRef<ChampionsGuide> self(this);
    // The listener captures a weak reference, so an event that comes after the guide is gone does
    // nothing.
    _clickListener = engine::EventListenerCustom::create(kButtonClickEvent, [self](engine::EventCustom*) {
        if (ChampionsGuide* guide = self.get()) guide->close();
    });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(_clickListener, 1);
}

// A listener with a fixed priority is not tied to a node, so it has to be taken off the dispatcher
// here, and clearing the pointer keeps a later exit from removing it twice.
void ChampionsGuide::onExit() {
    if (_clickListener) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_clickListener);
    _clickListener = nullptr;
    QCoreLayer::onExit();
}
