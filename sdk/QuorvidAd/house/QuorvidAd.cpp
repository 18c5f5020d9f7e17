/*
 * Keeps one placement's list of house ads and the downloaded packs that draw them. A request sends
 * encrypted device fields; an accepted reply replaces the list, which is stored and then walked to
 * download absent packs. A finished download is unpacked in the background, and its entry's third
 * item changes from the pack's URL to its folder name; QuorvidTool::isPath tells the two apart.
 * getAdResData and getIconCcbiPath read the folder and delete it when a needed file is missing.
 * Callbacks carry a weak copy of _alive, so an answer arriving after the object has gone is
 * dropped.
 */
#include "QuorvidAd/house/QuorvidAd.h"

#include <cstdio>

#include "NetAct.h"
#include "QuorvidAd/house/QuorvidAdController.h"
#include "QuorvidFile.h"
#include "QuorvidNet.h"
#include "QuorvidPlatform.h"
#include "Tool/QuorvidTool.h"
#include "analytics/ZuvGoogleAnalytics.h"
#include "engine/base/Log.h"
#include "engine/network/UrlEscape.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr const char* kHouseAdsFolder = "QuorvidHouseAds/";
constexpr const char* kInterstitialFile = "ZuvInterstitialAd.ccbi";
constexpr const char* kDownloadSuccess = "DOWNLOAD_SCUESS";

engine::FileUtils* files() {
    return engine::FileUtils::getInstance();
}

// A file or a folder.
bool pathExists(const std::string& path) {
    return files()->isFileExist(path) || files()->isDirectoryExist(path);
}

// Counts days from 1 in blocks of 1440 minutes since the first launch, not by calendar date: 1439
// minutes gives 1 and 1440 gives 2.
int launchDay() {
    return QuorvidTool::getInstance()->getIntervalMinForFirstLaunch() / 1440 + 1;
}

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// The list stored by an earlier run is usable before any request; text that does not parse to an
// array gives an empty list.
QuorvidAd::QuorvidAd(std::string placement) : placementId(std::move(placement)) {
    mAdDataArray = parseStoredList(QuorvidFile::getInstance()->getAdDataArrayString(placementId));
}

// ---- names and folders ------------------------------------------------------------

std::string QuorvidAd::houseAdsFolder() {
    return files()->getWritablePath() + kHouseAdsFolder;
}

// Accepts one plain path component. A separator, a colon or a dot name could make a path joined
// from it lead out of the house-ads folder. Only the whole names "." and ".." are refused, so
// "a..b" passes.
bool QuorvidAd::isSafePackName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and fail the test
        // below 0x20; the cast lets such names through.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

// An empty result means the resource gives no usable name; callers test for that before building a
// path.
std::string QuorvidAd::packFileName(const std::string& resource) {
    const std::string name = QuorvidTool::getFileNameForPath(resource);
    return isSafePackName(name) ? name : std::string();
}

// Checks the file name and also what is left without the suffix, as taking the suffix off can
// leave an empty or dot name. An entry that already holds a folder name passes through here too.
std::string QuorvidAd::packFolderName(const std::string& resource) {
    const std::string file = QuorvidTool::getFileNameForPath(resource);
    const std::string folder = QuorvidTool::getFileNameNoSuffix(file);
    return isSafePackName(file) && isSafePackName(folder) ? folder : std::string();
}

void QuorvidAd::removePackFolder(const std::string& folder) const {
    // Only a checked name under the house-ads folder is ever removed.
    if (!isSafePackName(folder)) return;
    files()->removeDirectory(houseAdsFolder() + folder + "/");
}

// ---- the list -------------------------------------------------------------------

bool QuorvidAd::entryAt(int index, std::string* productId, std::string* adsId, std::string* resource) const {
    if (!inList(index)) return false;
    const json11::Json& entry = mAdDataArray[static_cast<size_t>(index)];
    // An entry is [productId, adsId, resource], all strings. The list can come from stored text,
    // so the shape is checked on each read. The outputs are written only when the whole entry is
    // good, and a caller passes null for those it does not need.
    if (!entry.is_array() || entry.array_items().size() != 3) return false;
    const auto& items = entry.array_items();
    for (const auto& item : items)
        if (!item.is_string()) return false;
    if (productId) *productId = items[0].string_value();
    if (adsId) *adsId = items[1].string_value();
    if (resource) *resource = items[2].string_value();
    return true;
}

