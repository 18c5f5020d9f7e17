#pragma once
// A scroll view with fixed margins around the content (80 points at both ends
// of its width, 200 at the top of its height), a 15-point vertical give, no
// map margins, and a drag notice telling a listener whether a drag pushes the
// content past its ends.
#include "engine/ui/ScrollView.h"

class CustomScrollViewDelegate {
public:
    virtual ~CustomScrollViewDelegate() = default;
    // side 1: past the lower x or y bound; side 0: past the upper ones or inside.
    virtual void handleDrag(bool outside, int side) {}
};

class CustomScrollView : public engine::ScrollView, public CustomScrollViewDelegate {
public:
    static CustomScrollView* create(const engine::Size& viewSize, engine::Node* container = nullptr);
    // Not owned.
    void setCustomDeleGate(CustomScrollViewDelegate* delegate) { _customDelegate = delegate; }
    CustomScrollViewDelegate* getCustomDeleGate() const { return _customDelegate; }

    // Never refused.
    bool checkIsCanMove(const engine::Vec2& offset) override { return false; }
    engine::Vec2 maxContainerOffset() override;
    engine::Vec2 minContainerOffset() override;
    // Always clamped: x to the bounds, y to the bounds widened by 15 points.
    void setContentOffset(const engine::Vec2& offset, bool animated = false) override;
    // Bounce limits stay those of the plain bounds, without the margins.
    void updateInset() override;

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    CustomScrollView() = default;
    void dragContentTo(const engine::Vec2& offset) override;

private:
    CustomScrollViewDelegate* _customDelegate = nullptr;
};
