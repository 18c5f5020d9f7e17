/*
 * Chooses and opens the promotion popups offered at a placement. The JSON document lists popup ids
 * per placement, and PromotionPopups supplies each popup's readiness, pacing and show function.
 * showAd opens at most one popup, while showAllAd queues the ready ones and opens them one after
 * another, each close callback starting the next. Both rely on isCanShow, which weighs what is on
 * screen, the stored mask of daily popups and the time of the last close.
 */
#include "QuorvidAd/IAPAdsMgr.h"

#include <cstdlib>
#include <string>

#include "MMainUsedScene.h"
#include "QuorvidAd/PromotionPopups.h"
#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "TimeModule.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"

namespace {

std::unique_ptr<IAPAdsMgr>& instanceSlot() {
    static std::unique_ptr<IAPAdsMgr> instance;
    return instance;
}

// The name is also the key under "interstitials" in the document, so the two must match or the
// placement offers nothing. A value outside the enum gives null, which configsOf treats as no
// popups.
const char* placementName(IAPAdsPlacement placement) {
    switch (placement) {
        case IAPAdsPlacement_HomePage:
            return "HomePage";
        case IAPAdsPlacement_InMapEnterForeground:
            return "InMapEnterForeground";
        case IAPAdsPlacement_LevelClose:
            return "LevelClose";
        case IAPAdsPlacement_ShopClose:
            return "ShopClose";
        case IAPAdsPlacement_GameFailed:
            return "GameFailed";
        case IAPAdsPlacement_GameBackHome:
            return "GameBackHome";
    }
    return nullptr;
}

int64_t nowMillis() {
    return engine::Clock::getInstance().unixTimeMillis();
}

}  // namespace

IAPAdsMgr* IAPAdsMgr::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<IAPAdsMgr>();
        REGISTER_SINGLETON_RESET(IAPAdsMgr);
    }
    return slot.get();
}

void IAPAdsMgr::resetForTest() {
    instanceSlot().reset();
}

IAPAdsMgr::IAPAdsMgr() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(kDocument);
    if (path.empty()) {
        engine::log("IAPAdsMgr: %s not found, no promotion popup is offered", kDocument);
        return;
    }
    if (!loadDocument(files->getStringFromFile(path)))
        engine::log("IAPAdsMgr: %s does not parse, no promotion popup is offered", kDocument);
}

// A failed parse also drops the document and gap loaded before, so later lookups find no ids
// instead of stale ones.
bool IAPAdsMgr::loadDocument(const std::string& text) {
    std::string error;
    json11::Json document = json11::Json::parse(text, error);
    if (!error.empty()) {
        _document = json11::Json();
        _showGap = 0;
        return false;
    }
    _document = std::move(document);
    // Seconds, kept in milliseconds; a gap out of range counts as none.
    const double gap = _document["ad"]["global"]["showGap"].number_value();
    // The range is tested before the cast, since converting an oversized double to an integer is
    // undefined. A gap of 90.7 is cut to 90 and stored as 90000; a missing or non-numeric one
    // reads 0.
    _showGap = gap > 0 && gap < 1e12 ? static_cast<int64_t>(gap) * 1000 : 0;
    return true;
}

// The result points into _document, so it is valid only until the next loadDocument.
const json11::Json* IAPAdsMgr::configsOf(const IAPAdsPlacement& placement) const {
    const char* name = placementName(placement);
    if (!name) return nullptr;
    // This placement also needs a UI scene with a home layer; without them it offers nothing.
    if (placement == IAPAdsPlacement_InMapEnterForeground) {
        MMainUsedScene* scene = TQSceneMng::getInstance()->getUIScene();
        if (!scene || !scene->getMHomeLayer()) return nullptr;
    }
    const json11::Json& configs = _document["ad"]["interstitials"][name]["configs"];
    return configs.is_array() ? &configs : nullptr;
}

int IAPAdsMgr::getAdId(const IAPAdsPlacement& placement) {
    const json11::Json* configs = configsOf(placement);
    if (!configs) return -1;
    // The document's order is the priority: the first ready id wins. -1 stands for no popup.
    for (const json11::Json& id : configs->array_items())
        if (id.is_number() && isReady(id.int_value())) return id.int_value();
    return -1;
}

std::vector<int> IAPAdsMgr::getAllAdId(const IAPAdsPlacement& placement) {
    std::vector<int> ids;
    const json11::Json* configs = configsOf(placement);
    if (!configs) return ids;
    for (const json11::Json& id : configs->array_items())
        if (id.is_number() && isReady(id.int_value())) ids.push_back(id.int_value());
    return ids;
}

bool IAPAdsMgr::isReady(int id) {
    const PromotionPopup* popup = PromotionPopups::find(id);
    return popup && popup->isReady();
}

