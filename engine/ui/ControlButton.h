#pragma once
// A push button: a title label and a nine-slice background, each settable per
// control state (a state without its own setting shows the normal one). While
// a touch holds it the button is highlighted and, with zoom on touch down,
// scales to the scale ratio.
#include <map>
#include <string>

#include "engine/ui/Control.h"

namespace engine {

class Label;
class Scale9Sprite;
class SpriteFrame;

class ControlButton : public Control {
public:
    // Tag of the zoom action, so a new state change replaces a running zoom.
    static constexpr int ZOOM_ACTION_TAG = static_cast<int>(0xCCCB0001);

    static ControlButton* create();
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
    static ControlButton* create(Label* label, Scale9Sprite* backgroundSprite,
                                 bool adjustBackgroundSize = true);
    static ControlButton* create(Scale9Sprite* backgroundSprite);
    ~ControlButton() override;
    bool init() override;
    bool initWithLabelAndBackgroundSprite(Label* label, Scale9Sprite* backgroundSprite,
                                          bool adjustBackgroundSize);

    // ---- per-state look --------------------------------------------------------
    void setTitleForState(const std::string& title, State state);
    std::string getTitleForState(State state) const;
    void setTitleColorForState(const Color3B& color, State state);
    Color3B getTitleColorForState(State state) const;
    void setTitleTTFForState(const std::string& fontName, State state);
    std::string getTitleTTFForState(State state) const;
    void setTitleTTFSizeForState(float size, State state);
    float getTitleTTFSizeForState(State state) const;
    // The sprite becomes a child; none removes the state's own background.
    void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
    // None leaves the background unchanged.
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, State state);
    Scale9Sprite* getBackgroundSpriteForState(State state) const;

    // ---- layout ----------------------------------------------------------------
    // A non-zero size fixes the background's size; zero sizes it to the title.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return _preferredSize; }
    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return _adjustBackgroundImage; }
    void setLabelAnchorPoint(const Vec2& anchor);
    const Vec2& getLabelAnchorPoint() const { return _labelAnchorPoint; }
    // Room between title and background edge when the background follows the title.
    void setMargins(float horizontal, float vertical);
    float getHorizontalMargin() const { return _marginH; }
    float getVerticalMargin() const { return _marginV; }

    void setZoomOnTouchDown(bool zoom) { _zoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return _zoomOnTouchDown; }
    void setScaleRatio(float ratio) { _scaleRatio = ratio; }
    float getScaleRatio() const { return _scaleRatio; }

    Label* getTitleLabel() const { return _titleLabel; }
    // The background shown for the current state, or none.
    Scale9Sprite* getBackgroundSprite() const { return _backgroundSprite; }
    std::string getCurrentTitle() const { return getTitleForState(getState()); }

    void setHighlighted(bool highlighted) override;
    void needsLayout() override;

protected:
    ControlButton() = default;
    // Runs the zoom (or the return to 1.0) on target for the current state.
    void zoomForState(Node* target);

    Label* _titleLabel = nullptr;
    Scale9Sprite* _backgroundSprite = nullptr;
    bool _layoutReady = false;
    bool _adjustBackgroundImage = true;
    bool _zoomOnTouchDown = false;
    float _scaleRatio = 1.f;
    Size _preferredSize;
    Vec2 _labelAnchorPoint{0.5f, 0.5f};
    float _marginH = 24.f;
    float _marginV = 12.f;

    std::map<State, std::string> _titles;
    std::map<State, Color3B> _titleColors;
    std::map<State, std::string> _titleFonts;
    std::map<State, float> _titleFontSizes;
    std::map<State, Scale9Sprite*> _backgrounds;  // children, also retained here
};

}  // namespace engine
