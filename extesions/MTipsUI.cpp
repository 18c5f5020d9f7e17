/*
 * Reads a tips dialog from a UI file, checks its class, fills it and puts it on the running scene.
 * Clicks travel from the button through the resolved selector to an option handler, which passes
 * them to the callback the caller stored.
 */
#include "extesions/MTipsUI.h"

#include "ccb/ScreenLoaderRegistry.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "uifile/NodeLoaderLibrary.h"

MTipsUI* MTipsUI::popUp(const std::string& fileName) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        engine::log("MTipsUI: no running scene to show %s in", fileName.c_str());
        return nullptr;
    }
    QCoreLayer* screen = readScreen(getQCoreLayerLibrary(), fileName, nullptr, fileName);
    auto* tips = dynamic_cast<MTipsUI*>(screen);
    if (!tips) {
        if (screen) engine::log("MTipsUI: the root of UI file %s is no MTipsUI", fileName.c_str());
        return nullptr;
    }
    // Runs before addChild, so an overriding dialog has its texts in place by the time it joins
    // the scene.
    tips->setContent();
    scene->addChild(tips, kPopUpZOrder);
    return tips;
}

zuvream::ControlHandler MTipsUI::onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) {
    // A handler found by the base class wins; the option names are compared only after it returns
    // none.
    if (zuvream::ControlHandler handler = QCoreLayer::onResolveZUVCCControlSelector(target, name))
        return handler;
    if (target != this) return nullptr;
    if (name == "option1Click") return static_cast<zuvream::ControlHandler>(&MTipsUI::option1Click);
    if (name == "option2Click") return static_cast<zuvream::ControlHandler>(&MTipsUI::option2Click);
    if (name == "option3Click") return static_cast<zuvream::ControlHandler>(&MTipsUI::option3Click);
    return nullptr;
}

void MTipsUI::option1Click(engine::Ref* sender, engine::Control::EventType event) {
    // Calling an empty std::function would throw, so a click on an option without a callback does
    // nothing.
    if (_option1) _option1(sender, event);
}

void MTipsUI::option2Click(engine::Ref* sender, engine::Control::EventType event) {
    if (_option2) _option2(sender, event);
}

void MTipsUI::option3Click(engine::Ref* sender, engine::Control::EventType event) {
    if (_option3) _option3(sender, event);
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<MTipsUILoader>("MTipsUI");
}  // namespace
