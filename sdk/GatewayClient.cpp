/*
 * Builds a request from a kind and a text, sends it, and judges the reply through the subclass's
 * hooks. A failed reply goes from handleReply to retryOrFail, which either reports failure or goes
 * through sendAfter back to send with one retry fewer. Downloads take a separate path: one map
 * blocks a second download of a running address, the other leads from a task's identifier back to
 * its callback. Timers, reply callbacks and download handlers all capture the client, so their
 * lifetime is tied to it.
 */
#include "GatewayClient.h"

#include <cstdint>

#include "Tool/QuorvidTool.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/network/Downloader.h"
#include "engine/network/HttpClient.h"

GatewayClient::GatewayClient() = default;

GatewayClient::~GatewayClient() {
    *_alive = false;
    // The retry timers capture this, so they must go with the client. The director is only looked
    // up, so destruction at shutdown does not create one.
    if (engine::Director* director = engine::Director::getInstanceIfCreated()) {
        director->getScheduler()->unscheduleAllForTarget(this);
    }
}

GatewayClient::Request GatewayClient::buildRequest(Method method, int act, const std::string& text) const {
    Request request;
    request.method = method;
    if (method == Method::GET) {
        request.url = getUrl(act) + text;
    } else {
        request.url = getUrl(act);
        // Without a zero byte find gives npos and the whole text is kept; "ab\0cd" is sent as
        // "ab".
        request.body = text.substr(0, text.find('\0'));
    }
    return request;
}

void GatewayClient::send(Method method, int act, const std::string& text, const Callback& callback, int retries,
                         int delay) {
    const Request wire = buildRequest(method, act, text);
    // A POST is logged as address plus text, although the two travel apart.
    logLine(method, LogCase::Sending, method == Method::GET ? wire.url : getUrl(act) + text, 0);
    auto* request = new engine::HttpRequest();
    request->setRequestType(method == Method::GET ? engine::HttpRequest::Type::GET : engine::HttpRequest::Type::POST);
    request->setUrl(wire.url);
    if (method == Method::POST) request->setRequestData(wire.body.data(), wire.body.size());
    request->setMaxResponseBytes(maxReplyBytes(act));
    request->setBodyAsSent(takesBodyAsSent(act));
    // The remaining retries ride in the request's own slot.
    request->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(retries)));
    // _alive has its one strong owner in the client, so this handle expires on destruction. The
    // reply callback must test it before it touches this.
    const std::weak_ptr<bool> alive = _alive;
    request->setResponseCallback([this, alive, method, act, text, callback, delay](engine::HttpClient*,
                                                                                  engine::HttpResponse* response) {
        if (alive.expired()) return;
        handleReply(method, act, text, callback, delay, response);
    });
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

void GatewayClient::handleReply(Method method, int act, const std::string& text, const Callback& callback,
                                int delay, engine::HttpResponse* response) {
    // The retry count travels in the request, which is reached through the response. With no
    // response there is nothing to count down, so this case fails without a retry.
    if (!response) {
        if (callback) {
            logLine(method, LogCase::NoResponse, text, 0);
            callback(kNetworkFail);
        }
        return;
    }
    const int retries = static_cast<int>(reinterpret_cast<intptr_t>(response->getHttpRequest()->getUserData()));
    const std::string address = response->getHttpRequest()->getUrl();
    if (response->getResponseCode() == 200 && response->isSucceed()) {
        std::string reply;
        // The order matters: replyText produces the text that the status check reads, and an
        // unreadable body skips that check.
        if (replyText(act, *response->getResponseData(), reply) && checkResponeDataStatus(act, reply)) {
            if (callback) {
                logLine(method, LogCase::Sent, reply, 200);
                callback(reply);
            }
            return;
        }
        retryOrFail(method, act, text, callback, retries, delay, true, 200, text,
                    namesAddressOnFormatFailure() ? address : text);
        return;
    }
    // The retry names the error and the address; the final failure the caller's text.
    retryOrFail(method, act, text, callback, retries, delay, false, response->getResponseCode(),
                response->getErrorBuffer() + std::string(" : ") + address, text);
}

void GatewayClient::retryOrFail(Method method, int act, const std::string& text, const Callback& callback,
                                int retries, int delay, bool formatFailure, long code,
                                const std::string& retryDetail, const std::string& failureDetail) {
    // Retries count the sends after the first: with 2, the request goes out with 2, 1 and 0 left,
    // three times in all, before the failure is reported.
    if (retries > 0) {
        logLine(method, formatFailure ? LogCase::FormatRetry : LogCase::BasicRetry, retryDetail, code);
        sendAfter(method, act, text, callback, retries - 1, delay);
        return;
    }
    // Without a callback the final failure is not logged either.
    if (!callback) return;
    logLine(method, formatFailure ? LogCase::FormatFailure : LogCase::BasicFailure, failureDetail, code);
    callback(kNetworkFail);
}

