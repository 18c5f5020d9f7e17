/*
 * Runs one update check as a chain of callbacks. startup sends the request, onRequestCfgCallback
 * stores the reply in members and either starts a download or finishes at once, and
 * onFileTaskSuccess passes the finished archive to onDownloadFinished. That method copies what the
 * work needs into a plan for the unpack queue, whose outcome callback records the level version
 * and reloads what changed. The members of the last reply are shared by these steps, so
 * isSupportTargetUpdate is asked again after the download. The version is recorded only after the
 * files are in place, which is what makes a failed update come round again.
 */
#include "core/gamedata/HotAssetsModule.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

#include "ConfigMgr.h"
#include "CoreFunc.h"
#include "ProtoLevels.pb.h"
#include "SingletonRegistry.h"
#include "common/json11/json11.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "core/gamedata/LevelFile.h"
#include "core/gamedata/MLevelData.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Application.h"
#include "engine/base/BackgroundQueue.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/base/ZipFile.h"
#include "engine/network/Downloader.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"

const char* const HotAssetsModule::kPackageName = "game.fizzlemarch.puzzle";
const char* const HotAssetsModule::kGatewayPath = "/adsaccount/www/gateway.php?";
const char* const HotAssetsModule::kDefaultGatewayHost = "https://adsaccount.fizzlemarch.game";

namespace {
const char* const kLevelVersionKey = "level_update_version";
const char* const kTestServerKey = "hot_asset_test_server";
const char* const kDefaultAppVersion = "1.0";

std::unique_ptr<HotAssetsModule>& instanceSlot() {
    static std::unique_ptr<HotAssetsModule> instance;
    return instance;
}

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
// Callers have to skip or refuse the empty ones themselves.
std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return pieces;
}

// A non-empty run of decimal digits that fits an int.
bool parseDecimal(const std::string& text, int& out) {
    // Nine digits is the longest run that fits an int whatever the digits are (999999999 is below
    // 2147483647), so atoi cannot overflow. Longer texts are refused, even those with leading
    // zeros.
    if (text.empty() || text.size() > 9) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    out = std::atoi(text.c_str());
    return true;
}

// Whether an archive entry is a file the update places (logged when skipped and loud).
bool isPlacedEntry(const engine::ZipFile::Entry& entry, bool loud) {
    if (entry.isDirectory()) return false;
    // Only the last part of the entry's path counts, so "levels/12.lvdat" is placed as "12.lvdat".
    // The leading-dot test drops hidden files and also a last part of "..", which would otherwise
    // name the parent of the staging folder.
    const std::string name = HotAssetsModule::getFileName(entry.name);
    if (name.empty() || name[0] == '.') return false;
    // getFileName cuts at '/' only, so a backslash would survive into the file name, and on
    // Windows it would act as a folder separator there.
    if (name.find('\\') != std::string::npos) {
        if (loud)
            engine::log("HotAssetsModule: archive entry %s has a name that cannot be placed; skipped",
                        entry.name.c_str());
        return false;
    }
    return true;
}

// Columns a table must have for its reader to make sense of it.
std::vector<std::string> requiredColumns(const std::string& name) {
    // The names have to match what the readers ask for: the four columns of bubble_info.cfg are
    // those the BubbleInfo constructor looks up, and it ignores the whole table when one is
    // absent. A table not listed here only needs to have a row.
    if (name == "levels_group.cfg") return {"base", "additional"};
    if (name == "bubble_info.cfg") return {"id_group", "level_id", "id_start", "id_end"};
    return {};
}

