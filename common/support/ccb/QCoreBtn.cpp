/*
 * Turns clicks on a control inside a loaded UI file into a single callback. While the file is
 * read, the control's selector resolves to onClickCCBButton, and onNodeLoaded then arms the
 * button. A click disarms it and runs the callback at once or, with a positive clickDelay, through
 * clScheduOnce, which uses the stored sender and event.
 */
#include "ccb/QCoreBtn.h"

#include "ccb/ScreenLoaderRegistry.h"
#include "engine/2d/ParticleSystem.h"
#include "uifile/NodeLoaderLibrary.h"

QCoreBtn::~QCoreBtn() = default;

QCoreBtn* QCoreBtn::Layer(const std::string& name) {
    zuvream::NodeLoaderLibrary* library = zuvream::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    if (!library) {
        engine::log("QCoreBtn: no loader library to read UI file %s with", name.c_str());
        return nullptr;
    }
    library->registerNodeLoader("QCoreBtn", QCoreBtnLoader::create());
    // No file name is kept for a button.
    auto* button = dynamic_cast<QCoreBtn*>(readScreen(library, name, nullptr, ""));
    if (!button) engine::log("QCoreBtn: UI file %s gave no button", name.c_str());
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
    // Cleared before the callback runs, so a callback that calls resetButton leaves the button
    // armed.
    clickable = false;
    clickSender = sender;
    clickEvent = event;
    if (clickDelay > 0.f) {
        clScheduOnce(clickDelay);
    } else if (clickCallBack) {
        // The copy keeps the running closure alive even if it replaces or clears clickCallBack.
        const ClickCallback callback = clickCallBack;
        callback(sender, event);
    }
}

void QCoreBtn::clScheduOnce(float delay) {
    scheduleOnce(
        [this](float) {
            // Read when the delay ends, so a callback set or cleared during the wait is the one
            // that counts.
            if (clickCallBack) {
                const ClickCallback callback = clickCallBack;
                callback(clickSender.get(), clickEvent);
            }
        },
        delay, "scheduOnce");
}

void QCoreBtn::resetParticle(const std::string& name) {
    if (auto* particles = getCcbVarByName<engine::ParticleSystem>(name)) particles->resetSystem();
}

namespace {
// Its initializer registers the loader during static initialization; the value itself is not used
// here.
const bool kScreenLoader = ScreenLoaderRegistry::add<QCoreBtnLoader>("QCoreBtn");
}  // namespace
