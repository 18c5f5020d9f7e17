#include "components/Shop/RemoveAdTips.h"

#include <new>

#include "TQSceneMng.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

RemoveAdTips* RemoveAdTips::create() {
    auto* tips = new (std::nothrow) RemoveAdTips();
    return tips ? engine::finishCreate(tips, tips->init()) : nullptr;
}

void RemoveAdTips::popup(const std::function<void()>& done) {
    _done = done;
    engine::UserDefault::getInstance()->setBoolForKey(kFirstPopupKey, false);
    engine::Scene* scene = TQSceneMng::getInstance()->getCurrentScene();
    if (!scene) {
        engine::log("remove-ads tip: no game or home scene to pop up on");
        return;
    }
    scene->addChild(this, TQSceneMng::kPromptZOrder);
}

bool RemoveAdTips::dontShowAgain() {
    return engine::UserDefault::getInstance()->getBoolForKey(kDontShowAgainKey, false);
}