// Whether a downloaded level file, table or JSON document parses as what its
// extension says (logs why not); other kinds pass as they are.
bool checkDownloadedFile(const std::string& name, const std::string& extension,
                         const std::vector<uint8_t>& bytes, const std::string& stagedPath) {
    if (extension == "lvdat") {
        ProtoLevels::Level level;
        // A bubble off the board is skipped when the level is read, not a damaged file.
        return protoParseScrambled(bytes.data(), bytes.size(), &level, name) &&
               checkLevelHasBubbles(level, name);
    }
    if (extension == "lvbi") {
        ProtoLevels::LevelBriefInfo brief;
        return protoParseScrambled(bytes.data(), bytes.size(), &brief, name);
    }
    if (extension == "json") {
        std::string error;
        json11::Json::parse(std::string(bytes.begin(), bytes.end()), error);
        if (!error.empty()) engine::log("HotAssetsModule: JSON document %s: %s", name.c_str(), error.c_str());
        return error.empty();
    }
    // Other kinds are placed as they are.
    if (extension != "cfg") return true;
    // The table is loaded from the staged path and not from bytes, so the caller has to write the
    // file before it calls this check.
    ConfigData table(stagedPath);
    if (table.getRowCount() == 0) {
        engine::log("HotAssetsModule: table %s has no rows", name.c_str());
        return false;
    }
    for (const std::string& column : requiredColumns(name)) {
        if (!table.existField(column)) {
            engine::log("HotAssetsModule: table %s lacks the column %s", name.c_str(), column.c_str());
            return false;
        }
    }
    return true;
}
}  // namespace

HotAssetsModule* HotAssetsModule::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new HotAssetsModule());
        REGISTER_SINGLETON_RESET(HotAssetsModule);
    }
    return slot.get();
}

// Pointers handed out by getInstance dangle after this. The next getInstance makes a fresh module
// that reads the stored level version again and whose startup can run once more.
void HotAssetsModule::resetForTest() {
    instanceSlot().reset();
}

HotAssetsModule::HotAssetsModule()
    : _appVersion(engine::Application::getVersion()),
      _gatewayHost(kDefaultGatewayHost),
      _downloader(new engine::Downloader()),
      _unpacks(std::make_unique<engine::BackgroundQueue>()) {
    // The folders are only named here; checkDirectroy and the unpack create them. They are
    // siblings in the writable folder because _swapIn hard-links files from the folder in use into
    // the staging folder, and a hard link cannot cross file systems.
    const std::string writable = engine::FileUtils::getInstance()->getWritablePath();
    _hotAssetsDir = writable + "hot_assets";
    _downloadDir = writable + "hot_assets_download";
    _stagingDir = writable + "hot_assets_staging";
    _backupDir = writable + "hot_assets_backup";
    if (_appVersion.empty()) {
        engine::log("HotAssetsModule: the application has no version text; taken as %s", kDefaultAppVersion);
        _appVersion = kDefaultAppVersion;
    }
    // With nothing stored the version is 0, so a reply has to offer at least 1 to count as newer.
    _levelVersion = engine::UserDefault::getInstance()->getIntegerForKey(kLevelVersionKey, 0);
    engine::log("HotAssetsModule: hotAssetsDir:%s", _hotAssetsDir.c_str());
    engine::log("HotAssetsModule: downloadDir:%s", _downloadDir.c_str());
    engine::log("HotAssetsModule: appVersion:%s", _appVersion.c_str());
}

// Defined here, where Downloader and BackgroundQueue are complete types; the header only declares
// them, and unique_ptr needs the full type to delete its object.
HotAssetsModule::~HotAssetsModule() = default;

void HotAssetsModule::startup() {
    if (_started) return;
    _started = true;
    // The folders come first because the archive is written into the download folder, and the
    // callbacks are connected before the request because its reply is what starts a download.
    checkDirectroy();
    _downloader->onFileTaskSuccess = [this](const engine::DownloadTask& task) { onFileTaskSuccess(task); };
    _downloader->onTaskProgress = [this](const engine::DownloadTask& task, int64_t received, int64_t total,
                                         int64_t expected) {
        onTaskProgress(task, received, total, expected);
    };
    _downloader->onTaskError = [this](const engine::DownloadTask& task, int code, int internal,
                                      const std::string& text) { onTaskError(task, code, internal, text); };
    downLevelCfg();
}

