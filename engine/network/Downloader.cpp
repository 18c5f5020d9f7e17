/*
 * Fetches queued files on a small set of worker threads and posts each outcome to the engine
 * thread. createDownloadFileTask queues a task and adds a thread if needed, workerLoop takes tasks
 * out one by one, and run carries each through to its rename. Posted closures hold a shared flag,
 * _alive, and test it before they touch the Downloader. _mutex guards the queue, the idle count
 * and the sleep on _wake. The destructor joins the workers, so it waits until running transfers
 * have noticed _stopping.
 */
#include "engine/network/Downloader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/network/CurlTransfer.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
// Progress is reported at most once per this many bytes (and at the end).
constexpr int64_t kProgressStep = 64 * 1024;
}  // namespace

Downloader::Downloader() = default;

Downloader::~Downloader() {
    *_alive = false;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Set under the lock, so that a worker can't test the wait condition, miss the change and
        // then sleep through the notify.
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& worker : _workers) worker.join();
}

std::shared_ptr<const DownloadTask> Downloader::createDownloadFileTask(const std::string& url,
                                                                       const std::string& storagePath,
                                                                       const std::string& identifier) {
    auto task = std::make_shared<DownloadTask>();
    task->requestURL = url;
    task->storagePath = storagePath;
    task->identifier = identifier;
    // Comes before the parameter check because postError needs a bound scheduler too; without one
    // the post is dropped.
    _poster.bindToCurrentScheduler();
    if (url.empty() || storagePath.empty() || storagePath.back() == '/') {
        // Posted, not called directly, so the caller has its task before onTaskError runs.
        postError(task, DownloadTask::ERROR_INVALID_PARAMS, 0, "no address or no storage path");
        return task;
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back(task);
        // Compares with the queue length because a worker that has been notified still counts as
        // idle until it gets the lock. With 1 idle worker and 2 waiting tasks, 1 < 2 starts
        // another thread. Once three threads exist, further tasks wait in the queue.
        if (_idleWorkers < _queue.size() && _workers.size() < kMaxParallelTasks)
            _workers.emplace_back([this] { workerLoop(); });
    }
    _wake.notify_one();
    return task;
}

void Downloader::workerLoop() {
    for (;;) {
        std::shared_ptr<const DownloadTask> task;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            ++_idleWorkers;
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            --_idleWorkers;
            // Tasks still in the queue are dropped here without a callback.
            if (_stopping) return;
            task = _queue.front();
            _queue.pop_front();
        }
        run(task);
    }
}

void Downloader::postError(const std::shared_ptr<const DownloadTask>& task, int code, int internal,
                           const std::string& text) {
    // The copy keeps the flag readable after the Downloader is gone. It's a plain bool, so it's
    // tested inside the closure on the engine thread and not on the worker.
    std::shared_ptr<bool> alive = _alive;
    // Logged on the engine thread, which alone may use the log.
    _poster.post([this, alive, task, code, internal, text] {
        if (!*alive) return;
        log("Downloader: %s -> %s failed (%d/%d): %s", task->requestURL.c_str(), task->storagePath.c_str(),
            code, internal, text.c_str());
        if (onTaskError) onTaskError(*task, code, internal, text);
    });
}

