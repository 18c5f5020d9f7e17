#pragma once
// The game's own scroll view: a window (the view size) onto a larger
// container, dragged with one finger, pinch-zoomed with two, thrown with
// deceleration, bounced back into range, clipped to the window while drawing,
// and limited by two map margins past which a move is refused. The engine's
// scroll view does the moving; this class adds its own delegate, the tweened
// zoom and the clip around its children. Subclasses may change the bounds
// (minContainerOffset, maxContainerOffset).
#include <string>

#include "engine/actions/ActionTween.h"
#include "engine/ui/ScrollView.h"

class ScrollViewNew;

class ScrollViewNewDelegate {
public:
    virtual ~ScrollViewNewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollViewNew* view) {}
    virtual void scrollViewDidZoom(ScrollViewNew* view) {}
};

class ScrollViewNew : public engine::ScrollView,
                      public engine::ActionTweenDelegate,
                      private engine::ScrollViewDelegate {
public:
    // A 200 × 200 view with its own empty container.
    static ScrollViewNew* create();
    // container none: the view makes an empty one.
    static ScrollViewNew* create(const engine::Size& viewSize, engine::Node* container = nullptr);

    bool initWithViewSize(const engine::Size& viewSize, engine::Node* container = nullptr) override;
    // Not owned; the owning screen clears it before it goes.
    void setDelegate(ScrollViewNewDelegate* delegate) { _newDelegate = delegate; }
    ScrollViewNewDelegate* getDelegate() const { return _newDelegate; }

    // d ≤ 0 zooms at once; otherwise a tween of the key "zoomScale" over d seconds.
    void setZoomScaleInDuration(float scale, float duration) override;
    void updateTweenAction(float value, const std::string& key) override;

    // The container and then each of its children; resume in the other order.
    void pause(engine::Ref* sender);
    void resume(engine::Ref* sender);

    // With clipping on, the children draw inside the view's screen rectangle
    // (intersected with a clip already active, which is restored afterwards).
    void visit(const engine::AffineTransform& parentTransform, bool parentVisible) override;
    // Its clipping brackets its children's drawing: it is walked wherever it stands.
    bool getDrawnBounds(engine::Rect&) const override { return false; }

protected:
    ScrollViewNew() = default;

private:
    void scrollViewDidScroll(engine::ScrollView*) override;
    void scrollViewDidZoom(engine::ScrollView*) override;
    void beforeDraw();
    void afterDraw();

    ScrollViewNewDelegate* _newDelegate = nullptr;
    engine::Rect _parentScissorRect;
    bool _scissorRestored = false;
};