void HotAssetsModule::checkDirectroy() {
    auto* files = engine::FileUtils::getInstance();
    // Whatever an earlier run left behind goes, so an archive is not carried over between runs: a
    // download that was cut short starts from the beginning. The hot-assets folder keeps its
    // content.
    files->removeDirectory(_downloadDir);
    files->createDirectory(_downloadDir);
    if (!files->isDirectoryExist(_hotAssetsDir)) files->createDirectory(_hotAssetsDir);
}

void HotAssetsModule::setLevelVersion(int version) {
    // Without this return an unchanged version would be written and reported again. Call this only
    // once the files of that version are in place: isSupportTargetUpdate compares against the
    // stored number, so recording it too early would stop the update from being tried again.
    if (version == _levelVersion) return;
    _levelVersion = version;
    engine::UserDefault::getInstance()->setIntegerForKey(kLevelVersionKey, version);
    GTUserCustomIntDicMgr::getInstance()->setUserHotLevelVersion(version);
}

bool HotAssetsModule::isUseTestServer() {
    _useTestServer = engine::UserDefault::getInstance()->getBoolForKey(kTestServerKey, false);
    return _useTestServer;
}

void HotAssetsModule::setUseTestServer(bool on) {
    if (on == _useTestServer) return;
    _useTestServer = on;
    engine::UserDefault::getInstance()->setBoolForKey(kTestServerKey, on);
}

void HotAssetsModule::setAppVersion(const std::string& versionText) {
    _appVersion = versionText;
    engine::log("HotAssetsModule: appVersion:%s", _appVersion.c_str());
}

int HotAssetsModule::getAppVersionNum() const {
    // "3.7" gives 3, and "10.2.1" gives 10 because atof stops at the second dot. A text that does
    // not begin with a number gives 0.
    return static_cast<int>(std::floor(std::atof(_appVersion.c_str())));
}

std::string HotAssetsModule::getRequestUrl() const {
    return _gatewayHost + kGatewayPath;
}

std::string HotAssetsModule::getRequestBody() {
    // json11 keeps object keys sorted, so the order in the text is confVersion, packname, testMode
    // however they are listed here. The test flag is read from the stored setting at each request.
    const json11::Json data = json11::Json::object{
        {"confVersion", 1}, {"packname", kPackageName}, {"testMode", isUseTestServer() ? 1 : 0}};
    return "act=501&data=" + data.dump();
}

void HotAssetsModule::downLevelCfg() {
    const std::string url = getRequestUrl();
    const std::string body = getRequestBody();
    engine::log("HotAssetsModule: url,%s%s", url.c_str(), body.c_str());
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::POST);
    request->setUrl(url);
    request->setRequestData(body.data(), body.size());
    request->setMaxResponseBytes(kMaxConfigReplyBytes);
    request->setResponseCallback([this](engine::HttpClient* client, engine::HttpResponse* response) {
        onRequestCfgCallback(client, response);
    });
    engine::HttpClient::getInstance()->sendImmediate(request);
    request->release();
}

