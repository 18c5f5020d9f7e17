#include "components/Statistics/GTUserCustomIntDicMgr.h"

#include <algorithm>
#include <climits>

#include "CoreFunc.h"
#include "SingletonRegistry.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "sdk/gtuser2/GTUser.h"

const char* const GTUserCustomIntDicMgr::kDataFileName = "file_for_cus_intdic_mgr.dat";

namespace {
std::unique_ptr<GTUserCustomIntDicMgr>& instanceSlot() {
    static std::unique_ptr<GTUserCustomIntDicMgr> instance;
    return instance;
}
}  // namespace

GTUserCustomIntDicMgr* GTUserCustomIntDicMgr::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new GTUserCustomIntDicMgr());
        REGISTER_SINGLETON_RESET(GTUserCustomIntDicMgr);
    }
    return slot.get();
}

void GTUserCustomIntDicMgr::resetForTest() {
    instanceSlot().reset();
}

GTUserCustomIntDicMgr::GTUserCustomIntDicMgr() {
    CoreFunc::protobufLoad(kDataFileName, _data);
}

void GTUserCustomIntDicMgr::setUserHotLevelVersion(int version) {
    if (_data.userhotlevelversion() == version) return;
    _data.set_userhotlevelversion(version);
    CoreFunc::protobufSave(kDataFileName, _data);
}

void GTUserCustomIntDicMgr::saveData() const {
    CoreFunc::protobufSave(kDataFileName, _data);
}

int GTUserCustomIntDicMgr::added(int count, int n) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(count) + n, 0, INT_MAX));
}

void GTUserCustomIntDicMgr::alterPurchaseStartOnShopTips(int n) {
    if (n == 0) return;
    _data.set_purchasestartonshoptips(added(_data.purchasestartonshoptips(), n));
    saveData();
}

void GTUserCustomIntDicMgr::alterChampionPlayEnterTimes(int n) {
    if (n == 0) return;
    _data.set_championplayentertimes(added(_data.championplayentertimes(), n));
    saveData();
}

void GTUserCustomIntDicMgr::alterNotificationTipsNum(int n) {
    if (n == 0) return;
    _data.set_notificationtipsnum(added(_data.notificationtipsnum(), n));
    saveData();
}

void GTUserCustomIntDicMgr::alterClickGameSettingTimes(int n) {
    if (n == 0) return;
    _data.set_clickgamesettingtimes(added(_data.clickgamesettingtimes(), n));
    gtuser2::GTUser::getInstance()->updateCustomIntDic(kClickGameSettingTimesKey,
                                                       _data.clickgamesettingtimes());
}

void GTUserCustomIntDicMgr::setIsColorBlindOpen(bool on) {
    gtuser2::GTUser::getInstance()->updateCustomIntDic(kColorBlindOpenKey, on ? 1 : 0);
}

void GTUserCustomIntDicMgr::alterNotificationTipsBtnContinue(int n) {
    if (n == 0) return;
    _data.set_notificationtipsbtncontinue(added(_data.notificationtipsbtncontinue(), n));
    saveData();
}

void GTUserCustomIntDicMgr::alterPaySucTimes(int n) {
    if (n == 0) return;
    _data.set_paysuctimes(added(_data.paysuctimes(), n));
    saveData();
    gtuser2::GTUser::getInstance()->updateCustomIntDic(kPaySucTimesKey, _data.paysuctimes());
}

namespace {

void onLevelEnd(LevelEnd&) {
    GTUserCustomIntDicMgr::getInstance()->saveData();
}

const bool kLevelEnd =
    LevelEndTable::add({{LevelEndEvent::Report, "GTUserCustomIntDicMgr::saveData", &onLevelEnd}});

}  // namespace
