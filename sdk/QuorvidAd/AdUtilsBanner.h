#pragma once
// The ad layer's banner manager: whether the banner is wanted on screen.
namespace ad {

class AdUtilsBanner {
public:
    void visibleShow() { _visible = true; }
    void visibleHide() { _visible = false; }
    bool isVisible() const { return _visible; }

private:
    bool _visible = false;
};

}  // namespace ad
