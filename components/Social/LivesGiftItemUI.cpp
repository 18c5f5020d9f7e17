/*
 * Fills one gift row with the giver's name and passes a tap on its use button to the page. setInfo
 * has to come first: it stores the gift and the page, and the page later reads both the gift and
 * the heart's start point back from the row it is handed.
 */
#include "components/Social/LivesGiftItemUI.h"

#include "ccb/ScreenLoaderRegistry.h"
#include "components/Social/LivesGiftListUI.h"
#include "engine/2d/Label.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<LivesGiftItemUILoader>("LivesGiftItemUI");
}  // namespace

void LivesGiftItemUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // The file may name the selector as well; the use is bound once.
    if (!_useBound)
        bindControlSelector(this, "btn_use", static_cast<engine::Control::Handler>(&LivesGiftItemUI::onClickUse));
    _useBound = true;
}

zuvream::ControlHandler LivesGiftItemUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                       const std::string& name) {
    // Whichever comes first, this query or onNodeLoaded, binds the button and sets _useBound; the
    // other then does nothing, so one tap does not run onClickUse twice.
    if (target == this && name == "onClickUse") {
        if (_useBound) return nullptr;
        _useBound = true;
        return static_cast<zuvream::ControlHandler>(&LivesGiftItemUI::onClickUse);
    }
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void LivesGiftItemUI::setInfo(const UserInfoModule::LivesGiftItem& item, LivesGiftListUI* page) {
    _page = page;
    _item = item;
    refreshUI();
}

void LivesGiftItemUI::refreshUI() {
    if (auto* label = getCcbVarByName<engine::Label>("lbl_name")) label->setString(_item.senderName);
}

engine::Vec2 LivesGiftItemUI::getHeartFlyWorldPos() const {
    // The node's position is in its parent's space, so the parent converts it. Without the node
    // the heart starts at the row's own origin.
    engine::Node* start = findMember("heart_fly_pos");
    if (!start || !start->getParent()) return convertToWorldSpace(engine::Vec2::ZERO);
    return start->getParent()->convertToWorldSpace(start->getPosition());
}

void LivesGiftItemUI::onClickUse(engine::Ref*, engine::Control::EventType) {
    // The page is held weakly: a tap that comes after the page is gone does nothing.
    if (LivesGiftListUI* page = _page.get()) page->onGiftItemUIClick(this);
}