std::string QuorvidAd::getAdPlacementIdByMapIndex(int index) const {
    std::string adsId;
    // "0" stands for a bad index or a malformed entry.
    return entryAt(index, nullptr, &adsId, nullptr) ? adsId : "0";
}

std::string QuorvidAd::getAdPlacementIdSavedAll() const {
    if (mAdDataArray.empty()) return "0";
    std::string text;
    // Each id is led by a comma: ids 7 and 9 give ",7,9", and a malformed entry adds ",0".
    for (size_t i = 0; i < mAdDataArray.size(); ++i)
        text += "," + getAdPlacementIdByMapIndex(static_cast<int>(i));
    return text;
}

void QuorvidAd::saveList() const {
    QuorvidFile::getInstance()->setAdDataArrayString(placementId, json11::Json(mAdDataArray).dump());
}

// Replaces the entry's URL with the folder name and stores the list at once, so the next run finds
// the pack without a download. The URL is not kept; a later list reply brings it back.
void QuorvidAd::markUnpacked(int index, const std::string& folder) {
    std::string productId, adsId;
    if (!entryAt(index, &productId, &adsId, nullptr)) return;
    mAdDataArray[static_cast<size_t>(index)] = json11::Json::array{productId, adsId, folder};
    saveList();
}

std::string QuorvidAd::unpackedFolder(int index) {
    std::string resource;
    if (!entryAt(index, nullptr, nullptr, &resource)) return std::string();
    const std::string folder = packFolderName(resource);
    if (folder.empty()) {
        engine::log("QuorvidAd %s: entry %d names no usable pack folder (\"%s\"), passed over",
                    placementId.c_str(), index, resource.c_str());
        return std::string();
    }
    // An entry still holding a URL is marked here if its folder has appeared meanwhile, for
    // example through another entry naming the same pack. An entry already holding a folder name
    // is returned without a look at the disk, so callers must cope with missing files.
    if (QuorvidTool::isPath(resource)) {
        if (!pathExists(houseAdsFolder() + folder)) return std::string();
        markUnpacked(index, folder);
    }
    return folder;
}

// ---- request and reply ----------------------------------------------------------

json11::Json::object QuorvidAd::reportFields() const {
    return json11::Json::object{
        {"country", QuorvidPlatform::getCountryCode()},
        {"lan", QuorvidTool::getInstance()->getCurrentLanguageCode()},
        {"launchDay", launchDay()},
        {"maxLevel", QuorvidFile::getInstance()->getMaxLevel()},
    };
}

std::string QuorvidAd::getRequestAdUrl(const std::string& placement, const std::string& screen,
                                       const std::string& device) const {
    json11::Json::object fields = reportFields();
    json11::Json::array installed;
    for (const std::string& name : QuorvidAdController::getInstance()->getInstalledAdArray())
        installed.push_back(name);
    // json11 keeps an object in a std::map, so the text lists the keys in sorted order whatever
    // the order of these assignments.
    fields["DeviceID"] = device;
    fields["adPList"] = installed;
    fields["placementId"] = placement;
    fields["screen"] = screen;
    fields["sdkVersion"] = 2;
    const std::string data = json11::Json(fields).dump();
    QuorvidTool::AdLog("QuorvidAd_requestAdData:%s", data.c_str());
    QuorvidTool::AdLog("QuorvidAdMin_getRequestAdUrl:%d", launchDay());
    const std::string text = QuorvidTool::getInstance()->encrypt(data);
    QuorvidTool::AdLog("QuorvidAd_requestAdUrl:%s", text.c_str());
    return text;
}

