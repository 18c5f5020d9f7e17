#include "components/PromptBox/MAlertBox.h"

#include "ccb/ModalScreen.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "uifile/NodeLoaderLibrary.h"

MAlertBox* MAlertBox::Show(const char* file, const std::string& title, const std::string& message) {
    zuvream::NodeLoaderLibrary* library = getQCoreLayerLibrary();
    if (!library || !file) return nullptr;
    library->registerNodeLoader("MAlertBox", MAlertBoxLoader::create());
    const std::string name = std::string(file) + ".zuvream";
    auto* box = dynamic_cast<MAlertBox*>(readScreen(library, name, nullptr, file));
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!box || !scene) {
        engine::log("alert box %s: %s", file, box ? "no running scene" : "its file did not read as a box");
        return nullptr;
    }
    if (auto* label = box->getCcbVarByName<engine::Label>("title")) label->setString(title);
    if (auto* label = box->getCcbVarByName<engine::Label>("message")) label->setString(message);
    scene->addChild(box, kZOrder);
    box->playAnim("in");
    return box;
}

zuvream::ControlHandler MAlertBox::onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "onContinueClick")
        return static_cast<zuvream::ControlHandler>(&MAlertBox::onContinueClick);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void MAlertBox::onContinueClick(engine::Ref*, engine::Control::EventType) {
    if (_closing) return;
    std::function<void()> action = std::move(_onContinue);
    _onContinue = nullptr;
    if (action) action();
    close();
}

void MAlertBox::onButtonClick(engine::Ref*, engine::Control::EventType) {
    close();
}

void MAlertBox::close() {
    if (_closing) return;
    _closing = true;
    ModalScreen::leaveThenRun(this, _onClose);
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<MAlertBoxLoader>("MAlertBox");
}  // namespace
