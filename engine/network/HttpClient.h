#pragma once
// The engine's HTTP client. Transfers run on a worker thread (libcurl); every
// response is delivered on the engine thread, during the director's next frame
// step, through the scheduler's engine-thread queue. Only http and https
// addresses are fetched; certificates are verified.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/network/EngineThreadPoster.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace engine {

class HttpClient {
public:
    static HttpClient* getInstance();
    // Stops the worker (transfers in flight are cut short), drops queued requests
    // and responses not yet delivered (their callbacks never run) and starts a
    // fresh client on next use.
    static void resetForTest();
    static void destroyInstance() { resetForTest(); }

    // Queues the request for the worker (retained until its response is handled).
    void send(HttpRequest* request);
    // Starts the transfer at once on a thread of its own, ahead of the queue.
    void sendImmediate(HttpRequest* request);

    // Seconds; defaults 30 (connect) and 60 (whole transfer).
    void setTimeoutForConnect(int seconds) { _connectTimeout = seconds; }
    int getTimeoutForConnect() const { return _connectTimeout; }
    void setTimeoutForRead(int seconds) { _totalTimeout = seconds; }
    int getTimeoutForRead() const { return _totalTimeout; }
    // Largest body accepted; larger answers fail. Default 64 MiB; a request
    // may ask for less (HttpRequest::setMaxResponseBytes).
    static constexpr size_t kDefaultMaxResponseBytes = 64u * 1024u * 1024u;
    void setMaxResponseBytes(size_t bytes) { _maxResponseBytes = bytes; }

    // Threads of sendImmediate() not yet joined; a finished one is joined at
    // the next delivery or the next sendImmediate().
    size_t immediateThreadCount() const { return _immediate.size(); }
    // Requests sent whose response has not reached its callback yet.
    size_t undeliveredCount() const { return _undelivered; }

    ~HttpClient();

private:
    HttpClient();
    void startWorker();
    void workerLoop();
    // Worker: runs the transfer and fills in the response.
    void perform(HttpResponse* response);
    // Worker: hands the filled-in response to the engine thread.
    void complete(HttpResponse* response);
    // Engine thread: hands every finished response to its callback.
    void deliverCompleted();
    // Engine thread: joins the immediate transfers whose threads have finished.
    void joinFinishedImmediate();

    struct ImmediateTransfer {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    std::atomic<int> _connectTimeout{30};
    std::atomic<int> _totalTimeout{60};
    std::atomic<size_t> _maxResponseBytes{kDefaultMaxResponseBytes};
    std::atomic<bool> _stopping{false};
    std::atomic<size_t> _undelivered{0};
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<HttpResponse*> _queue;
    std::vector<HttpResponse*> _completed;
    std::thread _worker;
    std::vector<ImmediateTransfer> _immediate;  // engine thread only
    EngineThreadPoster _poster;
    // Cleared when the client goes; posted deliveries check it first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace engine