void QuorvidAd::requestAdArray(std::string device) {
    // Kept because the show and click reports send the same id.
    deviceId = std::move(device);
    const std::string text = getRequestAdUrl(placementId, QuorvidPlatform::getScreenOrientation(), deviceId);
    std::weak_ptr<int> alive = _alive;
    QuorvidNet::getInstance()->sendHttp(
        NET_ACT_HOUSE_AD_LIST, text,
        [this, alive](const std::string& reply) {
            // Tested before any member is touched, since this may no longer be valid when the
            // reply comes.
            if (alive.expired()) return;
            onRequestAdArrayReply(reply);
        },
        1, 5);
}

// Sorts a reply in three stages. Text that is not JSON, or a status other than 1, returns the
// answer as it was constructed; an accepted reply without readable data is Empty; decrypted data
// that parses gives Records. The caller clears its list on the last two.
QuorvidAd::ListReply QuorvidAd::parseListReply(const std::string& reply) {
    ListReply answer;
    std::string error;
    const json11::Json parsed = json11::Json::parse(reply, error);
    if (!error.empty()) {
        QuorvidTool::AdLog("QuorvidAd_发送失败1");
        return answer;
    }
    if (!parsed["status"].is_number() || parsed["status"].number_value() != 1) {
        QuorvidTool::AdLog("QuorvidAd_发送失败2");
        return answer;
    }
    // The server has accepted the request by now, so a failure below means that there are no ads
    // and the old list has to go.
    answer.outcome = ListReply::Empty;
    if (!parsed["data"].is_string()) {
        QuorvidTool::AdLog("QuorvidAd_没有广告");
        return answer;
    }
    const std::string decoded = QuorvidTool::getInstance()->decrypt(parsed["data"].string_value());
    QuorvidTool::AdLog("QuorvidAd_requestAdUrlCallback:%s", decoded.c_str());
    const json11::Json records = json11::Json::parse(decoded, error);
    if (!error.empty()) {
        QuorvidTool::AdLog("QuorvidAd_没有广告2");
        return answer;
    }
    answer.outcome = ListReply::Records;
    // json11 gives an empty array for a value of another type, so data that is valid JSON but not
    // an array counts as Records with nothing in it.
    answer.records = records.array_items();
    return answer;
}

json11::Json::array QuorvidAd::parseStoredList(const std::string& text) {
    std::string error;
    const json11::Json stored = json11::Json::parse(text, error);
    return error.empty() && stored.is_array() ? stored.array_items() : json11::Json::array();
}

void QuorvidAd::onRequestAdArrayReply(const std::string& reply) {
    QuorvidTool::AdLog("QuorvidAd_requestAdUrlCallback:%s", reply.c_str());
    const ListReply answer = parseListReply(reply);
    // A refused reply leaves the old list in use, and its missing packs are tried again below. An
    // Empty one wipes the list, and the save below stores it empty.
    if (answer.outcome != ListReply::Refused) mAdDataArray.clear();
    if (answer.outcome == ListReply::Records) {
        json11::Json::array list;
        std::string ids;
        for (const json11::Json& record : answer.records) {
            // json11 reads a missing or non-string field as an empty string, so the entry built
            // below has three strings whatever the record holds.
            const std::string productId = record["productId"].string_value();
            // Recorded ahead of the installed check, so products skipped just below are added as
            // well.
            QuorvidFile::getInstance()->addAdPackage(productId);
            if (QuorvidPlatform::isInstalledApp(productId)) {
                QuorvidTool::AdLog("QuorvidAd_已安装productId:%s", productId.c_str());
                continue;
            }
            const std::string path = record["Path"].string_value();
            const std::string folder = packFolderName(path);
            const std::string adsId = record["adsId"].string_value();
            ids += "," + adsId;
            // A pack left on disk by an earlier list goes in by its folder name straight away, and
            // startDownloadTask then passes it over.
            const bool unpacked = !folder.empty() && pathExists(houseAdsFolder() + folder);
            const json11::Json entry = json11::Json::array{productId, adsId, unpacked ? folder : path};
            // Each record takes two neighbouring entries: records A and B give A, A, B, B, while
            // ids names each one once. Indexes into the list count entries, not records.
            list.push_back(entry);
            list.push_back(entry);
        }
        mAdDataArray = std::move(list);
        zuvAnalytics::ZuvGoogleAnalytics::getInstance()->onGetInternalAdConfig(placementId, ids);
    }
    saveList();
    QuorvidTool::AdLog("QuorvidAd_mAdDataArray:%s", json11::Json(mAdDataArray).dump().c_str());
    startDownloadTask();
}

