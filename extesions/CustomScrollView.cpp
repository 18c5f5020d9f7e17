/*
 * Keeps a scroll view's content inside narrowed bounds and reports drags that push past them. The
 * two bound overrides feed both the clamp in setContentOffset and the checks in dragContentTo, so
 * a changed margin shifts both together. updateInset calls the base bounds directly and is not
 * affected by the margins. A drag notifies the custom delegate first and then moves the content;
 * the end of a touch sends a closing notice.
 */
#include "extesions/CustomScrollView.h"

#include <algorithm>
#include <new>

namespace {
constexpr float kSideMargin = 80.f;
constexpr float kTopMargin = 200.f;
constexpr float kVerticalGive = 15.f;
constexpr float kInsetRatio = 0.2f;
}  // namespace

CustomScrollView* CustomScrollView::create(const engine::Size& viewSize, engine::Node* container) {
    auto* view = new (std::nothrow) CustomScrollView();
    return view ? engine::finishCreate(view, view->initWithViewSize(viewSize, container)) : nullptr;
}

engine::Vec2 CustomScrollView::maxContainerOffset() {
    return ScrollView::maxContainerOffset() - engine::Vec2(kSideMargin, 0.f);
}

engine::Vec2 CustomScrollView::minContainerOffset() {
    return ScrollView::minContainerOffset() + engine::Vec2(kSideMargin, kTopMargin);
}

void CustomScrollView::updateInset() {
    if (!getContainer()) return;
    const engine::Vec2 margin(getViewSize().width * kInsetRatio, getViewSize().height * kInsetRatio);
    _maxInset = ScrollView::maxContainerOffset() + margin;
    _minInset = ScrollView::minContainerOffset() - margin;
}

void CustomScrollView::setContentOffset(const engine::Vec2& offset, bool animated) {
    if (!getContainer()) return;
    if (animated) {
        setContentOffsetInDuration(offset, ANIMATION_DURATION);
        return;
    }
    const engine::Vec2 low = minContainerOffset();
    const engine::Vec2 high = maxContainerOffset();
    // With plain x bounds of -1000 to 0 the range here is -920 to -80, so an offset of -30 lands
    // on -80. The outer max lets the lower bound win when the margins leave low above high.
    const engine::Vec2 target(std::max(low.x, std::min(offset.x, high.x)),
                              std::max(low.y - kVerticalGive, std::min(offset.y, high.y + kVerticalGive)));
    getContainer()->setPosition(target);
    if (engine::ScrollViewDelegate* delegate = ScrollView::getDelegate()) delegate->scrollViewDidScroll(this);
}

void CustomScrollView::dragContentTo(const engine::Vec2& offset) {
    if (_customDelegate) {
        const engine::Vec2 low = minContainerOffset();
        const engine::Vec2 high = maxContainerOffset();
        // The raw offset is tested, because setContentOffset clamps it only afterwards. An offset
        // past the lower bound on one axis and the upper on the other counts as side 1.
        if (offset.x < low.x || offset.y < low.y)
            _customDelegate->handleDrag(true, 1);
        else
            _customDelegate->handleDrag(offset.x > high.x || offset.y > high.y, 0);
    }
    setContentOffset(offset, false);
}

void CustomScrollView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    ScrollView::onTouchEnded(touch, event);
    if (isVisible() && _customDelegate) _customDelegate->handleDrag(false, 0);
}
