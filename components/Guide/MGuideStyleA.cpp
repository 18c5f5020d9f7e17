#include "components/Guide/MGuideStyleA.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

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

bool MGuideStyleA::init() {
    if (!ClosablePopup::init()) return false;
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        if (!getParent()) return false;
        if (!_swallow) {
            clickMask();
            return false;
        }
        return true;
    };
    touches->onTouchEnded = [this](engine::Touch*, engine::Event*) {
        if (getParent()) close();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    return true;
}
