/*
 * Performs HTTP requests off the engine thread and hands the replies to their callbacks on it.
 * send feeds a queue that a single worker empties in order, while sendImmediate gives its request
 * a thread of its own and may overtake the queue. Both paths meet in perform, which fills in the
 * response, and complete, which puts it in _completed and posts deliverCompleted. _mutex guards
 * the two lists. Closures test the shared _alive flag before touching the client, as it may be
 * gone when they run.
 */
#include "engine/network/HttpClient.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/LogOnce.h"
#include "engine/network/CurlTransfer.h"

namespace engine {

namespace {
std::unique_ptr<HttpClient> s_client;

// UNKNOWN also gives GET, but perform refuses such a request before it's sent, so the name can
// only turn up in the log.
const char* methodName(HttpRequest::Type type) {
    switch (type) {
        case HttpRequest::Type::POST:
            return "POST";
        case HttpRequest::Type::PUT:
            return "PUT";
        case HttpRequest::Type::DELETE:
            return "DELETE";
        default:
            return "GET";
    }
}
}  // namespace

HttpRequest* HttpRequest::create() {
    auto* request = new HttpRequest();
    request->autorelease();
    return request;
}

HttpResponse::HttpResponse(HttpRequest* request) : _request(request) {
    // create leaves the request to the autorelease pool, so this reference is what keeps it alive
    // while a thread reads it.
    if (_request) _request->retain();
}

HttpResponse::~HttpResponse() {
    if (_request) _request->release();
}

HttpClient* HttpClient::getInstance() {
    if (!s_client) s_client.reset(new HttpClient());
    return s_client.get();
}

void HttpClient::resetForTest() {
    s_client.reset();
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    *_alive = false;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Each transfer watches this flag as its stop signal, so the joins below don't have to
        // wait for a timeout.
        _stopping = true;
    }
    _wake.notify_all();
    if (_worker.joinable()) _worker.join();
    for (auto& t : _immediate)
        if (t.thread.joinable()) t.thread.join();
    // Comes after the joins: until then a thread may still write into its response or append it to
    // _completed. With the threads gone, no lock is needed.
    for (HttpResponse* r : _queue) r->release();
    for (HttpResponse* r : _completed) r->release();
}

void HttpClient::startWorker() {
    // The thread is started by the first send and stays joinable until the destructor, so there is
    // never a second one.
    if (!_worker.joinable()) _worker = std::thread([this] { workerLoop(); });
}

// Reference counts are only touched on the engine thread: the response (which
// holds the request) is made here and released after delivery; the worker only
// fills it in.
void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    _poster.bindToCurrentScheduler();
    auto* response = new HttpResponse(request);
    ++_undelivered;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back(response);
        startWorker();
    }
    _wake.notify_one();
}

void HttpClient::sendImmediate(HttpRequest* request) {
    if (!request) return;
    _poster.bindToCurrentScheduler();
    joinFinishedImmediate();
    auto* response = new HttpResponse(request);
    ++_undelivered;
    // Shared because both the thread and its entry in _immediate use the flag, and entries move
    // when the vector grows or shrinks.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // Marked finished before the hand-over, so the delivery can join it.
    std::thread thread([this, response, finished] {
        perform(response);
        *finished = true;
        complete(response);
    });
    _immediate.push_back(ImmediateTransfer{std::move(thread), std::move(finished)});
}

// Must be called without _mutex held. A thread marked finished may still be on its way into
// complete, which takes that lock, and the join would then wait forever.
void HttpClient::joinFinishedImmediate() {
    for (auto it = _immediate.begin(); it != _immediate.end();) {
        if (*it->finished) {
            it->thread.join();
            it = _immediate.erase(it);
        } else {
            ++it;
        }
    }
}

void HttpClient::workerLoop() {
    for (;;) {
        HttpResponse* response = nullptr;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            // Responses left in the queue are released by the destructor, without a callback.
            if (_stopping) return;
            response = _queue.front();
            _queue.pop_front();
        }
        perform(response);
        complete(response);
    }
}

