/*
 * Forwards each question to the object that holds the answer: stored counts and times to
 * QuorvidFile, device facts to QuorvidPlatform, the language to QuorvidTool and the level's entry
 * time to QuorvidLevelStatistics. Nothing is cached in between, so two calls can give different
 * answers when the source changes. The two values of the current run are the exception: they live
 * in the instance and go with it.
 */
#include "QuorvidUserData.h"

#include <memory>

#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/ClampedCast.h"
#include "gtuser2/QuorvidLevelStatistics.h"

namespace {
std::unique_ptr<QuorvidUserData>& instanceSlot() {
    static std::unique_ptr<QuorvidUserData> instance;
    return instance;
}
QuorvidFile* file() {
    return QuorvidFile::getInstance();
}
}  // namespace

QuorvidUserData* QuorvidUserData::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<QuorvidUserData>();
        REGISTER_SINGLETON_RESET(QuorvidUserData);
    }
    return slot.get();
}

// The next getInstance builds a new object, with the start second back at -1 and the play seconds
// at 0; pointers taken earlier are dangling from here on.
void QuorvidUserData::resetForTest() {
    instanceSlot().reset();
}

int QuorvidUserData::getPlayNumForLevel(int level) const { return file()->getPlayNumForLevel(level); }
int QuorvidUserData::getCurLevel() const { return file()->getCurLevel(); }
// Unlike the setters for the current run, this one writes through to QuorvidFile.
void QuorvidUserData::setCurLevel(int level) { file()->setCurLevel(level); }
int QuorvidUserData::getLoginGameNum() const { return file()->getLoginGameNum(); }
int QuorvidUserData::getFirstLaunchSec() const { return file()->getFirstLaunchSec(); }
int QuorvidUserData::getGameTotalTimeSec() const { return file()->getGameTotalTimeSec(); }
int QuorvidUserData::getLevelTotalTimeSec() const { return file()->getLevelTotalTimeSec(); }
int QuorvidUserData::getMaxLevel() const { return file()->getMaxLevel(); }
int QuorvidUserData::getFirstAppVersion() const { return file()->getFirstVersionCode(); }
std::string QuorvidUserData::getRandomUUID() const { return file()->getRandomUUID(); }
int QuorvidUserData::getAdShowForDay(int day) const { return file()->getAdShowForDay(day); }
int QuorvidUserData::getAppVersion() const { return QuorvidPlatform::getAppVersion(); }
std::string QuorvidUserData::getDeviceName() const { return QuorvidPlatform::getDeviceName(); }
std::string QuorvidUserData::getDeviceResolution() const { return QuorvidPlatform::getDeviceResolution(); }
std::string QuorvidUserData::getAndroidVersion() const { return QuorvidPlatform::getAndroidVersion(); }
int QuorvidUserData::getAndroidAPIVersion() const { return QuorvidPlatform::getAndroidAPIVersion(); }
std::string QuorvidUserData::getCountryCode() const { return QuorvidPlatform::getCountryCode(); }
std::string QuorvidUserData::getCurrentLanguageCode() const {
    return QuorvidTool::getInstance()->getCurrentLanguageCode();
}
int QuorvidUserData::getCurEnterLevelTimeSec() const {
    // A value beyond int's range stops at its limit instead of wrapping; -1 passes through
    // unchanged.
    return engine::clampedCast<int>(QuorvidLevelStatistics::getInstance()->getCurEnterLevelTimeSec());
}