void HotAssetsModule::onRequestCfgCallback(engine::HttpClient*, engine::HttpResponse* response) {
    if (!response || !response->isSucceed()) {
        engine::log("HotAssetsModule: request faild：%ld", response ? response->getResponseCode() : 0L);
        return;
    }
    const std::string body = response->getResponseDataString();
    if (body.empty()) {
        engine::log("HotAssetsModule: response empty");
        return;
    }
    std::string error;
    const json11::Json outer = json11::Json::parse(body, error);
    if (!error.empty()) {
        engine::log("HotAssetsModule: response json error");
        return;
    }
    // The reply is JSON inside JSON: "data" is a string that holds a second document, so it is
    // parsed on its own. When "data" is absent or not a string, string_value gives an empty text,
    // which json11 reports as a parse error.
    const json11::Json inner = json11::Json::parse(outer["data"].string_value(), error);
    if (!error.empty()) {
        engine::log("HotAssetsModule: data json error");
        return;
    }
    // The inner document has one object per level group, keyed by the group number as text: a
    // player in group 2 reads the object under "2".
    const std::string group = std::to_string(MMapData::getInstance()->getLevelGroup());
    // Taking the reference before the checks is fine with json11: indexing a non-object or an
    // absent key gives a reference to a static null value.
    const json11::Json& config = inner[group];
    if (!inner.is_object() || inner.object_items().count(group) == 0) {
        engine::log("HotAssetsModule: group '%s' does't exist", group.c_str());
        return;
    }
    if (!config["level_version"].is_number()) {
        engine::log("HotAssetsModule: invalid field 'level_version'");
        return;
    }
    if (!config["min_level"].is_number()) {
        engine::log("HotAssetsModule: invalid field 'min_level'");
        return;
    }
    if (config["app_version"].is_null()) {
        engine::log("HotAssetsModule: invalid field 'app_version'");
        return;
    }
    // Cleared first because spliteStr2pairList appends. If it fails, the list stays empty and the
    // method carries on, but isSupportTargetUpdate then finds no matching range and refuses the
    // update. The same happens when app_version is not a string.
    _appVersionRanges.clear();
    if (!spliteStr2pairList(config["app_version"].string_value(), _appVersionRanges)) {
        engine::log("HotAssetsModule: invalid field 'app_version'");
    }
    _remoteLevelVersion = config["level_version"].int_value();
    _minLevel = config["min_level"].int_value();
    _archiveUrl = config["url"].string_value();
    // Both flags start from false for each reply, so one without cmd_pre does not inherit the
    // commands of an earlier reply.
    _cleanAssets = false;
    _forNewUsers = false;
    if (config["cmd_pre"].is_string()) {
        // Commands are matched exactly, without trimming: "clean-assets,for_newusr" sets both
        // flags, while a space after the comma would make the second one unknown. Unknown commands
        // are ignored.
        for (const std::string& command : splitAt(config["cmd_pre"].string_value(), ',')) {
            if (command == "clean-assets") _cleanAssets = true;
            if (command == "for_newusr") _forNewUsers = true;
        }
    }

    // The reply's fields have to be in the members by now, since isSupportTargetUpdate reads them
    // from there. An update for new users is applied only on the first launch.
    if (!isSupportTargetUpdate() || (_forNewUsers && !CoreFunc::isFirstLaunchGame())) return;
    // With an archive the level version is not touched here; it is recorded after the swap.
    // Without one, the reply can still empty the folder, raise the version, or do both.
    if (!_archiveUrl.empty()) {
        downloadFile(_archiveUrl);
        return;
    }
    if (_cleanAssets) {
        auto* files = engine::FileUtils::getInstance();
        // When the folder cannot be emptied the old version stays stored, so the next run sees the
        // update as newer and tries again.
        if (!files->removeDirectory(_hotAssetsDir) || !files->createDirectory(_hotAssetsDir)) {
            engine::log("HotAssetsModule: could not empty %s; level version kept", _hotAssetsDir.c_str());
            return;
        }
        files->purgeCachedEntries();
    }
    setLevelVersion(_remoteLevelVersion);
}

bool HotAssetsModule::spliteStr2pairList(const std::string& text, std::vector<std::pair<int, int>>& out) {
    if (text.empty()) return false;
    // Items are collected here and copied to out only at the end, so a bad item late in the text
    // leaves out as it was.
    std::vector<std::pair<int, int>> pairs;
    for (const std::string& item : splitAt(text, ',')) {
        // Stray commas are allowed: "3,,5-7," gives (3,3) and (5,7), and a text of commas alone
        // succeeds with no pairs.
        if (item.empty()) continue;
        const size_t minus = item.find('-');
        int low = 0, high = 0;
        if (minus == std::string::npos) {
            if (!parseDecimal(item, low)) return false;
            high = low;
        } else {
            // The split is at the first minus, so "1-2-3" fails because "2-3" is not a number, and
            // "-3" or "3-" fails on its empty side. "7-5" parses but is refused as reversed.
            if (!parseDecimal(item.substr(0, minus), low) || !parseDecimal(item.substr(minus + 1), high))
                return false;
            if (high < low) return false;
        }
        pairs.emplace_back(low, high);
    }
    out.insert(out.end(), pairs.begin(), pairs.end());
    return true;
}