void HttpClient::perform(HttpResponse* response) {
    const HttpRequest* request = response->getHttpRequest();

    std::vector<char> body;
    bool tooLarge = false;
    const size_t clientMax = _maxResponseBytes;
    const size_t requestMax = request->getMaxResponseBytes();
    // A request can lower the client's limit but not raise it: with a client limit of 500, a
    // request limit of 1000 gives 500, one of 200 gives 200, and 0 gives 500.
    const size_t maxBytes = requestMax > 0 ? std::min(requestMax, clientMax) : clientMax;
    CurlTransfer transfer;
    transfer.url = request->getUrl();
    transfer.method = methodName(request->getRequestType());
    transfer.body = request->getRequestData();
    transfer.bodySize = request->getRequestDataSize();
    transfer.headers = request->getHeaders();
    // A timeout of 0 or less in the request means the client's setting; the same goes for the
    // total timeout.
    transfer.connectTimeoutSeconds =
        request->getConnectTimeout() > 0 ? request->getConnectTimeout() : _connectTimeout.load();
    transfer.totalTimeoutSeconds =
        request->getTotalTimeout() > 0 ? request->getTotalTimeout() : _totalTimeout.load();
    transfer.stop = &_stopping;
    transfer.decodeContent = !request->isBodyAsSent();
    transfer.onBody = [&](const char* data, size_t size) {
        // Tested before the append, so the body never grows past maxBytes; a reply of exactly that
        // size is accepted.
        if (body.size() + size > maxBytes) {
            tooLarge = true;
            return false;
        }
        body.insert(body.end(), data, data + size);
        return true;
    };

    CurlTransfer::Result result;
    // Both refusals leave responseCode at 0 and transferred false, so they take the ordinary
    // failure path below.
    if (request->getRequestType() == HttpRequest::Type::UNKNOWN) {
        result.error = "request has no method";
    } else if (transfer.url.empty()) {
        result.error = "request has no address";
    } else {
        result = transfer.run();
    }
    response->setResponseCode(result.responseCode);
    response->setResponseHeader(std::move(result.header));
    // Must be tested first: the abort from onBody also leaves transferred false, and curl's own
    // message would hide the reason.
    if (tooLarge) {
        response->setSucceed(false);
        response->setErrorBuffer("response larger than " + std::to_string(maxBytes) + " bytes");
    } else if (!result.transferred) {
        response->setSucceed(false);
        response->setErrorBuffer(result.error);
    } else if (result.responseCode < 200 || result.responseCode > 299) {
        // The body is kept in this case, so the callback can read what the server said about the
        // error.
        response->setSucceed(false);
        response->setErrorBuffer("HTTP response code " + std::to_string(result.responseCode));
    } else {
        response->setSucceed(true);
    }
    // What arrived of an unfinished transfer is no reply.
    if (tooLarge || !result.transferred) body.clear();
    response->setResponseData(std::move(body));
}

void HttpClient::complete(HttpResponse* response) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Kept in a list and not in the closure, so the destructor can release the response if the
        // closure never gets to run.
        _completed.push_back(response);
    }
    std::shared_ptr<bool> alive = _alive;
    _poster.post([this, alive] {
        if (*alive) deliverCompleted();
    });
}

void HttpClient::deliverCompleted() {
    std::vector<HttpResponse*> ready;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Takes everything that is ready, so one call may deliver several responses and the calls
        // posted for the others find an empty list. The callbacks then run without the lock, which
        // lets them call send.
        ready.swap(_completed);
    }
    joinFinishedImmediate();
    // A local copy, because reading the member after a callback has destroyed the client would
    // touch freed memory.
    const std::shared_ptr<bool> alive = _alive;
    for (HttpResponse* response : ready) {
        // A callback may tear the client down; the rest are then dropped unseen.
        if (*alive) {
            --_undelivered;
            const HttpRequest* request = response->getHttpRequest();
            // Logged here, not on the worker: the log is engine-thread only.
            if (!response->isSucceed() && request->getUrl().empty()) {
                // A client with no address configured fails every request the same way: said once.
                const std::string& tag = request->getTag();
                logOnce("HttpClient no address: " + tag,
                        "HttpClient: %s requests%s%s have no address; they fail",
                        methodName(request->getRequestType()), tag.empty() ? "" : " of ", tag.c_str());
            } else if (!response->isSucceed()) {
                log("HttpClient: %s %s failed: %s", methodName(request->getRequestType()),
                    request->getLoggableUrl().c_str(), response->getErrorBuffer());
            }
            // Copied so that the function being run stays intact even if it replaces the request's
            // callback.
            const HttpResponseCallback callback = request->getResponseCallback();
            if (callback) callback(this, response);
        }
        // Outside the test on purpose: after the swap the client's destructor no longer knows
        // these responses, so they must be released here even when the client is gone.
        response->release();
    }
}

}  // namespace engine
