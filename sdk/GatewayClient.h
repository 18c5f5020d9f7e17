#pragma once
// What the SDK's two gateway clients share: a request kind and the caller's
// text become one GET or POST through the engine's HTTP client (transfer on
// its worker, reply on the engine thread); the reply is judged, a failed one
// is retried after the delay through a keyed one-shot timer, and the caller's
// callback is finally called exactly once, with the reply text or
// "NETWORK_FAIL". Files download with an identifier per task; every
// download's callback gets one outcome ("DOWNLOAD_SCUESS" or "DOWNLOAD_FAIL"),
// a refused second download of a running address included. The clients
// (QuorvidNet, GameToolNet) give the addresses, the reply rules and the log
// lines. Engine thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NetAct.h"

namespace engine {
class Downloader;
class HttpResponse;
}  // namespace engine

class GatewayClient {
public:
    using Callback = std::function<void(const std::string& reply)>;
    enum class Method { GET, POST };

    // One request as it goes on the wire: a pure function of kind and text.
    struct Request {
        Method method = Method::GET;
        std::string url;
        std::string body;  // POST only
        bool operator==(const Request& o) const { return method == o.method && url == o.url && body == o.body; }
    };

    static constexpr const char* kNetworkFail = "NETWORK_FAIL";
    static constexpr const char* kDownloadSuccess = "DOWNLOAD_SCUESS";
    static constexpr const char* kDownloadFail = "DOWNLOAD_FAIL";

    virtual ~GatewayClient();

    // The base address of the kind and its path; empty for a kind the client
    // does not map.
    virtual std::string getUrl(int act) const = 0;
    // The largest reply body of the kind, in bytes (0: the HTTP client's limit).
    virtual size_t maxReplyBytes(int act) const = 0;
    // Whether a reply text of that kind counts as accepted.
    virtual bool checkResponeDataStatus(int act, const std::string& reply) const = 0;

    // GET: the address is getUrl(act) + text. POST: getUrl(act), text the body
    // (up to its first zero byte).
    Request buildRequest(Method method, int act, const std::string& text) const;

    // Sends at once; the outcome reaches callback (may be empty) once.
    void send(Method method, int act, const std::string& text, const Callback& callback, int retries, int delay);
    // Sends after delay seconds of engine time, under a key of its own.
    void sendAfter(Method method, int act, const std::string& text, const Callback& callback, int retries,
                   int delay);

    // Downloads address to storagePath (a full disk path); tag is ignored.
    void downloadFile(const std::string& address, const std::string& storagePath, const Callback& callback,
                      const std::string& tag);
    bool isDownloading(const std::string& address) const { return _downloading.count(address) != 0; }

protected:
    GatewayClient();

    enum class LogCase { Sending, Sent, FormatRetry, FormatFailure, BasicRetry, BasicFailure, NoResponse };
    // One log line of the client's own wording.
    virtual void logLine(Method method, LogCase what, const std::string& detail, long code) const = 0;
    // What the format-failure line names: the caller's text, or (address) the
    // whole address it went to.
    virtual bool namesAddressOnFormatFailure() const { return false; }
    // The reply text of a 200 answer; false when the body cannot be read (a
    // format failure).
    virtual bool replyText(int act, const std::vector<char>& body, std::string& out) const;
    // Whether the kind's body is taken as the server sent it (no transfer
    // decoding of a Content-Encoding label).
    virtual bool takesBodyAsSent(int) const { return false; }
    // Five characters for a retry key or a download identifier.
    virtual std::string randomKeyCharacters() = 0;
    // Whether the caller's callback hears "DOWNLOAD_PROGRESS%.2f".
    virtual bool reportsDownloadProgress() const { return true; }

private:
    void handleReply(Method method, int act, const std::string& text, const Callback& callback, int delay,
                     engine::HttpResponse* response);
    void retryOrFail(Method method, int act, const std::string& text, const Callback& callback, int retries,
                     int delay, bool formatFailure, long code, const std::string& retryDetail,
                     const std::string& failureDetail);
    void setDownloaderCallbacks();

    std::unique_ptr<engine::Downloader> _downloader;
    std::map<std::string, Callback> _downloadCallbacks;  // by identifier
    std::map<std::string, int> _downloading;                // address to 1 while running
    // Gone with the client: replies still on their way then find nobody.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
