#include "EvaluateModule.h"

#include <memory>

#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "common/support/ClosablePopup.h"
#include "components/HomeUI/AfterLevelChain.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/UserDefault.h"

namespace {
// The prompt never shows up to this level number.
constexpr int kLastLevelWithoutPrompt = 11;
constexpr int kFirstPromptLevel = 12;

// The prompt's stand-in until the rating popup is built.
class EvaluatePrompt : public ClosablePopup {
public:
    static EvaluatePrompt* create() {
        auto* prompt = new EvaluatePrompt();
        return engine::finishCreate(prompt, prompt->init());
    }
};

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
    _noLikeLevel = engine::UserDefault::getInstance()->getIntegerForKey(kNoLikeKey, 0);
    const int last = MPlayerData::getInstance()->getLastLevel();
    _nextShowLevel = _noLikeLevel > 0           ? _noLikeLevel
                     : last < kFirstPromptLevel ? kFirstPromptLevel
                                                : last + 11;
}

bool EvaluateModule::isCanShow() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (store->getBoolForKey(kShowKey, false)) return false;
    const int level = GameModelController::getInstance()->getGameLevel() + 1;
    if (level <= kLastLevelWithoutPrompt || level < _nextShowLevel) return false;
    if (level == _noLikeLevel) store->setBoolForKey(kShowKey, true);
    return true;
}

void EvaluateModule::showEvaluateTips(const std::function<void()>& continuation) {
    EvaluatePrompt* prompt = EvaluatePrompt::create();
    if (prompt) TQSceneMng::getInstance()->addUI2PromptLayer(prompt);
    if (!prompt || !prompt->openOnRunningScene(continuation)) {
        if (continuation) continuation();
    }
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
