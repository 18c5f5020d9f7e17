#include "sdk/adsource/AdSourceUtils.h"

#include <memory>

#include "SingletonRegistry.h"
#include "sdk/adsource/AdSourceData.h"

namespace adsource {

namespace {
std::unique_ptr<AdSourceUtils>& instanceSlot() {
    static std::unique_ptr<AdSourceUtils> instance;
    return instance;
}
}  // namespace

AdSourceUtils* AdSourceUtils::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new AdSourceUtils());
        REGISTER_SINGLETON_RESET(AdSourceUtils);
        slot->init();
    }
    return slot.get();
}

void AdSourceUtils::resetForTest() { instanceSlot().reset(); }

AdSourceUtils::~AdSourceUtils() { engine::safeRelease(_currentSource); }

void AdSourceUtils::init() {
    _currentSource = AdSourceData::getInstance()->getMaxPrioritySource();
    _currentSource->retain();
    _logsResendPending = false;
    _googleS2SAnswerCount = 0;
}

bool AdSourceUtils::_isNeedUpdateSource(const AdSource* candidate, const AdSource* current) {
    if (current->fromType == ADSOURCE_FROM_NONE) return true;
    return candidate->getPriority() > current->getPriority();
}

bool AdSourceUtils::_updateMaxPrioritySource(AdSource* candidate) {
    if (!candidate || !_isNeedUpdateSource(candidate, _currentSource)) return false;
    candidate->retain();
    _currentSource->release();
    _currentSource = candidate;
    AdSourceData::getInstance()->saveMaxPrioritySource(candidate);
    return true;
}

}  // namespace adsource