bool HotAssetsModule::isSupportTargetUpdate() const {
    if (_levelVersion >= _remoteLevelVersion) {
        engine::log("HotAssetsModule: level version invalid");
        return false;
    }
    // The update is for players who have not yet come to min_level. With min_level 43, a last
    // level of 41 passes (42 is below 43) and a last level of 42 is refused.
    if (MPlayerData::getInstance()->getLastLevel() + 1 >= _minLevel) {
        engine::log("HotAssetsModule: last level greater than target");
        return false;
    }
    const int version = getAppVersionNum();
    // Both ends are included, and only the whole part of the app version counts: "3.7" is compared
    // as 3, so it fits 3-5. An empty list matches no version.
    for (const auto& [low, high] : _appVersionRanges) {
        if (low <= version && version <= high) return true;
    }
    return false;
}

void HotAssetsModule::downloadFile(const std::string& url) {
    const std::string name = getFileName(url);
    // The text after the last slash becomes the stored file name. A url ending in a slash leaves
    // none, and "." or ".." would name a folder. The name also has to end in ".zip", or
    // onFileTaskSuccess will not take the finished file any further.
    if (name.empty() || name == "." || name == "..") {
        engine::log("HotAssetsModule: download error: no file name in %s", url.c_str());
        return;
    }
    _downloader->createDownloadFileTask(url, getFilePathForDownload(name), name);
}

void HotAssetsModule::onFileTaskSuccess(const engine::DownloadTask& task) {
    const std::string name = getFileName(task.storagePath);
    // The name is compared with the url of the latest reply, so a finished file with another name,
    // such as one asked for by an earlier reply, is left alone.
    if (getFileExtention(name) == "zip" && name == getFileName(_archiveUrl)) onDownloadFinished();
}

void HotAssetsModule::onTaskError(const engine::DownloadTask&, int, int, const std::string& errorText) {
    // Nothing is retried in this run. The stored level version has not changed, so the next run's
    // request can offer the same update again.
    engine::log("HotAssetsModule: download error: %s", errorText.c_str());
}

bool HotAssetsModule::onDownloadFinished() {
    // Asked again because the player may have passed levels during the download, which can bring
    // them to min_level.
    if (_archiveUrl.empty() || !isSupportTargetUpdate()) return false;
    // One unpack at a time, because the staging and backup folders have fixed names and a second
    // run would work in the same ones.
    if (_unpacking) {
        engine::log("HotAssetsModule: an update is being unpacked already; this one waits for the next run");
        return false;
    }
    UpdatePlan plan;
    plan.archivePath = getFilePathForDownload(getFileName(_archiveUrl));
    plan.hotAssetsDir = _hotAssetsDir;
    plan.stagingDir = _stagingDir;
    plan.backupDir = _backupDir;
    plan.cleanAssets = _cleanAssets;
    plan.levelVersion = _remoteLevelVersion;
    // Shared by the two callbacks below: the unpack fills the list, and the outcome callback reads
    // it after the unpack has returned.
    auto names = std::make_shared<std::vector<std::string>>();
    _unpacking = true;
    // The queue belongs to this module and drops the outcome once it is gone.
    _unpacks->run([plan, names] { return _unpackUpdate(plan, names.get()); },
                  [this, names, version = plan.levelVersion](bool swapped) {
                      // Cleared before the outcome is looked at, so a failed unpack does not block
                      // a later one.
                      _unpacking = false;
                      if (!swapped) return;
                      // The version comes from the plan and not from _remoteLevelVersion, which a
                      // newer reply may have changed meanwhile. If the app ends between the swap
                      // and this line, the older number stays stored and the update still counts
                      // as newer on the next run.
                      setLevelVersion(version);
                      _applyChanges(*names);
                  });
    return true;
}

