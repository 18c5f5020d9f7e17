#include "ccb/QCoreBtn.h"

#include "engine/2d/ParticleSystem.h"
#include "uifile/NodeLoaderLibrary.h"
#include "uifile/ZUVReader.h"

QCoreBtn::~QCoreBtn() = default;

QCoreBtn* QCoreBtn::Layer(const std::string& name) {
    zuvream::NodeLoaderLibrary* library = zuvream::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader("QCoreBtn", QCoreBtnLoader::create());
    zuvream::ZUVReader* reader = zuvream::ZUVReader::create(library);
    if (!reader) return nullptr;
    reader->retain();
    engine::Node* root = reader->readNodeGraphFromFile(name);
    const zuvream::ZUVAnimationManagerMapPtr managers = reader->getAnimationManagers();
    reader->release();
    auto* button = dynamic_cast<QCoreBtn*>(root);
    if (!button) {
        engine::log("QCoreBtn: UI file %s gave no button", name.c_str());
        return nullptr;
    }
    button->setAnimManager(managers);
    return button;
}

zuvream::ControlHandler QCoreBtn::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                const std::string& name) {
    if (target == this && name == "onClickCCBButton")
        return static_cast<zuvream::ControlHandler>(&QCoreBtn::onClickCCBButton);
    return nullptr;
}

void QCoreBtn::onNodeLoaded(engine::Node*, zuvream::NodeLoader*) {
    clickable = true;
}

void QCoreBtn::onClickCCBButton(engine::Ref* sender, engine::Control::EventType event) {
    if (!clickable) return;
    clickable = false;
    clickSender = sender;
    clickEvent = event;
    if (clickDelay > 0.f) {
        clScheduOnce(clickDelay);
    } else if (clickCallBack) {
        const ClickCallback callback = clickCallBack;
        callback(sender, event);
    }
}

void QCoreBtn::clScheduOnce(float delay) {
    scheduleOnce(
        [this](float) {
            if (clickCallBack) {
                const ClickCallback callback = clickCallBack;
                callback(clickSender, clickEvent);
            }
        },
        delay, "scheduOnce");
}

void QCoreBtn::resetParticle(const std::string& name) {
    if (auto* particles = getCcbVarByName<engine::ParticleSystem>(name)) particles->resetSystem();
}
