/*
 * Creates a scroll view around a given container and replaces both ends of its offset range.
 */
#include "components/Gift/ScrapBookScroll.h"

#include <new>

ScrapBookScroll* ScrapBookScroll::create(const engine::Size& viewSize, engine::Node* container) {
    auto* scroll = new (std::nothrow) ScrapBookScroll();
    return scroll ? engine::finishCreate(scroll, scroll->initWithViewSize(viewSize, container)) : nullptr;
}

engine::Vec2 ScrapBookScroll::minContainerOffset() { return engine::Vec2(0.f, 0.f); }

engine::Vec2 ScrapBookScroll::maxContainerOffset() {
    engine::Node* container = getContainer();
    if (!container) return engine::Vec2(0.f, 0.f);
    const engine::Size size = container->getContentSize();
    const engine::Size view = getViewSize();
    // A 600 by 1500 container at scale 1 in a 600 by 900 view gives (0, 600); a container smaller
    // than the view gives negative values.
    return engine::Vec2(size.width * container->getScaleX() - view.width,
                        size.height * container->getScaleY() - view.height);
}
