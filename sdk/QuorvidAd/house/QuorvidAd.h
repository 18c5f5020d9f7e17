#pragma once
// One house-ad placement: the makers' own ads offered for a placement id,
// fetched from the house-ad gateway without the apps already installed, kept
// in the Java side's store, their resource packs downloaded and unpacked
// under the house-ads folder, and the impression and click reports. Owned by
// the house-ad controllers for the whole run. Engine thread.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "json11/json11.h"

struct IconCcbiPathData {
    std::string plistPath;
    std::string ccbiPath;
    int adIndex = -1;
};

class QuorvidAd {
public:
    QuorvidAd() = default;
    explicit QuorvidAd(std::string placementId);
    virtual ~QuorvidAd() = default;

    void requestAdArray(std::string deviceId);
    long getAdMaxNum() const { return static_cast<long>(mAdDataArray.size()); }
    const std::string& getAdPlacementId() const { return placementId; }
    // "0" outside the list.
    std::string getAdPlacementIdByMapIndex(int index) const;
    // "0" for an empty list, else "," + adsId for every entry.
    std::string getAdPlacementIdSavedAll() const;
    void startDownloadTask();
    // [folder path, plists, jpgs, mp3s, pngs] of a ready ad; null otherwise.
    // A pack folder without the interstitial's UI file is removed.
    json11::Json getAdResData(int index);
    IconCcbiPathData getIconCcbiPath(int index);
    void updateIconCcbiPathArray();
    std::vector<IconCcbiPathData> getIconCcbiPathArray() const { return iconCcbiPathArray; }
    void showAd(int index);
    void clickAd(int index);
    virtual void closeAd() {}

    std::string getRequestAdUrl(const std::string& placement, const std::string& screen,
                                const std::string& device) const;
    std::string getShowAdUrl(const std::string& placement, const std::string& device,
                             const std::string& adsId) const;
    std::string getClickAdUrl(const std::string& placement, const std::string& device,
                              const std::string& adsId) const;
    std::string getClickAdUrl_s2s(const std::string& pn, const std::string& placement,
                                  const std::string& device, const std::string& adsId) const;

    // The list reply of the gateway ("NETWORK_FAIL" included).
    void onRequestAdArrayReply(const std::string& reply);

    // What a list reply says: refused (the list stays), empty, or the records.
    struct ListReply {
        enum Outcome { Refused, Empty, Records } outcome = Refused;
        json11::Json::array records;
    };
    static ListReply parseListReply(const std::string& reply);
    // The stored list text as entries; empty when it is not a JSON array.
    static json11::Json::array parseStoredList(const std::string& text);

    // Packs live here, "<writable>QuorvidHouseAds/"; nothing outside it is
    // ever written or removed by a placement.
    static std::string houseAdsFolder();
    // The pack's file name and folder name of a resource (URL or folder
    // name); empty when the name is unsafe (empty, ".", "..", control bytes).
    static std::string packFileName(const std::string& resource);
    static std::string packFolderName(const std::string& resource);
    static bool isSafePackName(const std::string& name);

    const json11::Json::array& getAdDataArray() const { return mAdDataArray; }

private:
    bool inList(int index) const { return index >= 0 && static_cast<size_t>(index) < mAdDataArray.size(); }
    // The entry's three texts; false for an entry that is not one (a damaged store).
    bool entryAt(int index, std::string* productId, std::string* adsId, std::string* resource) const;
    // Resolves a URL entry whose folder exists into a folder entry; the safe
    // folder name, or empty when the pack is not unpacked (or unsafe).
    std::string unpackedFolder(int index);
    void markUnpacked(int index, const std::string& folder);
    void onDownloadAnswer(int index, const std::string& text);
    // The outcome of a pack's unpack, on the engine thread.
    void onPackUnpacked(int index, const std::string& adsId, const std::string& file,
                        const std::string& folder, bool unpacked);
    void removePackFolder(const std::string& folder) const;
    void saveList() const;
    json11::Json::object reportFields() const;
    // The scrambled impression or click report of cmd, its fields and its
    // text logged through the two formats.
    std::string reportUrl(const char* cmd, const char* fieldsLog, const char* textLog,
                          const std::string& placement, const std::string& device,
                          const std::string& adsId) const;

    std::string placementId;
    std::string deviceId;
    json11::Json::array mAdDataArray;
    std::vector<IconCcbiPathData> iconCcbiPathArray;
    // Pack folders being unpacked.
    std::set<std::string> _unpacking;
    // Answers that arrive after the placement is gone find this expired.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
