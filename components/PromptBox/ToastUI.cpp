#include "components/PromptBox/ToastUI.h"

#include <new>

#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

namespace {
ToastUI*& instanceSlot() {
    static ToastUI* instance = nullptr;
    return instance;
}
}  // namespace

ToastUI* ToastUI::getInstance() {
    ToastUI*& slot = instanceSlot();
    if (!slot) {
        auto* toast = new (std::nothrow) ToastUI();
        if (!toast || !toast->init()) {
            delete toast;
            return nullptr;
        }
        // Kept for the program's life: the instance holds its own reference.
        slot = toast;
        REGISTER_SINGLETON_RESET(ToastUI);
        TQSceneMng::getInstance()->addUI2PromptLayer(toast);
    }
    return slot;
}

void ToastUI::resetForTest() {
    ToastUI*& slot = instanceSlot();
    if (!slot) return;
    slot->removeFromParent();
    slot->release();
    slot = nullptr;
}

bool ToastUI::init() {
    if (!engine::Node::init()) return false;
    if (QCoreLayer* screen = QCoreLayer::Layer("ui_pop_tips")) {
        addChild(screen);
        _screen = engine::WeakRef<QCoreLayer>(screen);
    } else {
        engine::log("toast: no screen ui_pop_tips; texts are only logged");
    }
    return true;
}

void ToastUI::show(const std::string& text) {
    // Follows the player from scene to scene: always in the current prompt layer.
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    setPosition(engine::Vec2(window.width * 0.5f, window.height * 0.4f));
    QCoreLayer* screen = _screen.get();
    engine::Label* label = screen ? screen->getCcbVarByName<engine::Label>("lbl") : nullptr;
    if (!label) {
        engine::log("toast: %s", text.c_str());
        return;
    }
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    label->setString(text);
    screen->playAnim("1");
}
