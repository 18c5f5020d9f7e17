#pragma once
// Downloads newer level files (and configuration tables) after install. Once
// per run it asks the makers' gateway whether the player's level group has a
// newer level version for this app version; when the answer applies it
// downloads one zip archive and, on an unpack thread of its own, checks every
// level file, table and JSON document in it in a staging folder (other files
// pass as they are). Only when all are good is the staged folder, completed
// with the files in use that the update keeps, made durable once and swapped
// in for "hot_assets" in the writable folder; back on the engine thread the
// new level version is recorded and the catalogue and the tables reload. A
// kill leaves the old folder or the new one whole; a failed update changes
// nothing and is tried again on the next run.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class BackgroundQueue;
class Downloader;
class ZipFile;
class HttpClient;
class HttpResponse;
struct DownloadTask;
}  // namespace engine

class HotAssetsModule {
public:
    static HotAssetsModule* getInstance();
    static void resetForTest();
    ~HotAssetsModule();

    // Once per run: prepares the folders, connects the downloader and sends the request.
    void startup();
    // Empties the download folder; creates the hot-assets folder when missing.
    void checkDirectroy();
    const std::string& getHotAssetDir() const { return _hotAssetsDir; }
    const std::string& getDownloadDir() const { return _downloadDir; }

    int getLevelVersion() const { return _levelVersion; }
    // Stores "level_update_version" and reports it, only when it changes.
    void setLevelVersion(int version);
    bool isUseTestServer();
    void setUseTestServer(bool on);

    // The application's version text ("3.7"), read from the engine when the
    // module is made ("1.0" when the application cannot say); the setter is for
    // the developer console and tests.
    void setAppVersion(const std::string& versionText);
    const std::string& getAppVersion() const { return _appVersion; }
    // The version text read as a decimal number, rounded down.
    int getAppVersionNum() const;
    // Where the gateway lives ("https://host"); the path is fixed.
    void setGatewayHost(const std::string& host) { _gatewayHost = host; }
    std::string getRequestUrl() const;
    // "act=501&data=" and the request's JSON.
    std::string getRequestBody();

    // Whether the last answer applies to this player and app version.
    bool isSupportTargetUpdate() const;
    void downLevelCfg();
    void onRequestCfgCallback(engine::HttpClient* client, engine::HttpResponse* response);
    // Parses "3,5-7" into (3,3), (5,7); false, appending nothing, on any bad item.
    static bool spliteStr2pairList(const std::string& text, std::vector<std::pair<int, int>>& out);

    void downloadFile(const std::string& url);
    void onFileTaskSuccess(const engine::DownloadTask& task);
    void onTaskError(const engine::DownloadTask& task, int errorCode, int errorCodeInternal,
                     const std::string& errorText);
    void onTaskProgress(const engine::DownloadTask& task, int64_t received, int64_t total, int64_t expected) {
    }
    // Hands the downloaded archive to the unpack thread, which checks and
    // swaps it in; it is applied on the engine thread at a later frame. False
    // when no update applies or one is being unpacked already.
    bool onDownloadFinished();

    static std::string getFileName(const std::string& path);
    static std::string getFileExtention(const std::string& fileName);
    std::string getFilePathForDownload(const std::string& fileName) const;

    // The fields of the last answer.
    int getRemoteLevelVersion() const { return _remoteLevelVersion; }
    int getMinLevel() const { return _minLevel; }
    const std::string& getArchiveUrl() const { return _archiveUrl; }
    bool isCleanAssets() const { return _cleanAssets; }
    bool isForNewUsers() const { return _forNewUsers; }
    const std::vector<std::pair<int, int>>& getAppVersionRanges() const { return _appVersionRanges; }

    // Largest update applied: archive entries, and bytes of the files it places.
    // A bigger archive is refused whole before anything is written.
    static constexpr size_t kMaxUpdateEntries = 4096;
    static constexpr uint64_t kMaxUpdateBytes = 64ull * 1024 * 1024;
    // The largest reply body of the update check: one configuration document.
    static constexpr size_t kMaxConfigReplyBytes = 1024 * 1024;

    static const char* const kPackageName;
    static const char* const kGatewayPath;
    static const char* const kDefaultGatewayHost;

private:
    HotAssetsModule();
    // What one update's unpack works with: copied off the module, so the
    // unpack thread touches nothing of it.
    struct UpdatePlan {
        std::string archivePath;
        std::string hotAssetsDir;
        std::string stagingDir;
        std::string backupDir;
        bool cleanAssets = false;
        int levelVersion = 0;
    };
    // Unpack thread: checks the archive, stages and checks its files (their
    // names into *names), swaps the staged folder in. False when nothing changed.
    static bool _unpackUpdate(const UpdatePlan& plan, std::vector<std::string>* names);
    // Completes the staged folder with the files in use the update keeps
    // (none when cleaning), syncs it once and swaps it in for the hot-assets
    // folder in one step; the folder in use stays whole when anything fails.
    static bool _swapIn(const UpdatePlan& plan);
    void _applyChanges(const std::vector<std::string>& names);
    static bool _withinUpdateLimits(const engine::ZipFile& zip);

    std::string _hotAssetsDir;
    std::string _downloadDir;
    std::string _stagingDir;
    std::string _backupDir;
    std::string _appVersion;
    std::string _gatewayHost;
    bool _useTestServer = false;
    bool _started = false;
    int _levelVersion = 0;
    bool _cleanAssets = false;
    bool _forNewUsers = false;
    int _remoteLevelVersion = 0;
    int _minLevel = 0;
    std::string _archiveUrl;
    std::vector<std::pair<int, int>> _appVersionRanges;
    std::unique_ptr<engine::Downloader> _downloader;
    bool _unpacking = false;  // an update handed to the unpack thread, not yet applied
    // Last: destroyed first, so a running unpack ends before the rest goes.
    std::unique_ptr<engine::BackgroundQueue> _unpacks;
};
