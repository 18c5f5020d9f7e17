#pragma once
// The coin shop's popup. Least form until the shop's windows are built: a
// panel on the running scene; closing it runs the opener's callback once.
#include <functional>

#include "common/support/ClosablePopup.h"

class ShopPopupUI : public ClosablePopup {
public:
    // The panel now open, or none.
    static ShopPopupUI* getInstance();
    // Opens the shop on the running scene (one at a time: an open shop takes
    // the new callback); onClose runs when it closes. None without a scene.
    static ShopPopupUI* open(const std::function<void()>& onClose);
    // Takes an open shop off its scene without running its callback.
    static void resetForTest();
};
