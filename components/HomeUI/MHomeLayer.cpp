#include "MHomeLayer.h"

#include <set>

#include "SingletonRegistry.h"
#include "components/HomeUI/MTopbar.h"

MHomeLayer* MHomeLayer::Layer(const engine::Size& size) {
    QCoreLayer* screen = QCoreLayer::Layer(kFileName, size);
    auto* page = dynamic_cast<MHomeLayer*>(screen);
    if (screen && !page) engine::log("home page: %s is not a home page", kFileName);
    return page;
}

void MHomeLayer::playEnterAnim() {
    playAnim(kEnterSequence);
}

void MHomeLayer::playMainLayerEnterAnim() {
    playAnim(kEnterSequence);
}

MTopbar* MHomeLayer::getTopbar() const {
    engine::Node* holder = findMember("topbar");
    if (!holder) return nullptr;
    if (auto* bar = dynamic_cast<MTopbar*>(holder)) return bar;
    for (engine::Node* child : holder->getChildren())
        if (auto* bar = dynamic_cast<MTopbar*>(child)) return bar;
    return nullptr;
}

namespace {
std::set<std::string>& barRequests() {
    static std::set<std::string> requests;
    return requests;
}
}  // namespace

REGISTER_STATIC_STATE_RESET(MHomeLayer);

void MHomeLayer::animateOut(const std::string& name) {
    barRequests().insert(name);
}

void MHomeLayer::animateIn(const std::string& name) {
    barRequests().erase(name);
}

bool MHomeLayer::isAnimatedOut(const std::string& name) {
    return barRequests().count(name) != 0;
}

void MHomeLayer::resetForTest() {
    barRequests().clear();
}
