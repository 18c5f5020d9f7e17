#pragma once
// The player's profile on the social server and the lives friends gifted:
// uploads the local profile (after each won level and from the profile
// editor), fetches the server's copy, and keeps the downloaded gifts in their
// save file, counted, listed and used. The gift-use request carries only the
// gift's id: the server must check that the gift is the sender's. One module
// for the process, created on first use (which loads the gifts). Engine thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ProtoCommon.pb.h"
#include "common/json11/json11.h"

class UserInfoModule {
public:
    static UserInfoModule* getInstance();
    static void resetForTest();

    struct LivesGiftItem {
        std::string giftId;
        std::string senderId;
        std::string senderName;
    };
    using Done = std::function<void(bool ok)>;
    using GiftsDone = std::function<void(bool ok, const std::vector<LivesGiftItem>& gifts)>;


    int getGiftLivesCount() const { return _gifts.gifts_size(); }
    // Nothing when a gift with that id is stored; else appends it and saves.
    void addGiftLive(const std::string& giftId, const std::string& senderId, const std::string& senderName,
                     int value);
    // Three empty strings outside the store.
    LivesGiftItem getLifeGift(int index) const;
    std::vector<LivesGiftItem> getLivesGiftList() const;
    // Both rewrite the store (every mark 0), save it and announce
    // "CustomEvent_GiftLifeUsed", even when nothing was removed. False (logged,
    // the store as it was, nothing announced) when the save failed: a gift
    // whose use cannot be saved is not to be paid.
    bool deleteGiftLife(int n);  // the n oldest
    bool deleteGiftLife(const std::string& giftId);
    // False (logged by the writer) when the write failed.
    bool saveData() const;

    void c2s_uploadUserInfo(const Done& callback);
    void c2s_getUserInfo(const Done& callback);
    void c2s_livesGiftGetAll(const GiftsDone& callback);
    void c2s_livesGiftUse(const std::string& giftId, const Done& callback);
    // Stores every gift waiting on the server.
    void c2s_livesGiftUseAll(const Done& callback);

    // A gift list reply; false (out untouched) when it is not a list or is
    // past kMaxGifts.
    static bool parseGiftList(const json11::Json& json, std::vector<LivesGiftItem>& out);

    // The server's view of the profile, written only by a profile reply.
    bool isProfileReceived() const { return _profileReceived; }
    const std::string& getName() const { return _name; }
    int getGender() const { return _gender; }
    int getMaxLevel() const { return _maxLevel; }
    int getChampionCount() const { return _championCount; }
    const std::string& getCountry() const { return _country; }
    int getAvatarId() const { return _avatarId; }
    const std::string& getGuildName() const { return _guildName; }

    static constexpr const char* kSaveFileName = "archived_for_userinfodata.dat";
    // The most gifts a reply may list.
    static constexpr size_t kMaxGifts = 500;

    UserInfoModule();

private:
    bool rewriteWithout(std::vector<LivesGiftItem> remaining);

    bool _profileReceived = false;
    std::string _name;
    int _gender = 1;
    int _maxLevel = 0;
    int _championCount = 0;
    std::string _country;
    int _avatarId = 0;
    std::string _guildName;
    ProtoCommon::UserInfoData _gifts;
};
