/*
 * Decides whether the store-rating prompt opens after a level and moves its next level according
 * to the answers. The after-level step asks isCanShow() and then hands the chain's continuation to
 * the prompt through showEvaluateTips(). UserDefault keeps the no-like level and the shown flag;
 * the delay after a dismissal lives in memory, so init() works out the schedule anew at each
 * start.
 */
#include "EvaluateModule.h"

#include <memory>

#include "SingletonRegistry.h"
#include "components/HomeUI/AfterLevelChain.h"
#include "components/PromptBox/EvaluateUI.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/UserDefault.h"

namespace {
// The prompt never shows up to this level number.
constexpr int kLastLevelWithoutPrompt = 11;
constexpr int kFirstPromptLevel = 12;

std::unique_ptr<EvaluateModule>& instanceSlot() {
    static std::unique_ptr<EvaluateModule> instance;
    return instance;
}
}  // namespace

EvaluateModule* EvaluateModule::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<EvaluateModule>();
        REGISTER_SINGLETON_RESET(EvaluateModule);
    }
    return slot.get();
}

void EvaluateModule::resetForTest() {
    instanceSlot().reset();
}

EvaluateModule::EvaluateModule() {
    init();
}

bool EvaluateModule::init() {
    _noLikeLevel = engine::UserDefault::getInstance()->getIntegerForKey(kNoLikeKey, 0);
    const int last = MPlayerData::getInstance()->getLastLevel();
    // A stored no-like level wins. Without one, last level 11 gives 12 and last level 12 gives 23.
    _nextShowLevel = _noLikeLevel > 0           ? _noLikeLevel
                     : last < kFirstPromptLevel ? kFirstPromptLevel
                                                : last + 11;
    return true;
}

bool EvaluateModule::isCanShow() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (store->getBoolForKey(kShowKey, false)) return false;
    const int level = GameModelController::getInstance()->getGameLevel() + 1;
    if (level <= kLastLevelWithoutPrompt || level < _nextShowLevel) return false;
    // The call that meets the no-like level still returns true but stores the flag, so the next
    // call returns false: ask once per opening.
    if (level == _noLikeLevel) store->setBoolForKey(kShowKey, true);
    return true;
}

void EvaluateModule::showEvaluateTips(const std::function<void()>& continuation) {
    _fromSettings = false;
    EvaluateUI* prompt = EvaluateUI::create();
    // With no prompt to run it, the continuation is called here, so the after-level flow goes on.
    if (prompt)
        prompt->show(continuation);
    else if (continuation)
        continuation();
    _closeCount = 0;
}

void EvaluateModule::showEvaluateSetting() {
    _fromSettings = true;
    if (EvaluateUI* prompt = EvaluateUI::create()) prompt->show(nullptr);
}

void EvaluateModule::setIsShow(bool shown) {
    engine::UserDefault::getInstance()->setBoolForKey(kShowKey, shown);
}

void EvaluateModule::onCloseClick() {
    // A "no" raises the count too, so a close that follows it does not add 10 levels to the 50.
    if (_fromSettings || _closeCount != 0) return;
    _closeCount = 1;
    nextShowLevel();
}

void EvaluateModule::onNoLikeClick() {
    if (_fromSettings) return;
    ++_closeCount;
    // With level index 11 this gives 11 + 1 + 50 = 62.
    _noLikeLevel = _nextShowLevel = GameModelController::getInstance()->getGameLevel() + 1 + kNoLikeDelay;
    engine::UserDefault::getInstance()->setIntegerForKey(kNoLikeKey, _noLikeLevel);
}

namespace {

// The store-rating prompt when it may be shown.
bool afterLevelStep(MHomeLayer&, const std::function<void()>& next) {
    if (EvaluateModule::getInstance()->isCanShow()) {
        EvaluateModule::getInstance()->showEvaluateTips(next);
        return true;
    }
    return false;
}

const bool kAfterLevelStep = AfterLevelChain::add({"EvaluateModule::showEvaluateTips", &afterLevelStep});

}  // namespace
