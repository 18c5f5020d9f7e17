/*
 * Keeps a map of open requests and shows one shared loading container while that map is not empty.
 * show() adds an entry and, for the first one, sets the text and puts the container on the prompt
 * layer. close() erases an entry, then either passes the label to the lowest id left or takes the
 * container away. A caller must keep the id it got from show(), as close() finds the request by
 * it.
 */
#include "components/PromptBox/BustlingUI.h"

#include <climits>
#include <memory>

#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "engine/base/Log.h"

int32_t BustlingUI::s_counter = 0;

namespace {
std::unique_ptr<BustlingUI>& instanceSlot() {
    static std::unique_ptr<BustlingUI> instance;
    return instance;
}
}  // namespace

BustlingUI* BustlingUI::getInstance() {
    std::unique_ptr<BustlingUI>& slot = instanceSlot();
    if (!slot) {
        slot.reset(new BustlingUI());
        REGISTER_SINGLETON_RESET(BustlingUI);
    }
    return slot.get();
}

void BustlingUI::resetForTest() {
    instanceSlot().reset();
    s_counter = 0;
}

void BustlingUI::setRequestCounterForTest(int32_t last) {
    s_counter = last;
}

BustlingUI::BustlingUI() {
    _container = engine::Node::create();
    // This reference keeps the container alive between requests, when it has no parent; the
    // destructor gives it back.
    _container->retain();
    if (QCoreLayer* screen = QCoreLayer::Layer("ui_loading")) {
        _container->addChild(screen);
        _screen = engine::WeakRef<QCoreLayer>(screen);
        _label = engine::WeakRef<engine::Label>(screen->getCcbVarByName<engine::Label>("lbl_desc"));
        if (!_label.get()) engine::log("ccb无这个变量%s", "lbl_desc");
        screen->setVisible(false);
    } else {
        engine::log("busy overlay: no screen ui_loading; requests are only counted");
    }
}

BustlingUI::~BustlingUI() {
    _container->removeFromParent();
    _container->release();
}

std::string BustlingUI::getShownText() const {
    engine::Label* label = _label.get();
    return label ? label->getString() : std::string();
}

int32_t BustlingUI::show(const std::string& text) {
    // Ids stay positive: after INT_MAX requests the count starts again at 1.
    s_counter = s_counter == INT32_MAX ? 1 : s_counter + 1;
    const int32_t id = s_counter;
    // Must be read before the insert below, after which the map is never empty.
    const bool wasIdle = _requests.empty();
    _requests[id] = text;
    // A later request only joins the map: with 1 "A" and 2 "B" open, "A" stays until close(1) puts
    // up "B".
    if (wasIdle) {
        _container->setVisible(true);
        if (engine::Label* label = _label.get()) label->setString(text);
        TQSceneMng::getInstance()->addUI2PromptLayer(_container);
        if (QCoreLayer* screen = _screen.get()) {
            screen->setVisible(true);
            screen->playAnim("x");
        }
    }
    return id;
}

void BustlingUI::close(int32_t id) {
    auto it = _requests.find(id);
    if (it == _requests.end()) return;
    _requests.erase(it);
    if (!_requests.empty()) {
        // The oldest open request's text, among the ids below the bound; with
        // only later ids open the text stays.
        const auto oldest = _requests.begin();
        // With 999998 and 1000000 open, close(999998) leaves 1000000 as the lowest id, so the
        // label keeps its text.
        if (oldest->first < kTextIdBound)
            if (engine::Label* label = _label.get()) label->setString(oldest->second);
        return;
    }
    if (_container->getParent()) {
        _container->removeFromParent();
        _container->setVisible(false);
    }
}
