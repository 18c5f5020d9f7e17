/*
 * Holds the gifted lives in a protobuf store with a save file behind it, and the profile last
 * returned by the server. The c2s_ methods each send one request through WebUtils and answer in a
 * callback; those that store something reach the module through getInstance() instead of a
 * captured pointer. c2s_livesGiftUseAll passes its parsed reply to addGiftLive, while both
 * deletions build the remaining list and leave the rest to rewriteWithout, which saves before it
 * announces.
 */
#include "components/Social/UserInfoModule.h"

#include <algorithm>
#include <cstdlib>

#include "SingletonRegistry.h"
#include "app/CoreFunc.h"
#include "common/support/CustomEvents.h"
#include "common/support/SingletonSlot.h"
#include "components/Guild/WebUtils.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "sdk/QuorvidPlatform.h"

namespace {

void onLevelWon(LevelEnd&) {
    // Nobody waits for this upload; the reply handler tests its callback, so a null one is fine.
    UserInfoModule::getInstance()->c2s_uploadUserInfo(nullptr);
}

const bool kLevelEnd = LevelEndTable::add({{LevelEndEvent::Won, "UserInfoModule::c2s_uploadUserInfo",
                                            &onLevelWon, &LevelEndTable::outsideChampionPlay}});

constexpr int kAttempts = 3;

// A decimal text's leading number; 0 for a missing or non-string member.
int numberText(const json11::Json& json, const char* key) {
    // The value has to be text: "12" and "12abc" both read as 12, but an unquoted 12 reads as 0.
    return std::atoi(json[key].string_value().c_str());
}

WebUtils* web() {
    return WebUtils::getInstance();
}

}  // namespace

UserInfoModule* UserInfoModule::getInstance() {
    // Asked before get(), because afterwards the slot is filled and the reset would not be
    // registered.
    if (!SingletonSlot<UserInfoModule>::exists()) REGISTER_SINGLETON_RESET(UserInfoModule);
    return SingletonSlot<UserInfoModule>::get();
}

void UserInfoModule::resetForTest() {
    SingletonSlot<UserInfoModule>::reset();
}

UserInfoModule::UserInfoModule() {
    CoreFunc::protobufLoad(kSaveFileName, _gifts);
}

void UserInfoModule::addGiftLive(const std::string& giftId, const std::string& senderId,
                                 const std::string& senderName, int value) {
    // The id is the key. A gift listed twice, or sent again by a later reply, is stored once, and
    // the first entry keeps its sender and mark.
    for (const ProtoCommon::LifeGift& gift : _gifts.gifts())
        if (gift.giftid() == giftId) return;
    // New gifts go to the end, which keeps the store oldest first; deleteGiftLife(int) depends on
    // that order.
    ProtoCommon::LifeGift* gift = _gifts.add_gifts();
    gift->set_giftid(giftId);
    gift->set_senderid(senderId);
    gift->set_sendername(senderName);
    gift->set_newmark(value);
    saveData();
}

UserInfoModule::LivesGiftItem UserInfoModule::getLifeGift(int index) const {
    // The protobuf accessor does not check the range itself in release builds, so it is done here;
    // valid indexes run from 0 to getGiftLivesCount() - 1.
    if (index < 0 || index >= _gifts.gifts_size()) return LivesGiftItem();
    const ProtoCommon::LifeGift& gift = _gifts.gifts(index);
    return {gift.giftid(), gift.senderid(), gift.sendername()};
}

std::vector<UserInfoModule::LivesGiftItem> UserInfoModule::getLivesGiftList() const {
    std::vector<LivesGiftItem> list;
    for (const ProtoCommon::LifeGift& gift : _gifts.gifts())
        list.push_back({gift.giftid(), gift.senderid(), gift.sendername()});
    return list;
}

bool UserInfoModule::deleteGiftLife(int n) {
    std::vector<LivesGiftItem> list = getLivesGiftList();
    // Clamped to the list: with 3 gifts stored, an n of 5 drops 3 and an n of 0 or -2 drops none.
    // The sign is tested before the cast, since -2 as a size_t would be huge and drop them all.
    const size_t drop = n <= 0 ? 0 : std::min(list.size(), static_cast<size_t>(n));
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(drop));
    return rewriteWithout(std::move(list));
}

bool UserInfoModule::deleteGiftLife(const std::string& giftId) {
    std::vector<LivesGiftItem> list = getLivesGiftList();
    // One match is enough, as addGiftLive lets an id in only once.
    auto it =
        std::find_if(list.begin(), list.end(), [&](const LivesGiftItem& g) { return g.giftId == giftId; });
    if (it != list.end()) list.erase(it);
    return rewriteWithout(std::move(list));
}

bool UserInfoModule::rewriteWithout(std::vector<LivesGiftItem> remaining) {
    // The full copy has to be taken before the clear; it is the only way back if the save fails.
    ProtoCommon::UserInfoData before = _gifts;
    _gifts.clear_gifts();
    for (const LivesGiftItem& item : remaining) {
        ProtoCommon::LifeGift* gift = _gifts.add_gifts();
        gift->set_giftid(item.giftId);
        gift->set_senderid(item.senderId);
        gift->set_sendername(item.senderName);
        // LivesGiftItem has no field for the mark, so the value given to addGiftLive cannot be
        // carried over.
        gift->set_newmark(0);
    }
    if (!saveData()) {
        // Swap puts the old gifts back without copying them again; the unsaved version is
        // destroyed with the local.
        _gifts.Swap(&before);
        engine::log("gifted lives: %s could not be saved; the gifts stay as they were", kSaveFileName);
        return false;
    }
    // Comes after the save, so a listener that asks for the count gets what was written to the
    // file.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(CustomEvents::kGiftLifeUsed);
    return true;
}

