/*
 * Reads the celebration screen from its UI file and ties the file's button and timeline names to
 * this class. Popup hands the screen to show, which stores the close callback and puts it on the
 * prompt layer; the skeleton is attached while the nodes load. Closing runs through
 * MaxLifeTipsBase.
 */
#include "components/Activity/MaxLifeIncreaseTipsUI.h"

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "spine/QCoreSpine.h"

MaxLifeIncreaseTipsUI* MaxLifeIncreaseTipsUI::popup(const std::function<void()>& onClose) {
    auto* tips = dynamic_cast<MaxLifeIncreaseTipsUI*>(
        readScreenWith(kFileName, {{"MaxLifeIncreaseTipsUI", MaxLifeIncreaseTipsUILoader::create()}}));
    // The cast gives null for a missing screen and also for a root of another class, so both end
    // here and the caller gets nullptr.
    if (!tips) {
        engine::log("MaxLifeIncreaseTipsUI: %s could not be read", kFileName);
        return nullptr;
    }
    tips->show(onClose);
    return tips;
}

void MaxLifeIncreaseTipsUI::show(const std::function<void()>& onClose) {
    setCloseCallback(onClose);
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
}

void MaxLifeIncreaseTipsUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    MaxLifeTipsBase::onNodeLoaded(node, loader);
    QCoreSpine* spine = QCoreSpine::createSpine("spine_maxlife", 1.f);
    engine::Node* centre = getCcbVarByName<engine::Node>("heart_center");
    if (spine && centre) {
        centre->addChild(spine);
        spine->play("in", false);
    }
}

zuvream::ControlHandler MaxLifeIncreaseTipsUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                             const std::string& name) {
    // The handler is a member of this class, so it is handed out only when the target is this very
    // object; other names go on to the base.
    if (target == this && name == "onClickContinue")
        return static_cast<zuvream::ControlHandler>(&MaxLifeIncreaseTipsUI::onCloseClick);
    return MaxLifeTipsBase::onResolveZUVCCControlSelector(target, name);
}

zuvream::CallFuncHandler MaxLifeIncreaseTipsUI::onResolveZUVCCCallFuncSelector(engine::Ref* target,
                                                                               const std::string& name) {
    if (target == this && name == "onHeartFinished")
        return static_cast<zuvream::CallFuncHandler>(&MaxLifeIncreaseTipsUI::onHeartFinished);
    if (target == this && name == "start_fly_heart")
        return static_cast<zuvream::CallFuncHandler>(&MaxLifeIncreaseTipsUI::startFlyHeart);
    return MaxLifeTipsBase::onResolveZUVCCCallFuncSelector(target, name);
}

void MaxLifeIncreaseTipsUI::startFlyHeart(engine::Node*) {
    // The position is taken when the timeline calls; without the node the earlier _flyStart stays.
    if (engine::Node* from = getCcbVarByName<engine::Node>("heart_fly_startpos"))
        _flyStart = CoreFunc::getWorldPosition(from);
}
