#pragma once
// The maximum-lives offer's home shortcut (member "max_life_shortcut"). The
// offer is switched off: the shortcut is never shown and nothing calls its
// once-only automatic opening.
#include <functional>

#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"

namespace engine {
class EventListenerCustom;
}

class MaxLifeShortcutUI : public QCoreBtnScale, public HomeBtnProtocol {
public:
    static constexpr const char* kKeyOpened = "UserData_MaxLifeShortcutUI";

    bool isShow() override { return false; }
    bool checkVisual() { return isShow(); }
    void refreshUI() {}
    // Opens the purchase popup once on the home page; otherwise runs onClose
    // at once and answers false.
    bool isOpenInHomePage(const std::function<void()>& onClose);
    void open();

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void onEnter() override;
    void onExit() override;

private:
    engine::EventListenerCustom* _purchaseListener = nullptr;
};

QCORE_SCREEN_LOADER(MaxLifeShortcutUILoader, MaxLifeShortcutUI);