bool HotAssetsModule::_unpackUpdate(const UpdatePlan& plan, std::vector<std::string>* names) {
    auto* files = engine::FileUtils::getInstance();
    const std::unique_ptr<engine::ZipFile> zip = engine::ZipFile::openFile(plan.archivePath);
    if (!zip) {
        engine::log("HotAssetsModule: archive %s cannot be opened; nothing changed",
                    plan.archivePath.c_str());
        return false;
    }
    // Common exit for failures once the archive is open. It removes the staging folder and returns
    // false, so callers can write "return dropped()".
    const auto dropped = [&plan] {
        engine::FileUtils::getInstance()->removeDirectory(plan.stagingDir);
        engine::log("HotAssetsModule: update to level version %d dropped; the files in use stay",
                    plan.levelVersion);
        return false;
    };
    // Checked on the entry list alone, before any entry is unpacked.
    if (!_withinUpdateLimits(*zip)) return dropped();

    // Every file is written to the staging folder and checked there first,
    // with no sync each: the staged folder is made durable once, whole.
    files->removeDirectory(plan.stagingDir);
    if (!files->createDirectory(plan.stagingDir)) {
        engine::log("HotAssetsModule: cannot create %s; nothing changed", plan.stagingDir.c_str());
        return false;
    }
    std::set<std::string> seen;
    for (const engine::ZipFile::Entry& entry : zip->entries()) {
        if (!isPlacedEntry(entry, true)) continue;
        const std::string name = getFileName(entry.name);
        const std::string extension = getFileExtention(name);
        std::vector<uint8_t> bytes;
        const std::string staged = plan.stagingDir + "/" + name;
        if (!zip->getFileData(entry.name, &bytes)) {
            engine::log("HotAssetsModule: archive entry %s unreadable", entry.name.c_str());
            return dropped();
        }
        // One path is passed, so a count other than 1 means the file was not written.
        if (engine::FileUtils::writeDiskFiles(bytes.data(), bytes.size(), {staged},
                                              engine::FileUtils::Sync::Nothing) != 1) {
            engine::log("HotAssetsModule: cannot write %s", staged.c_str());
            return dropped();
        }
        if (!checkDownloadedFile(name, extension, bytes, staged)) {
            engine::log("HotAssetsModule: archive entry %s is damaged", entry.name.c_str());
            return dropped();
        }
        // Folders are dropped from entry names, so "a/x.cfg" and "b/x.cfg" share one staged path.
        // The set keeps the name from being listed twice, and so the table from being reloaded
        // twice.
        if (seen.insert(name).second) names->push_back(name);
    }
    if (!_swapIn(plan)) return dropped();
    files->removeDirectory(plan.stagingDir);
    return true;
}

bool HotAssetsModule::_withinUpdateLimits(const engine::ZipFile& zip) {
    if (zip.entries().size() > kMaxUpdateEntries) {
        engine::log("HotAssetsModule: archive has too many entries (%zu, at most %zu)", zip.entries().size(),
                    kMaxUpdateEntries);
        return false;
    }
    uint64_t total = 0;
    for (const engine::ZipFile::Entry& entry : zip.entries()) {
        // Quiet here, because the unpack loop goes through the same entries again and logs the
        // skipped ones. Skipped entries add no bytes, though they did count towards the entry
        // limit above.
        if (!isPlacedEntry(entry, false)) continue;
        // Reads are checked against the declared sizes, so these are the bytes written.
        total += std::min<uint64_t>(entry.uncompressedSize, kMaxUpdateBytes + 1);
        // Each size is cut to one byte over the limit before it is added, so the sum cannot wrap
        // around while a single oversized entry still exceeds the limit. Exactly 67108864 bytes
        // pass.
        if (total > kMaxUpdateBytes) {
            engine::log("HotAssetsModule: archive unpacks to too many bytes (more than %llu)",
                        static_cast<unsigned long long>(kMaxUpdateBytes));
            return false;
        }
    }
    return true;
}

