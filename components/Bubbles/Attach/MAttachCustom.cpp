/*
 * Holds a callback for the attachment's departure: without a parent it runs at once, otherwise
 * after the delay, just before the attachment removes itself.
 */
#include "components/Bubbles/Attach/MAttachCustom.h"

#include <new>

#include "CoreFunc.h"
#include "components/Bubbles/Attach/MAttachRegistry.h"

MAttachCustom* MAttachCustom::create() {
    auto* attach = new (std::nothrow) MAttachCustom();
    return attach ? engine::finishCreate(attach, attach->engine::Node::init()) : nullptr;
}

float MAttachCustom::explode(float delay) {
    // A copy, so replacing the stored callback during the delay does not change what runs.
    std::function<void()> callback = _onExplode;
    if (!getParent()) {
        if (callback) callback();
        return delay;
    }
    CoreFunc::delayNodeFunction(
        [this, callback] {
            if (callback) callback();
            removeFromParent();
        },
        this, delay);
    return delay;
}

REGISTER_ATTACH(Custom, {AttachType_Custom, "Custom", &createAttachOf<MAttachCustom>})