// ---- packs ----------------------------------------------------------------------

void QuorvidAd::startDownloadTask() {
    QuorvidTool::AdLog("QuorvidAd_startDownloadTask");
    for (size_t i = 0; i < mAdDataArray.size(); ++i) {
        const int index = static_cast<int>(i);
        std::string resource;
        // Entries holding a folder name need no download, so only those with a URL go on.
        if (!entryAt(index, nullptr, nullptr, &resource) || !QuorvidTool::isPath(resource)) continue;
        QuorvidTool::AdLog("QuorvidAd_startDownloadTask_url:%s", resource.c_str());
        const std::string file = packFileName(resource);
        const std::string folder = packFolderName(resource);
        QuorvidTool::AdLog("QuorvidAd_writablePath:%s", houseAdsFolder().c_str());
        if (file.empty() || folder.empty()) {
            engine::log("QuorvidAd %s: pack URL \"%s\" names no usable file, not downloaded",
                        placementId.c_str(), resource.c_str());
            continue;
        }
        // The folder's existence alone counts as unpacked, which is why a failed unpack must
        // remove it.
        if (pathExists(houseAdsFolder() + folder)) {
            markUnpacked(index, folder);
            continue;
        }
        files()->createDirectory(houseAdsFolder());
        std::weak_ptr<int> alive = _alive;
        QuorvidNet::getInstance()->downloadFile(
            resource, houseAdsFolder() + file,
            [this, alive, index](const std::string& text) {
                if (alive.expired()) return;
                onDownloadAnswer(index, text);
            },
            "");
    }
}

void QuorvidAd::onDownloadAnswer(int index, const std::string& text) {
    QuorvidTool::AdLog("QuorvidAd_startDownloadTask_responseStr:%s", text.c_str());
    if (text != kDownloadSuccess) return;
    std::string adsId, resource;
    // The index dates from the start of the download and the list may have been replaced since, so
    // the entry is read again and must still hold a URL.
    if (!entryAt(index, nullptr, &adsId, &resource) || !QuorvidTool::isPath(resource)) return;
    const std::string file = packFileName(resource);
    const std::string folder = packFolderName(resource);
    if (file.empty() || folder.empty()) return;
    if (pathExists(houseAdsFolder() + folder)) {
        markUnpacked(index, folder);
        return;
    }
    // One unpack of a pack at a time: a second answer waits for the first's outcome.
    if (!_unpacking.insert(folder).second) return;
    // Unpacked off the engine thread; every entry must lie inside the pack's own folder.
    std::weak_ptr<int> alive = _alive;
    // The zip is named here without the writable path in front, unlike the full path given to
    // downloadFile.
    QuorvidTool::getInstance()->loadZIPInBackground(kHouseAdsFolder + file, "", folder,
                                                    [this, alive, index, adsId, file, folder](bool unpacked) {
                                                        if (alive.expired()) return;
                                                        // Released on success and on failure alike;
                                                        // otherwise a failed pack could not be unpacked
                                                        // again while this object lives.
                                                        _unpacking.erase(folder);
                                                        onPackUnpacked(index, adsId, file, folder, unpacked);
                                                    });
}

void QuorvidAd::onPackUnpacked(int index, const std::string& adsId, const std::string& file,
                               const std::string& folder, bool unpacked) {
    if (unpacked) {
        // The list may have changed meanwhile: only the entry that still names
        // this pack is marked (another finds the folder when it is shown).
        std::string resource;
        if (entryAt(index, nullptr, nullptr, &resource) && packFolderName(resource) == folder)
            markUnpacked(index, folder);
        // Reported with the adsId read before the unpack began, even if the list has changed
        // since.
        zuvAnalytics::ZuvGoogleAnalytics::getInstance()->onDownloadInternalAd(placementId, adsId);
        return;
    }
    engine::log("QuorvidAd %s: pack %s refused or damaged, its folder removed", placementId.c_str(),
                file.c_str());
    // A half-written folder would pass for an unpacked pack in every later existence check.
    removePackFolder(folder);
}