bool HotAssetsModule::_swapIn(const UpdatePlan& plan) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const bool hadFolder = fs::is_directory(plan.hotAssetsDir, ec);
    // Skipped on a first update, when there is nothing to keep, and when cleaning, so that the
    // swapped-in folder holds just the files of the update.
    if (hadFolder && !plan.cleanAssets) {
        // The files in use that the update does not replace join the staged
        // folder, as links where the file system has them, else as copies.
        const fs::path live(plan.hotAssetsDir);
        // The walk reaches a folder before its content, so the folder exists in staging by the
        // time its files are linked. A path already staged is left alone: with a.cfg and b.cfg in
        // use and a new a.cfg staged, the new a.cfg stays and only b.cfg is linked.
        for (fs::recursive_directory_iterator it(live, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path kept = fs::path(plan.stagingDir) / fs::relative(it->path(), live);
            std::error_code itemError;
            if (it->is_directory(itemError)) {
                fs::create_directories(kept, itemError);
            } else if (!fs::exists(fs::symlink_status(kept, itemError))) {
                fs::create_hard_link(it->path(), kept, itemError);
                if (itemError) {
                    // A refused link is not a failure in itself; clearing the error leaves
                    // itemError with the outcome of the copy.
                    itemError.clear();
                    fs::copy_file(it->path(), kept, itemError);
                }
            }
            if (itemError) ec = itemError;
        }
        if (ec) {
            engine::log("HotAssetsModule: cannot keep the files of %s (%s)", plan.hotAssetsDir.c_str(),
                        ec.message().c_str());
            return false;
        }
    }
    // Has to come before the swap: the files were staged without syncing, and a power cut after
    // the swap could otherwise leave the folder in use with incomplete files.
    if (!engine::FileUtils::syncTree(plan.stagingDir)) {
        engine::log("HotAssetsModule: cannot sync %s", plan.stagingDir.c_str());
        return false;
    }
    // One step where the system can: the new folder in place, the old one
    // where it was staged (removed by the caller).
    engine::FileUtils::getInstance()->removeDirectory(plan.backupDir);
    const bool swapped = engine::FileUtils::swapFolderIn(plan.stagingDir, plan.hotAssetsDir, plan.backupDir);
    engine::FileUtils::getInstance()->removeDirectory(plan.backupDir);
    if (!swapped) {
        engine::log("HotAssetsModule: cannot swap %s in for %s", plan.stagingDir.c_str(),
                    plan.hotAssetsDir.c_str());
        return false;
    }
    // A folder's name is recorded in its parent, so the parent is synced for the swap itself to
    // last. The swap has been made by now, and the result is not checked.
    engine::FileUtils::syncParentFolder(plan.hotAssetsDir);
    return true;
}

void HotAssetsModule::_applyChanges(const std::vector<std::string>& names) {
    // Comes before the reloads so that they do not look files up through entries cached before the
    // swap.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    bool levelsChanged = false;
    for (const std::string& name : names) {
        const std::string extension = getFileExtention(name);
        if (extension == "cfg") ConfigMgr::getInstance()->reloadConfig(name);
        // Only noted here, so that the level data is reloaded once after the loop however many
        // level files came. Files of other kinds get no reload of their own.
        if (extension == "lvdat" || extension == "lvbi") levelsChanged = true;
    }
    if (levelsChanged) MLevelData::getInstance()->reloadData();
}

std::string HotAssetsModule::getFileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    // A path without a slash is returned whole, and one ending in a slash gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string HotAssetsModule::getFileExtention(const std::string& fileName) {
    const size_t dot = fileName.rfind('.');
    // Only the last dot counts, so "a.b.zip" gives "zip". A name without a dot is returned whole,
    // so a file called just "cfg" is treated as a table. Case is kept, so "ZIP" does not match
    // "zip".
    return dot == std::string::npos ? fileName : fileName.substr(dot + 1);
}

std::string HotAssetsModule::getFilePathForDownload(const std::string& fileName) const {
    return _downloadDir + "/" + fileName;
}