bool UserInfoModule::saveData() const {
    return CoreFunc::protobufSave(kSaveFileName, _gifts);
}

bool UserInfoModule::parseGiftList(const json11::Json& json, std::vector<LivesGiftItem>& out) {
    if (!json.is_array()) {
        engine::log("gifted lives reply: the gift list is not a list, refused");
        return false;
    }
    // The limit itself is allowed: 500 gifts pass, while 501 are refused as a whole and not cut to
    // fit.
    if (json.array_items().size() > kMaxGifts) {
        engine::log("gifted lives reply: %zu gifts, past %zu, refused", json.array_items().size(), kMaxGifts);
        return false;
    }
    std::vector<LivesGiftItem> gifts;
    // A member that is missing or not text becomes an empty string, and its entry is still kept.
    for (const json11::Json& item : json.array_items())
        gifts.push_back(
            {item["id"].string_value(), item["sender"].string_value(), item["sender_name"].string_value()});
    out = std::move(gifts);
    return true;
}

// ---- requests ---------------------------------------------------------------------

void UserInfoModule::c2s_uploadUserInfo(const Done& callback) {
    MPlayerData* player = MPlayerData::getInstance();
    // The gender is sent as a number, although the profile reply has its numbers read from text by
    // numberText.
    web()->requestData(
        RequestProtocol_UploadUserInfo,
        {{"device_id", web()->getDeviceId()},
         {"name", player->getUserName()},
         {"gender", static_cast<int>(player->getGender())},
         {"user_icon", player->getProfileIcon()},
         {"country", QuorvidPlatform::getCountryCode()},
         {"max_level", player->getLastLevel()}},
        [callback](WebReqErrLevel level, int32_t, const json11::Json*) {
            if (callback) callback(level == WebReqErrLevel_Ok);
        },
        kAttempts);
}

void UserInfoModule::c2s_getUserInfo(const Done& callback) {
    web()->requestData(
        RequestProtocol_GetUserInfo, {{"device_id", web()->getDeviceId()}},
        [callback](WebReqErrLevel level, int32_t, const json11::Json* data) {
            const bool ok = level == WebReqErrLevel_Ok;
            if (ok) {
                UserInfoModule* module = getInstance();
                // Set before the profile object is looked at: true means that a successful reply
                // came, not that the fields below were filled.
                module->_profileReceived = true;
                // A payload without the profile object leaves the fields as they were.
                const json11::Json& info = (*data)["userBaseInfo"];
                if (info.is_object()) {
                    // The object replaces the whole profile. A member it lacks empties its field
                    // or sets it to 0 and does not keep the earlier value.
                    module->_name = info["name"].string_value();
                    module->_gender = numberText(info, "gender");
                    module->_maxLevel = numberText(info, "max_level");
                    module->_championCount = numberText(info, "champion_count");
                    module->_avatarId = numberText(info, "user_icon");
                    module->_country = info["country"].string_value();
                    module->_guildName = info["guild"].string_value();
                }
            }
            if (callback) callback(ok);
        },
        kAttempts);
}

void UserInfoModule::c2s_livesGiftGetAll(const GiftsDone& callback) {
    web()->requestData(
        RequestProtocol_LivesGiftGetAll, {{"device_id", web()->getDeviceId()}},
        [callback](WebReqErrLevel level, int32_t, const json11::Json* data) {
            std::vector<LivesGiftItem> gifts;
            // The order of the test matters: data is dereferenced only once the level is known to
            // be Ok. On failure the callback still gets a list, an empty one.
            const bool ok = level == WebReqErrLevel_Ok && parseGiftList(*data, gifts);
            if (callback) callback(ok, gifts);
        },
        kAttempts);
}

// Only tells the server. The local store is left alone, so taking the gift out of it needs a
// separate deleteGiftLife call.
void UserInfoModule::c2s_livesGiftUse(const std::string& giftId, const Done& callback) {
    web()->requestData(
        RequestProtocol_LivesGiftUse, {{"gift_id", giftId}},
        [callback](WebReqErrLevel level, int32_t, const json11::Json*) {
            if (callback) callback(level == WebReqErrLevel_Ok);
        },
        kAttempts);
}

void UserInfoModule::c2s_livesGiftUseAll(const Done& callback) {
    web()->requestData(
        RequestProtocol_LivesGiftUseAll, {{"device_id", web()->getDeviceId()}},
        [callback](WebReqErrLevel level, int32_t, const json11::Json* data) {
            std::vector<LivesGiftItem> gifts;
            const bool ok = level == WebReqErrLevel_Ok && parseGiftList(*data, gifts);
            if (ok) {
                UserInfoModule* module = getInstance();
                // Each gift that is new to the store is appended and saved on its own, before the
                // callback runs, so the caller can already read the new count there.
                for (const LivesGiftItem& gift : gifts)
                    module->addGiftLive(gift.giftId, gift.senderId, gift.senderName, 1);
            }
            if (callback) callback(ok);
        },
        kAttempts);
}