// Answers null when the pack cannot be used, which covers a bad index, a pack not yet unpacked and
// a folder without the interstitial file. The look-up may also mark the entry as unpacked and
// store the list.
json11::Json QuorvidAd::getAdResData(int index) {
    const std::string folder = unpackedFolder(index);
    if (folder.empty()) return json11::Json();
    const std::string folderPath = houseAdsFolder() + folder;
    const std::vector<std::string> paths = QuorvidTool::getFilePathVector(folderPath);
    if (paths.empty()) {
        // Once the empty folder is gone, the pack no longer counts as unpacked, and a later list
        // reply can have it downloaded again.
        removePackFolder(folder);
        return json11::Json();
    }
    json11::Json::array plists, jpgs, mp3s, pngs;
    bool ready = false;
    for (const std::string& path : paths) {
        const std::string name = QuorvidTool::getFileNameForPath(path);
        // Icon files are left to getIconCcbiPath. With a.plist, b.png, c_adIcon.png and the
        // interstitial file in the folder, the result lists a.plist and b.png only.
        if (contains(name, "_adIcon")) continue;
        const std::string suffix = QuorvidTool::getSuffix(name);
        if (suffix == "plist") {
            plists.push_back(name);
        } else if (suffix == "jpg") {
            jpgs.push_back(name);
        } else if (suffix == "mp3") {
            mp3s.push_back(name);
        } else if (name == kInterstitialFile) {
            // This file decides whether the pack is usable; the others are listed if present, and
            // their absence is no failure.
            ready = true;
        } else if (suffix == "png" && !contains(name, "zuvAdPng")) {
            pngs.push_back(name);
        }
    }
    if (!ready) {
        removePackFolder(folder);
        return json11::Json();
    }
    // The order is fixed: folder path, plists, jpgs, mp3s, pngs. The lists hold bare file names,
    // to be joined to the folder path, and may be empty.
    const json11::Json data = json11::Json::array{folderPath, plists, jpgs, mp3s, pngs};
    QuorvidTool::AdLog("QuorvidAd_jsonArray:%s", data.dump().c_str());
    return data;
}

IconCcbiPathData QuorvidAd::getIconCcbiPath(int index) {
    IconCcbiPathData answer;
    const std::string folder = unpackedFolder(index);
    if (folder.empty()) return answer;
    const std::string base = houseAdsFolder() + folder + "/";
    const std::string ccbi = base + folder + "_adIcon.ccbi";
    const std::string plist = base + folder + "_adIcon.plist";
    // A folder named foo must hold foo_adIcon.ccbi, foo_adIcon.plist and the interstitial file. If
    // one is missing the whole folder goes, even when the others are there.
    for (const std::string& path : {ccbi, plist, base + kInterstitialFile}) {
        if (!files()->isFileExist(path)) {
            removePackFolder(folder);
            return answer;
        }
    }
    // Filled in only after all three files are found, so a failed answer keeps its initial
    // adIndex, which updateIconCcbiPathArray recognises as -1.
    answer.plistPath = plist;
    answer.ccbiPath = ccbi;
    answer.adIndex = index;
    return answer;
}

void QuorvidAd::updateIconCcbiPathArray() {
    iconCcbiPathArray.clear();
    for (long i = 0; i < getAdMaxNum(); ++i) {
        IconCcbiPathData icon = getIconCcbiPath(static_cast<int>(i));
        if (icon.adIndex == -1) continue;
        bool seen = false;
        // A record's two entries lead to the same icon file, so the path is compared and the lower
        // index is kept.
        for (const IconCcbiPathData& kept : iconCcbiPathArray) seen = seen || kept.ccbiPath == icon.ccbiPath;
        if (!seen) iconCcbiPathArray.push_back(std::move(icon));
    }
}

