#pragma once
// Downloads files over http(s) on worker threads of its own, up to
// kMaxParallelTasks at once, so a stalled server holds up only its own task
// (which then fails on the low-speed limit). A file arrives in a temporary file beside its target and is
// renamed into place only when complete, so the target is never half written.
// Progress, success and error reach the callbacks on the engine thread, in
// that order for each task. Owned by its user; destroying it cancels the
// remaining tasks, whose callbacks then never run.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/network/EngineThreadPoster.h"

namespace engine {

struct DownloadTask {
    // Error codes handed to onTaskError.
    static constexpr int ERROR_NO_ERROR = 0;
    static constexpr int ERROR_INVALID_PARAMS = -1;
    static constexpr int ERROR_FILE_OP_FAILED = -2;
    // The transfer failed; the internal code is libcurl's, or the HTTP status.
    static constexpr int ERROR_TRANSFER_FAILED = -3;

    std::string identifier;
    std::string requestURL;
    std::string storagePath;
};

class Downloader {
public:
    Downloader();
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // Engine thread. Queues a download of url to storagePath (a full disk path;
    // its folder must exist).
    std::shared_ptr<const DownloadTask> createDownloadFileTask(const std::string& url,
                                                               const std::string& storagePath,
                                                               const std::string& identifier = "");

    // bytes received since the last report, total received, total expected (0 when unknown).
    std::function<void(const DownloadTask& task, int64_t bytesReceived, int64_t totalBytesReceived,
                       int64_t totalBytesExpected)>
        onTaskProgress;
    std::function<void(const DownloadTask& task)> onFileTaskSuccess;
    std::function<void(const DownloadTask& task, int errorCode, int errorCodeInternal,
                       const std::string& errorStr)>
        onTaskError;

    static constexpr size_t kMaxParallelTasks = 3;

    // Seconds; defaults 30 (connect) and 0 (no limit on the whole transfer).
    void setConnectTimeout(int seconds) { _connectTimeout = seconds; }
    void setTotalTimeout(int seconds) { _totalTimeout = seconds; }
    // A task receiving less than bytesPerSecond for `seconds` in a row fails
    // as stalled; default 100 bytes a second for 30 seconds.
    void setLowSpeedLimit(int bytesPerSecond, int seconds) {
        _lowSpeedBytes = bytesPerSecond;
        _lowSpeedSeconds = seconds;
    }
    // Largest file accepted; default 512 MiB.
    void setMaxFileBytes(int64_t bytes) { _maxFileBytes = bytes; }

private:
    void workerLoop();
    void run(const std::shared_ptr<const DownloadTask>& task);
    void postError(const std::shared_ptr<const DownloadTask>& task, int code, int internal,
                   const std::string& text);

    std::atomic<int> _connectTimeout{30};
    std::atomic<int> _totalTimeout{0};
    std::atomic<int> _lowSpeedBytes{100};
    std::atomic<int> _lowSpeedSeconds{30};
    std::atomic<int64_t> _maxFileBytes{512LL * 1024 * 1024};
    std::atomic<bool> _stopping{false};
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<const DownloadTask>> _queue;
    std::vector<std::thread> _workers;
    size_t _idleWorkers = 0;  // guarded by _mutex
    EngineThreadPoster _poster;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace engine
