#pragma once
// The guide overlay: a text, an arrow or finger pointing at a point, and a
// mask. A swallowing mask holds every touch and closes at a tap; one that lets
// touches pass runs its click callback at each touch. Its close runs the
// callback given to show.
#include "common/support/ClosablePopup.h"
#include "engine/base/Types.h"

class MGuideStyleA : public ClosablePopup {
public:
    static MGuideStyleA* create();
    bool init() override;

    void show(const std::string& text, bool swallow, const engine::Vec2& point, std::function<void()> onClose,
              const std::string& highlightName = "");
    void setArrow(bool shown, const engine::Vec2& point) {
        _arrow = shown;
        _arrowPoint = point;
    }
    void setFinger(bool shown, const engine::Vec2&) { _finger = shown; }
    void setMaskBtnSwallowTouches(bool swallow) { _swallow = swallow; }
    void setClickMaskBtnCb(std::function<void()> onClick) { _onMaskClick = std::move(onClick); }
    // A tap on the mask.
    void clickMask() {
        if (_onMaskClick) _onMaskClick();
    }

    bool isSwallowing() const { return _swallow; }
    bool hasArrow() const { return _arrow; }
    bool hasFinger() const { return _finger; }
    engine::Vec2 getArrowPoint() const { return _arrowPoint; }
    engine::Vec2 getPointedAt() const { return _point; }
    const std::string& getHighlightName() const { return _highlight; }

private:
    bool _swallow = true;
    bool _arrow = false;
    bool _finger = false;
    engine::Vec2 _arrowPoint;
    engine::Vec2 _point;
    std::string _highlight;
    std::function<void()> _onMaskClick;
};
