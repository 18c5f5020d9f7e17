/*
 * Tells the player at the end of the level list either to wait for more levels or to update the
 * app. While the UI file is read, its nodes are bound by name; onNodeLoaded then shows the button
 * and the text that fit the installed version. Clicks arrive at onButtonClicked, which goes by the
 * button's tag.
 */
#include "components/GameUI/MGameComingsoon.h"

#include "GameBridge.h"
#include "GetText.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

MGameComingsoon* MGameComingsoon::Layer(const std::function<void()>& onClose) {
    auto* popup = dynamic_cast<MGameComingsoon*>(
        readScreenWith("Comingsoon", {{"Comingsoon", MGameComingsoonLoader::create()}}));
    if (popup) popup->setContent(onClose);
    return popup;
}

bool MGameComingsoon::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name,
                                                engine::Node* node) {
    const bool bound = QCoreLayer::onAssignZUVMemberVariable(target, name, node);
    // Members of other targets keep the base class's answer, so an equal name elsewhere in the
    // file cannot replace this popup's buttons.
    if (target != this) return bound;
    if (name == "btn_waiteupdate" || name == "btn_download" || name == "lbContent") {
        if (!node) {
            engine::log("assertion: Comingsoon member %s has no node", name.c_str());
            // Reported as handled although nothing is bound; the reference stays empty and
            // onNodeLoaded skips that part.
            return true;
        }
        if (name == "btn_waiteupdate")
            _wait = node;
        else if (name == "btn_download")
            _download = node;
        else if (auto* label = dynamic_cast<engine::Label*>(node))
            _content = label;
        return true;
    }
    return bound;
}

zuvream::ControlHandler MGameComingsoon::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                       const std::string& name) {
    // The popup's buttons go to its own handler, not to the base's click callback.
    if (target == this && name == "onButtonClick")
        return static_cast<zuvream::ControlHandler>(&MGameComingsoon::onButtonClicked);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void MGameComingsoon::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claims every touch, which together with swallowing makes the popup modal.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
    // One flag drives both buttons and the text, so exactly one choice is offered: with the newest
    // version the wait button and text "1205", otherwise the download button and text "1206".
    const bool newest = IsMaxVersion();
    if (engine::Node* download = _download.get()) download->setVisible(!newest);
    if (engine::Node* wait = _wait.get()) wait->setVisible(newest);
    if (engine::Label* content = _content.get()) {
        // The text shrinks to fit its label, so translations of different lengths keep to the same
        // space.
        content->setOverflow(engine::Label::Overflow::SHRINK);
        content->setString(GetText::shared()->getStr(newest ? "1205" : "1206"));
    }
}

void MGameComingsoon::onButtonClicked(engine::Ref* sender, engine::Control::EventType) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // A sender that is no node counts as tag 0, which matches no branch and does nothing.
    const int tag = button ? button->getTag() : 0;
    if (tag == 1 || tag == 2) {
        playAnim("out", nullptr, true);
        // The owner is told as soon as "out" has been started and must not take the call as a sign
        // that the popup is gone.
        if (_onClose) _onClose();
    } else if (tag == 3) {
        // The popup stays open behind the update dialog, and the close callback is not run.
        ShowUpdateVersionDialog();
    }
}
