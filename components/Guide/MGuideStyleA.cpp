#include "components/Guide/MGuideStyleA.h"

MGuideStyleA* MGuideStyleA::create() {
    auto* guide = new MGuideStyleA();
    return engine::finishCreate(guide, guide->init());
}

void MGuideStyleA::show(const std::string& text, bool swallow, const engine::Vec2& point,
                        std::function<void()> onClose, const std::string& highlightName) {
    setShownText(text);
    _swallow = swallow;
    _point = point;
    _highlight = highlightName;
    openOnRunningScene(std::move(onClose));
}
