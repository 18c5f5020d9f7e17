#pragma once
// A popup that stands on the running scene until it is closed: closing removes
// it and then runs its close callback once. The base of the least forms of
// guides, offers and panels whose own screens come with their subsystems.
#include <functional>
#include <string>

#include "engine/2d/Layer.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"

template <class Base>
class PopupOnScene : public Base {
public:
    // The z order of popups on the running scene.
    static constexpr int kPopupZOrder = 20000;

    // Adds the popup to the running scene above the level's screens; false
    // without a running scene.
    bool openOnRunningScene(std::function<void()> onClose) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return false;
        _onClose = std::move(onClose);
        if (!this->getParent()) scene->addChild(this, kPopupZOrder);
        return true;
    }
    // Removes the popup, then runs the close callback (once).
    void close() {
        this->retain();
        std::function<void()> onClose = std::move(_onClose);
        _onClose = nullptr;
        this->removeFromParent();
        if (onClose) onClose();
        this->release();
    }
    const std::string& getShownText() const { return _text; }
    void setShownText(const std::string& text) { _text = text; }

private:
    std::function<void()> _onClose;
    std::string _text;
};

using ClosablePopup = PopupOnScene<engine::Layer>;
