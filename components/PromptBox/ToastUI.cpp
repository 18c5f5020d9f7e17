/*
 * Puts short texts on screen through one shared node, created on first use and moved to the prompt
 * layer again by each show. The node's screen is read once, in init, and held weakly, so show gets
 * either a live screen or null and then writes the text to the log. showMutable uses the same
 * place and the same fill step but reads a new screen on each call, leaving the shared one alone.
 */
#include "components/PromptBox/ToastUI.h"

#include <new>

#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

namespace {
// Returns the pointer by reference, so that getInstance can fill the slot and resetForTest can
// empty it.
ToastUI*& instanceSlot() {
    static ToastUI* instance = nullptr;
    return instance;
}
}  // namespace

ToastUI* ToastUI::getInstance() {
    ToastUI*& slot = instanceSlot();
    if (!slot) {
        auto* toast = new (std::nothrow) ToastUI();
        // A failed init leaves the slot null, so the next call tries again.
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
    // A missing screen is not a failure: the node still exists and show falls back to the log.
    return true;
}

namespace {
// A window of 720 x 1280 gives (360, 512).
engine::Vec2 toastPlace() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    return engine::Vec2(window.width * 0.5f, window.height * 0.4f);
}
}  // namespace

bool ToastUI::fill(QCoreLayer& screen, const std::string& text) {
    auto* label = screen.getCcbVarByName<engine::Label>("lbl");
    if (!label) return false;
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    label->setString(text);
    screen.playAnim("1");
    return true;
}

void ToastUI::show(const std::string& text) {
    // Follows the player from scene to scene: always in the current prompt layer.
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    setPosition(toastPlace());
    QCoreLayer* screen = _screen.get();
    if (!screen || !fill(*screen, text)) engine::log("toast: %s", text.c_str());
}

QCoreLayer* ToastUI::showMutable(const std::string& text) {
    QCoreLayer* screen = QCoreLayer::Layer("ui_pop_tips");
    if (!screen) {
        engine::log("toast: no screen ui_pop_tips for %s", text.c_str());
        return nullptr;
    }
    TQSceneMng::getInstance()->addUI2PromptLayer(screen);
    screen->setPosition(toastPlace());
    if (!fill(*screen, text)) engine::log("toast: %s", text.c_str());
    return screen;
}