bool IAPAdsMgr::isDailyPopup(int id) {
    const PromotionPopup* popup = PromotionPopups::find(id);
    return popup && popup->pacing == PromotionPacing::Daily;
}

bool IAPAdsMgr::isShow(IAPAdsId id) const {
    const auto it = _onScreen.find(id);
    return it != _onScreen.end() && it->second;
}

bool IAPAdsMgr::isCanShow(int id) {
    // The order of the tests matters: a daily popup is judged by its bit alone and an Always popup
    // skips the gap, so only the rest wait for it. With a mask of 10 (binary 1010), id 3 is
    // refused (10 & 8 = 8) and id 2 passes. With a gap of 60000, a close 45 seconds ago refuses
    // and one exactly 60 seconds ago allows.
    if (isShow(static_cast<IAPAdsId>(id))) return false;
    const int mask = engine::UserDefault::getInstance()->getIntegerForKey(kShownMaskKey, 0);
    if (isDailyPopup(id)) return (mask & (1 << id)) == 0;
    const PromotionPopup* popup = PromotionPopups::find(id);
    if (popup && popup->pacing == PromotionPacing::Always) return true;
    return nowMillis() - _lastCloseTime >= _showGap;
}

void IAPAdsMgr::closeAd() {
    _lastCloseTime = nowMillis();
}

void IAPAdsMgr::showPlacement(int id, const Done& done) {
    const PromotionPopup* popup = PromotionPopups::find(id);
    // An unknown popup or a refusing willShow still calls done, so a showAllAd run moves on to its
    // next entry.
    if (!popup || (popup->willShow && !popup->willShow())) {
        if (done) done();
        return;
    }
    // Marked before show(), because a popup that closes inside that call would otherwise be marked
    // as open after its callback had cleared it, and isCanShow would keep refusing it.
    setShowState(static_cast<IAPAdsId>(id), true);
    // done is captured by copy, since the caller's reference may be gone by the time the popup
    // closes.
    popup->show([this, id, done] {
        setShowState(static_cast<IAPAdsId>(id), false);
        if (done) done();
    });
}

void IAPAdsMgr::showAd(const IAPAdsPlacement& placement, const Done& done) {
    const int id = getAdId(placement);
    // Only the first ready id is considered: if it may not show now, no later id is tried and done
    // runs at once.
    if (id == -1 || !isCanShow(id)) {
        if (done) done();
        return;
    }
    showPlacement(id, [this, done] {
        if (done) done();
        closeAd();
    });
}

void IAPAdsMgr::showAllAd(const IAPAdsPlacement& placement, const Done& done) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const std::string lastLogin = store->getStringForKey(kLastLoginKey, "");
    if (lastLogin.empty()) {
        store->setStringForKey(kLastLoginKey, std::to_string(TimeModule::getLocalTime()));
    } else {
        const int64_t t = std::strtoll(lastLogin.c_str(), nullptr, 10);
        const int64_t now = TimeModule::getInstance()->getServerTime();
        TimeModule::Date date;
        TimeModule::getTimeDate(t, &date);
        // The midnight that ends the stored day. For a time of 15:30:10, 55810 seconds come off to
        // reach the day's start, then 86400 are added. The mask is cleared only once now is past
        // that moment.
        const int64_t midnight = t - date.hour * 3600 - date.minute * 60 - date.second + 86400;
        if (now > midnight) {
            store->setIntegerForKey(kShownMaskKey, 0);
            store->setStringForKey(kLastLoginKey, std::to_string(now));
        }
    }
    // Readiness is settled here for the whole run, while isCanShow is asked again when each
    // popup's turn comes.
    _queue = getAllAdId(placement);
    _index = 0;
    _runMask = 0;
    show(done);
}

void IAPAdsMgr::show(const Done& done) {
    // An empty queue ends here at once, so done still runs when nothing is ready.
    if (_index >= _queue.size()) {
        if (done) done();
        // This run's popups join those already recorded for the day: a later
        // run that opens none of them must not forget the earlier ones.
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setIntegerForKey(kShownMaskKey, store->getIntegerForKey(kShownMaskKey, 0) | _runMask);
        return;
    }
    extracted(_queue[_index], done);
}

void IAPAdsMgr::extracted(int id, const Done& done) {
    if (!isCanShow(id)) {
        if (done) done();
        ++_index;
        return;
    }
    // One bit per daily id: opening ids 1 and 3 gives 2 | 8 = 10.
    if (isDailyPopup(id)) _runMask |= 1 << id;
    // Advanced before showPlacement, which may call back immediately when the popup is refused.
    // show() would otherwise find the same entry again and recurse without end.
    ++_index;
    showPlacement(id, [this, done] { show(done); });
}
