#pragma once
// A button whose look is its ordinary child nodes: an engine control that
// draws nothing itself and zooms the whole node while a touch holds it.
#include "engine/ui/Control.h"

namespace zuvream {

class ZUVNodeButton : public engine::Control {
public:
    // The tag of the zoom action (the one the engine's control button uses).
    static constexpr int kZoomActionTag = static_cast<int>(0xcccb0001);

    static ZUVNodeButton* create();
    bool init() override;

    virtual engine::Size getPreferredSize() const { return _preferredSize; }
    // Also the content size.
    virtual void setPreferredSize(const engine::Size& size);
    virtual bool getZoomOnTouchDown() const { return _zoomOnTouchDown; }
    // Takes effect at the next change of the highlighted state.
    virtual void setZoomOnTouchDown(bool zoom) { _zoomOnTouchDown = zoom; }
    virtual float getScaleRatio() const { return _scaleRatio; }
    virtual void setScaleRatio(float ratio) { _scaleRatio = ratio; }

    void setContentSize(const engine::Size& size) override;
    void setHighlighted(bool highlighted) override;

protected:
    ZUVNodeButton() = default;

private:
    engine::Size _preferredSize;
    bool _zoomOnTouchDown = false;
    float _scaleRatio = 1.f;
};

}  // namespace zuvream
