#pragma once
// What the coin vault's two popups share: the modal touch swallower, the open
// button that starts the shop's open-vault purchase, the popup's own listener
// of the shop's purchases (row 20 reaches onOpenVaultPurchased), and the
// do-not-show-full switch panel "donot_pop", usable once the vault has been
// opened. The listener lives while the popup is in the scene and is the only
// one the popup removes: other screens' listeners of the event stay.
#include <string>

#include "ccb/QCoreLayer.h"
#include "components/Shop/BuyPress.h"

namespace engine {
class EventListenerCustom;
}

class VaultPopupBase : public QCoreLayer {
public:
    // The switch panel's timelines.
    static constexpr const char* kSwitchNeverOpened = "1";
    static constexpr const char* kSwitchNeverOpenedTapped = "1_1";
    static constexpr const char* kSwitchShowFull = "2";
    static constexpr const char* kSwitchDoNotShowFull = "2_1";

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    // The base's, then the same managers handed to the switch panel, which
    // then shows the vault's state.
    void setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) override;
    void onEnter() override;
    void onExit() override;

    // Before the first opening the panel only plays its tapped look; after it
    // the do-not-show-full flag flips (saved).
    void onDonotPopClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    // The open button: the shop's open-vault purchase (one press while its
    // order waits for the store).
    void onPurchaseClick();
    bool isListeningForPurchases() const { return _purchaseListener != nullptr; }

protected:
    // The shop has granted the open-vault row.
    virtual void onOpenVaultPurchased() = 0;

private:
    QCoreLayer* switchPanel() const;
    void showSwitchState();

    engine::EventListenerCustom* _purchaseListener = nullptr;
    BuyPress _press;
};