// ---- reports --------------------------------------------------------------------

std::string QuorvidAd::reportUrl(const char* cmd, const char* fieldsLog, const char* textLog,
                                 const std::string& placement, const std::string& device,
                                 const std::string& adsId) const {
    // fieldsLog and textLog are used as format strings and need exactly one %s each: the first
    // logs the plain fields, the second the encrypted text that is returned.
    json11::Json::object fields = reportFields();
    fields["DeviceID"] = device;
    fields["adsId"] = adsId;
    fields["cmd"] = cmd;
    fields["placementId"] = placement;
    const std::string data = json11::Json(fields).dump();
    QuorvidTool::AdLog(fieldsLog, data.c_str());
    const std::string text = QuorvidTool::getInstance()->encrypt(data);
    QuorvidTool::AdLog(textLog, text.c_str());
    return text;
}

std::string QuorvidAd::getShowAdUrl(const std::string& placement, const std::string& device,
                                    const std::string& adsId) const {
    return reportUrl("Impressions", "QuorvidAdUrl_ShowAdUrl:%s", "QuorvidAd_showAdUrl:%s", placement, device,
                     adsId);
}

std::string QuorvidAd::getClickAdUrl(const std::string& placement, const std::string& device,
                                     const std::string& adsId) const {
    return reportUrl("Click", "QuorvidAdUrl_ClickAdUrl:%s", "QuorvidAd_clickAdUrl:%s", placement, device,
                     adsId);
}

// Builds a plain query string, unlike the other reports, which are encrypted JSON; here only the
// device id is encrypted.
std::string QuorvidAd::getClickAdUrl_s2s(const std::string& pn, const std::string& placement,
                                         const std::string& device, const std::string& adsId) const {
    // The two labels take 21 characters and two 32-bit numbers at most 11 each, so 44 bytes with
    // the terminator fit in the 64.
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "&launchDay=%d&maxLevel=%d", launchDay(),
                  QuorvidFile::getInstance()->getMaxLevel());
    // The ad and product ids come from the list reply, the codes from the device:
    // each value is percent-encoded.
    const std::string text = "dd=" + engine::urlEscape(QuorvidTool::getInstance()->encrypt(device)) +
                             "&placementId=" + engine::urlEscape(placement) +
                             "&adsId=" + engine::urlEscape(adsId) + "&pn=" + engine::urlEscape(pn) +
                             "&lan=" + engine::urlEscape(QuorvidTool::getInstance()->getCurrentLanguageCode()) +
                             "&country=" + engine::urlEscape(QuorvidPlatform::getCountryCode()) + numbers;
    QuorvidTool::AdLog("QuorvidAdUrl_ClickAdUrl_s2s:%s", text.c_str());
    return text;
}

void QuorvidAd::showAd(int index) {
    std::string adsId;
    // A bad index or a malformed entry sends no report.
    if (!entryAt(index, nullptr, &adsId, nullptr)) return;
    QuorvidNet::getInstance()->sendHttp(NET_ACT_HOUSE_AD_SHOW, getShowAdUrl(placementId, deviceId, adsId),
                                        nullptr, 3, 5);
}

void QuorvidAd::clickAd(int index) {
    std::string productId, adsId;
    if (!entryAt(index, &productId, &adsId, nullptr)) return;
    QuorvidNet* net = QuorvidNet::getInstance();
    // One click goes out as two reports, the encrypted one and the query string. Both are handed
    // to the network before the store page opens, as that may take the player out of the game.
    net->sendHttp(NET_ACT_HOUSE_AD_CLICK, getClickAdUrl(placementId, deviceId, adsId), nullptr, 3, 5);
    net->sendHttp(NET_ACT_HOUSE_AD_TRACK, getClickAdUrl_s2s(productId, placementId, deviceId, adsId), nullptr,
                  3, 5);
    QuorvidPlatform::showMarketForQuorvid(productId);
}
