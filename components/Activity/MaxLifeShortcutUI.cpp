/*
 * Runs the home shortcut: a press bounces the button, turns the home pages to the lives page and
 * opens the purchase popup. Between onEnter and onExit it can listen for successful purchases and
 * then calls checkVisual. The automatic opening is tied to a stored flag.
 */
#include "components/Activity/MaxLifeShortcutUI.h"

#include "CoreFunc.h"
#include "MMainUsedScene.h"
#include "TQSceneMng.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Activity/MaxLifePurchaseTipsUI.h"
#include "components/Activity/OfferWidgets.h"
#include "components/HomeUI/HomePages.h"
#include "components/Shop/ShopModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

bool MaxLifeShortcutUI::isOpenInHomePage(const std::function<void()>& onClose) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // With isShow answering false the first test already decides: onClose runs at once and the
    // stored flag is neither read nor written.
    if (!isShow() || store->getBoolForKey(kKeyOpened, false)) {
        if (onClose) onClose();
        return false;
    }
    store->setBoolForKey(kKeyOpened, true);
    MaxLifePurchaseTipsUI::popup(onClose);
    return true;
}

void MaxLifeShortcutUI::open() {
    CoreFunc::playBtnEfx();
    OfferWidgets::playPressBounce(this);
    if (MMainUsedScene* scene = TQSceneMng::getInstance()->getUIScene())
        if (HomePages* pages = scene->getHomePage()) pages->turn2page(HomePage_Lives, false);
    MaxLifePurchaseTipsUI::popup(nullptr);
}

void MaxLifeShortcutUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreBtnScale::onNodeLoaded(node, loader);
    setResetAuto(true);
    setClickCallBack([this](engine::Ref*, engine::Control::EventType) {
        resetButton();
        open();
    });
}

void MaxLifeShortcutUI::onEnter() {
    QCoreBtnScale::onEnter();
    // When isMax7Life is true no listener is made, so onExit has nothing to remove.
    if (MPlayerData::getInstance()->isMax7Life()) return;
    // The listener holds a weak reference, so an event arriving after the button is gone finds
    // null and does nothing.
    engine::WeakRef<MaxLifeShortcutUI> self(this);
    _purchaseListener = engine::EventListenerCustom::create(ShopModule::kPurchaseSuccessEvent, [self](engine::EventCustom*) {
        if (MaxLifeShortcutUI* button = self.get()) button->checkVisual();
    });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_purchaseListener,
                                                                                                  this);
}

void MaxLifeShortcutUI::onExit() {
    // Only this shortcut's own listener: the others of the event stay.
    if (_purchaseListener) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_purchaseListener);
    // Cleared so that a later exit cannot remove a listener that is already gone.
    _purchaseListener = nullptr;
    QCoreBtnScale::onExit();
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<MaxLifeShortcutUILoader>("MaxLifeShortcutUI");
}  // namespace
