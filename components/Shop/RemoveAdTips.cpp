#include "components/Shop/RemoveAdTips.h"

#include <new>

#include "CoreFunc.h"
#include "QuorvidAd/MAdUtils.h"
#include "TQSceneMng.h"
#include "common/support/AppLifecycleTable.h"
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

namespace {

// An ad page that raised the remove-ads flag while the app was away opens the
// tip 0.5 s after the return, on the game scene while a level is open, else the
// home scene, unless the player ticked don't-show-again.
void onForeground(AppLifecycle&) {
    if (!MAdUtils::showRemoveAds || RemoveAdTips::dontShowAgain()) return;
    MAdUtils::showRemoveAds = false;
    engine::Node* host = TQSceneMng::getInstance()->getCurrentScene();
    CoreFunc::delayNodeFunction([] { RemoveAdTips::create()->popup(nullptr); }, host, 0.5f);
}

const bool kLifecycle =
    AppLifecycleTable::add({{AppLifecycleEvent::Foreground, "RemoveAdTips::popup", &onForeground}});

}  // namespace
