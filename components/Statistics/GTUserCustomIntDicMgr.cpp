#include "components/Statistics/GTUserCustomIntDicMgr.h"

#include <algorithm>
#include <climits>

#include "CoreFunc.h"
#include "SingletonRegistry.h"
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

void GTUserCustomIntDicMgr::alterPaySucTimes(int n) {
    if (n == 0) return;
    const long long count =
        std::clamp<long long>(static_cast<long long>(_data.paysuctimes()) + n, 0, INT_MAX);
    _data.set_paysuctimes(static_cast<int>(count));
    saveData();
    gtuser2::GTUser::getInstance()->updateCustomIntDic(kPaySucTimesKey, _data.paysuctimes());
}