void GatewayClient::sendAfter(Method method, int act, const std::string& text, const Callback& callback,
                              int retries, int delay) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // The key must be unique among this client's timers, so that two waiting requests of one kind,
    // both starting with "13_" for instance, do not share an entry.
    std::string key = std::to_string(act) + "_" + randomKeyCharacters();
    while (scheduler->isScheduled(key, this)) key = std::to_string(act) + "_" + randomKeyCharacters();
    scheduler->schedule(
        [this, scheduler, key, method, act, text, callback, retries, delay](float) {
            // One shot: the key goes before the request is made again.
            scheduler->unschedule(key, this);
            send(method, act, text, callback, retries, delay);
        },
        this, static_cast<float>(delay < 0 ? 0 : delay), false, key);
}

// The default takes the bytes unchanged and never refuses a body; a client with compressed kinds
// overrides it.
bool GatewayClient::replyText(int, const std::vector<char>& body, std::string& out) const {
    out.assign(body.begin(), body.end());
    return true;
}

// ---- downloads ----------------------------------------------------------------------

void GatewayClient::downloadFile(const std::string& address, const std::string& storagePath,
                                 const Callback& callback, const std::string&) {
    // Running downloads are recognised by address alone, so the same address with another storage
    // path is refused too. The first download goes on untouched.
    if (_downloading.count(address)) {
        QuorvidTool::AdLog("quorvidAd_已经存在此下载:%s", address.c_str());
        // A refusal is an answer too: the caller hears it at once.
        if (callback) callback(kDownloadFail);
        return;
    }
    // The downloader is made on the first download, and its handlers are set once for all tasks.
    if (!_downloader) {
        _downloader = std::make_unique<engine::Downloader>();
        setDownloaderCallbacks();
    }
    // Both maps are filled before the task is created, so its outcome finds its entries however
    // early it comes.
    _downloading[address] = 1;
    std::string identifier = randomKeyCharacters();
    while (_downloadCallbacks.count(identifier)) identifier = randomKeyCharacters();
    _downloadCallbacks[identifier] = callback;
    _downloader->createDownloadFileTask(address, storagePath, identifier);
}

void GatewayClient::setDownloaderCallbacks() {
    _downloader->onTaskProgress = [this](const engine::DownloadTask& task, int64_t, int64_t received,
                                         int64_t expected) {
        if (expected <= 0) return;  // no share of an unknown size
        // With 524288 of 2097152 bytes received this gives 25, logged as "25.0%[total 2048 KB]"
        // and passed on as "DOWNLOAD_PROGRESS25.00".
        const float percent = static_cast<float>(received) * 100.f / static_cast<float>(expected);
        char line[96];
        std::snprintf(line, sizeof line, "%.1f%%[total %d KB]", percent, static_cast<int>(expected / 1024));
        QuorvidTool::AdLog("%s", line);
        QuorvidTool::AdLog("identifier is %s,mes is %s", task.identifier.c_str(), line);
        if (!reportsDownloadProgress()) return;
        const auto it = _downloadCallbacks.find(task.identifier);
        if (it == _downloadCallbacks.end() || !it->second) return;
        char progress[64];
        std::snprintf(progress, sizeof progress, "DOWNLOAD_PROGRESS%.2f", percent);
        // A copy is called, so the callback stays whole even if its map entry changes while it
        // runs.
        const Callback callback = it->second;
        callback(progress);
    };
    _downloader->onFileTaskSuccess = [this](const engine::DownloadTask& task) {
        QuorvidTool::AdLog("Download success [%s].", task.identifier.c_str());
        // The address is released before the callback runs, so the callback may start the same
        // download again.
        _downloading.erase(task.requestURL);
        const auto it = _downloadCallbacks.find(task.identifier);
        if (it == _downloadCallbacks.end()) return;
        const Callback callback = it->second;
        // Erasing the entry first makes this the task's last word to its caller: later events with
        // this identifier find no callback.
        _downloadCallbacks.erase(it);
        if (callback) callback(kDownloadSuccess);
    };
    _downloader->onTaskError = [this](const engine::DownloadTask& task, int code, int internal,
                                      const std::string& text) {
        QuorvidTool::AdLog("Download failed : %s, identifier(%s) error code(%d), internal error code(%d) desc(%s)",
                    task.requestURL.c_str(), task.identifier.c_str(), code, internal, text.c_str());
        // As on success, address and identifier are cleared before the caller hears of it, so it
        // can retry from inside the callback.
        _downloading.erase(task.requestURL);
        const auto it = _downloadCallbacks.find(task.identifier);
        if (it == _downloadCallbacks.end()) return;
        const Callback callback = it->second;
        _downloadCallbacks.erase(it);
        if (callback) callback(kDownloadFail);
    };
}
