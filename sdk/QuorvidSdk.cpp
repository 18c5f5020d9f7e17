#include "QuorvidSdk.h"

#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/layer/AdNativeCallbacks.h"
#include "QuorvidAd/layer/AdTimeCountUtils.h"
#include "QuorvidPlatform.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"

namespace {
std::unique_ptr<QuorvidSdk>& instanceSlot() {
    static std::unique_ptr<QuorvidSdk> instance;
    return instance;
}
}  // namespace

QuorvidSdk* QuorvidSdk::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<QuorvidSdk>();
        REGISTER_SINGLETON_RESET(QuorvidSdk);
        // The Java class may call in from now on.
        QuorvidPlatform::registerNatives();
        ad::AdNativeCallbacks::registerNatives();
    }
    return slot.get();
}

void QuorvidSdk::resetForTest() {
    instanceSlot().reset();
}

void QuorvidSdk::setLogMode(bool on) {
    QuorvidTool::SetLogMode(on);
    QuorvidPlatform::setLogMode(on);
}

bool QuorvidSdk::isLogMode() {
    return QuorvidTool::IsLogMode();
}

void QuorvidSdk::init(QuorvidDelegate* delegate, int levelType, int group) {
    ad::AdTimeCountUtils::getInstance()->setInGameTimeStart();
    _delegate = delegate;
    _levelType = levelType;
    _group = group;
    _inited = true;
    ad::AdUtils::shared()->init();
}

void QuorvidSdk::onAppEnterBackground() {
    ad::AdTimeCountUtils::getInstance()->onAppPause();
}

void QuorvidSdk::onAppEnterForeground() {
    ad::AdTimeCountUtils::getInstance()->onAppResume();
}