void Downloader::run(const std::shared_ptr<const DownloadTask>& task) {
    std::string tmp = FileUtils::temporaryFileTemplate(task->storagePath);
    // mkstemp writes the unique name into tmp, so two tasks with one target don't share a file. It
    // gives access to the owner alone, hence the wider mode set below.
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        postError(task, DownloadTask::ERROR_FILE_OP_FAILED, errno,
                  std::string("cannot create file: ") + std::strerror(errno));
        return;
    }
    ::fchmod(fd, 0644);
    FILE* out = ::fdopen(fd, "wb");
    if (!out) {
        ::close(fd);
        ::unlink(tmp.c_str());
        postError(task, DownloadTask::ERROR_FILE_OP_FAILED, errno, "cannot open file");
        return;
    }

    // Read once, so a changed limit can't affect a running transfer and the error text names the
    // limit that applied.
    const int64_t maxBytes = _maxFileBytes;
    int64_t written = 0;
    bool writeFailed = false;
    bool tooLarge = false;
    int64_t lastReported = 0;
    bool reportedOnce = false;
    std::shared_ptr<bool> alive = _alive;

    CurlTransfer transfer;
    transfer.url = task->requestURL;
    transfer.connectTimeoutSeconds = _connectTimeout;
    transfer.totalTimeoutSeconds = _totalTimeout;
    transfer.lowSpeedBytesPerSecond = _lowSpeedBytes;
    transfer.lowSpeedSeconds = _lowSpeedSeconds;
    transfer.stop = &_stopping;
    transfer.onBody = [&](const char* data, size_t size) {
        // Checked before writing: with a limit of 1000 and 900 written, a piece of 100 is accepted
        // and one of 101 aborts the transfer.
        if (written + static_cast<int64_t>(size) > maxBytes) {
            tooLarge = true;
            return false;
        }
        if (std::fwrite(data, 1, size, out) != size) {
            writeFailed = true;
            return false;
        }
        written += static_cast<int64_t>(size);
        return true;
    };
    transfer.onProgress = [&](int64_t received, int64_t expected) {
        if (received <= 0) return;
        const bool finished = expected > 0 && received >= expected;
        // The first count is reported at once, later ones after a full step. If 16 KiB was
        // reported last and 90 KiB are expected, 70 KiB is skipped, 80 KiB is reported, and 90 KiB
        // is reported as the end.
        if (received - lastReported < kProgressStep && !finished && reportedOnce) return;
        // libcurl can repeat the final count, which would pass the test above each time with a
        // delta of 0.
        if (received == lastReported) return;
        const int64_t delta = received - lastReported;
        lastReported = received;
        reportedOnce = true;
        _poster.post([this, alive, task, delta, received, expected] {
            if (*alive && onTaskProgress) onTaskProgress(*task, delta, received, expected);
        });
    };

    const CurlTransfer::Result result = transfer.run();
    // fflush hands stdio's buffer to the system and fsync puts it on disk. Both must precede the
    // rename, or a crash could leave the target name on incomplete data.
    bool fileOk = !writeFailed && std::fflush(out) == 0 && ::fsync(fileno(out)) == 0;
    if (std::fclose(out) != 0) fileOk = false;

    // Tested first, as stopping makes the transfer fail and that isn't to be reported.
    if (_stopping) {
        ::unlink(tmp.c_str());
        return;
    }
    // An abort from onBody also shows up as a curl error, so the size and file checks come before
    // result.transferred to keep the real cause.
    if (tooLarge) {
        ::unlink(tmp.c_str());
        postError(task, DownloadTask::ERROR_TRANSFER_FAILED, 0,
                  "file larger than " + std::to_string(maxBytes) + " bytes");
        return;
    }
    if (!fileOk) {
        ::unlink(tmp.c_str());
        postError(task, DownloadTask::ERROR_FILE_OP_FAILED, errno, "write failed");
        return;
    }
    if (!result.transferred) {
        ::unlink(tmp.c_str());
        postError(task, DownloadTask::ERROR_TRANSFER_FAILED, result.curlCode, result.error);
        return;
    }
    // An error page transfers without a curl error and would otherwise be stored as the file.
    if (result.responseCode < 200 || result.responseCode > 299) {
        ::unlink(tmp.c_str());
        postError(task, DownloadTask::ERROR_TRANSFER_FAILED, static_cast<int>(result.responseCode),
                  "HTTP response code " + std::to_string(result.responseCode));
        return;
    }
    if (::rename(tmp.c_str(), task->storagePath.c_str()) != 0) {
        // Saved because unlink may overwrite errno.
        const int err = errno;
        ::unlink(tmp.c_str());
        postError(task, DownloadTask::ERROR_FILE_OP_FAILED, err,
                  std::string("rename failed: ") + std::strerror(err));
        return;
    }
    FileUtils::syncParentFolder(task->storagePath);
    // The closure updates FileUtils even when the Downloader is gone, since the file is in place
    // either way.
    _poster.post([this, alive, task] {
        // A name looked for before the file landed is there now.
        FileUtils::getInstance()->forgetMissingFiles();
        if (*alive && onFileTaskSuccess) onFileTaskSuccess(*task);
    });
}

}  // namespace engine
