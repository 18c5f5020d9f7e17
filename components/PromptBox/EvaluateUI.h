#pragma once
// The rate prompt's three pages over the current scene, read from
// "EvaluateLayer": the question (like / not like / close), the rating request
// (store) and the feedback request (e-mail). Made for each showing and
// destroyed when it leaves; the answers go to EvaluateModule.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "engine/2d/Layer.h"
#include "engine/base/WeakRef.h"

class EvaluateUI : public engine::Layer {
public:
    static constexpr const char* kFileName = "EvaluateLayer";

    static EvaluateUI* create();
    bool init() override;

    // Shows page 1 on top of the current scene; the continuation runs once when it hides.
    void show(const std::function<void()>& continuation);
    // Plays the page's close, runs the continuation and leaves at once.
    void hide();

    void onCloseClick(engine::Ref* sender, engine::Control::EventType event);
    void onLikeClick(engine::Ref* sender, engine::Control::EventType event);
    void onNotLikeClick(engine::Ref* sender, engine::Control::EventType event);
    void onStoreClick(engine::Ref* sender, engine::Control::EventType event);
    void onEmailClick(engine::Ref* sender, engine::Control::EventType event);
    void onNoThanksClick(engine::Ref* sender, engine::Control::EventType event);

    QCoreLayer* getScreen() const { return _screen.get(); }
    const std::string& getOpenAnimName() const { return _openAnimName; }

private:
    std::function<void()> _continuation;
    std::string _closeAnimName;
    std::string _openAnimName;
    engine::WeakRef<QCoreLayer> _screen;
};
