/*
 * Runs the HTTP client and the downloader against servers on loopback, so that replies, errors,
 * size limits and stalls are under the test's control. A transfer runs on a worker thread and its
 * answer is queued on the scheduler; the callback fires when the test thread steps a frame.
 * waitForDeliveryQueued stops between those two moments, while stepFramesUntil goes on through
 * delivery. Request callbacks write through a raw pointer into an Outcome held by the test, which
 * has to stay alive until the answer is delivered or the client is reset.
 */
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "IoTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/PackedBytes.h"
#include "engine/base/Scheduler.h"
#include "engine/network/Downloader.h"
#include "support/LoopbackServer.h"

using engine::Director;
using engine::DownloadTask;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

// The routes the client under test talks to.
void clientTestRoutes(httplib::Server& server) {
    server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("X-Reply", "yes");
        res.set_content("world", "text/plain");
    });
    // Answers 201 rather than 200 and joins header and body, so one reply shows whether the
    // status, the X-Game header and the body bytes got through.
    server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.status = 201;
        res.set_content(req.get_header_value("X-Game") + "|" + req.body, "text/plain");
    });
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        std::string body(300 * 1024, '\0');
        for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i % 26);
        res.set_content(body, "application/zip");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no", "text/plain");
    });
    // n bytes of "x", streamed: the server holds none of them.
    server.Get("/sized", [](const httplib::Request& req, httplib::Response& res) {
        const size_t n = std::stoull(req.get_param_value("n"));
        res.set_content_provider(n, "application/octet-stream",
                                 [](size_t offset, size_t length, httplib::DataSink& sink) {
                                     (void)offset;
                                     // httplib calls again with the remaining length until n bytes
                                     // have gone out. For n = 67108865 that is 1024 chunks of
                                     // 65536 bytes and a last one of 1 byte.
                                     const std::string chunk(std::min<size_t>(length, 64 * 1024), 'x');
                                     return sink.write(chunk.data(), chunk.size());
                                 });
    });
    // "hello" compressed, with or without its Content-Encoding label.
    server.Get("/gzip", [](const httplib::Request& req, httplib::Response& res) {
        // The body is compressed either way and the label alone differs, so a test can tell
        // whether the client acts on the header or on the content.
        if (req.has_param("labelled")) res.set_header("Content-Encoding", "gzip");
        res.set_content(engine::deflateGzip("hello"), "application/octet-stream");
    });
}

// A server on loopback that answers one request with the given raw bytes and
// then closes the connection, whatever its header promised.
class RawReplyServer {
public:
    // Binds to port 0, so the system picks a free port, and getsockname reads it back for url().
    // The socket listens before the thread starts, so a client may connect as soon as the
    // constructor returns.
    explicit RawReplyServer(std::string reply) : _reply(std::move(reply)) {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(addr);
        bind(_listener, reinterpret_cast<sockaddr*>(&addr), len);
        listen(_listener, 1);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        _thread = std::thread([this] {
            const int connection = accept(_listener, nullptr, nullptr);
            if (connection < 0) return;
            std::string request;
            char buffer[1024];
            // Reads up to the blank line that ends the request header before replying: closing a
            // socket with unread input can reset the connection, and the client might lose the
            // reply.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<size_t>(n));
            }
            send(connection, _reply.data(), _reply.size(), 0);
            close(connection);
        });
    }
    // If no client has connected, the thread still blocks in accept; shutdown wakes it, accept
    // fails and the thread returns. Joining first would hang, and the join must come before the
    // members go, because the thread uses _reply and _listener through this.
    ~RawReplyServer() {
        shutdown(_listener, SHUT_RDWR);
        close(_listener);
        _thread.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    std::string _reply;
    int _listener = -1;
    int _port = 0;
    std::thread _thread;
};

// What a callback saw, copied out so that it can be checked after delivery. code starts at -1,
// because 0 is a real outcome: a transfer that got no HTTP status.
struct Outcome {
    bool called = false;
    bool succeed = false;
    long code = -1;
    std::string body;
    std::string headers;
    std::string error;
    std::thread::id thread;
    void* userData = nullptr;
};

// Returns a request with one reference that the caller owns and releases right after sending; the
// request still lives on until delivery. The callback captures the outcome pointer by value and
// writes through it later, so the Outcome must not go out of scope first.
HttpRequest* makeRequest(HttpRequest::Type type, const std::string& url, Outcome* outcome) {
    auto* request = new HttpRequest();
    request->setRequestType(type);
    request->setUrl(url);
    request->setResponseCallback([outcome](HttpClient*, HttpResponse* response) {
        outcome->called = true;
        outcome->succeed = response->isSucceed();
        outcome->code = response->getResponseCode();
        outcome->body = response->getResponseDataString();
        outcome->headers.assign(response->getResponseHeader()->begin(), response->getResponseHeader()->end());
        outcome->error = response->getErrorBuffer();
        outcome->thread = std::this_thread::get_id();
        outcome->userData = response->getHttpRequest()->getUserData();
    });
    return request;
}

// Polls the scheduler's count without stepping a frame, so the worker can finish while its
// callback stays pending. After 10 seconds it returns false, so a lost answer fails the test
// instead of hanging it. It stops at the first queued call, whichever request that belongs to.
bool waitForDeliveryQueued() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Director::getInstance()->getScheduler()->pendingEngineThreadCalls() == 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace

class HttpClientTest : public IoTest {
protected:
    LoopbackServer server{clientTestRoutes};
};

TEST_F(HttpClientTest, GetAnswerArrivesOnTheEngineThreadDuringAFrameStep) {
    Outcome outcome;
    int slot = 3;
    HttpRequest* request = makeRequest(HttpRequest::Type::GET, server.url("/hello"), &outcome);
    request->setUserData(&slot);
    HttpClient::getInstance()->send(request);
    request->release();
    // Counted from the moment of sending. The count falls at delivery, not when the transfer ends,
    // as the same check after the wait shows.
    EXPECT_EQ(HttpClient::getInstance()->undeliveredCount(), 1u);

    ASSERT_TRUE(waitForDeliveryQueued());
    EXPECT_FALSE(outcome.called);  // finished on the worker, not yet delivered
    EXPECT_EQ(HttpClient::getInstance()->undeliveredCount(), 1u);
    Director::getInstance()->stepFrame(1.f / 60.f);
    ASSERT_TRUE(outcome.called);
    EXPECT_EQ(HttpClient::getInstance()->undeliveredCount(), 0u);
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    EXPECT_TRUE(outcome.succeed);
    EXPECT_EQ(outcome.code, 200);
    EXPECT_EQ(outcome.body, "world");
    EXPECT_NE(outcome.headers.find("X-Reply: yes"), std::string::npos);
    EXPECT_EQ(outcome.userData, &slot);
}

TEST_F(HttpClientTest, PostSendsBodyAndHeaders) {
    Outcome outcome;
    HttpRequest* request = makeRequest(HttpRequest::Type::POST, server.url("/echo"), &outcome);
    // The explicit length keeps what follows the embedded zero: 31 characters of text, the zero,
    // "tail" and the literal's own terminator make 37. Without it the string would end after 31.
    const std::string body = std::string("act=501&data={\"confVersion\": 1}\0tail", 37);
    request->setRequestData(body.data(), body.size());
    request->setHeaders({"X-Game: bubbles"});
    HttpClient::getInstance()->send(request);
    request->release();

    ASSERT_TRUE(stepFramesUntil([&] { return outcome.called; }));
    EXPECT_TRUE(outcome.succeed);
    EXPECT_EQ(outcome.code, 201);
    EXPECT_EQ(outcome.body, "bubbles|" + body);  // every byte, the zero included
}

TEST_F(HttpClientTest, FailuresAreReportedAsFailures) {
    // A port that nobody listens on.
    int freePort = 0;
    {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(addr);
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), len), 0);
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        freePort = ntohs(addr.sin_port);
        close(fd);  // bound, never listened: connections are refused
    }
    // code 0 stands for a failure without an HTTP status; 404 is a completed exchange that still
    // counts as failed.
    const struct {
        const char* what;
        std::string url;
        long code;
    } cases[] = {
        {"refused connection", "http://127.0.0.1:" + std::to_string(freePort) + "/x", 0},
        {"error status", server.url("/missing"), 404},
        {"empty address", "", 0},
        {"local file address", "file:///etc/hostname", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The callback writes into this local, so the wait below has to see the answer delivered
        // before the row ends.
        Outcome outcome;
        HttpRequest* request = makeRequest(HttpRequest::Type::GET, c.url, &outcome);
        HttpClient::getInstance()->send(request);
        request->release();
        ASSERT_TRUE(stepFramesUntil([&] { return outcome.called; }));
        EXPECT_FALSE(outcome.succeed);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_FALSE(outcome.error.empty());
        // Only the 404 may bring text with it, here the server's "no"; the file address in
        // particular must give none of the file's content.
        EXPECT_TRUE(outcome.body.empty() || c.code == 404);
    }
}

// Workers never log: the failure line appears on the engine thread, in the
// frame step that delivers it, so a capture opened after the transfer sees it.
TEST_F(HttpClientTest, FailuresAreLoggedOnTheEngineThreadAtDelivery) {
    Outcome outcome;
    HttpRequest* request = makeRequest(HttpRequest::Type::GET, server.url("/missing"), &outcome);
    HttpClient::getInstance()->send(request);
    request->release();
    ASSERT_TRUE(waitForDeliveryQueued());

    engine::LogCapture capture;
    Director::getInstance()->stepFrame(1.f / 60.f);
    ASSERT_TRUE(outcome.called);
    EXPECT_TRUE(capture.contains("GET " + server.url("/missing") + " failed: HTTP response code 404"));
}

// A query that carries a secret never reaches the log.
TEST_F(HttpClientTest, ASecretQueryIsLeftOutOfTheFailureLine) {
    Outcome outcome;
    HttpRequest* request =
        makeRequest(HttpRequest::Type::GET, server.url("/missing?token=dummy-secret"), &outcome);
    // Affects the query alone: the line still names method, address and path, so the failure can
    // be traced, and leaves out everything from the question mark on.
    request->setQueryIsSecret(true);
    HttpClient::getInstance()->send(request);
    request->release();
    ASSERT_TRUE(waitForDeliveryQueued());

    engine::LogCapture capture;
    Director::getInstance()->stepFrame(1.f / 60.f);
    ASSERT_TRUE(outcome.called);
    EXPECT_TRUE(capture.contains("GET " + server.url("/missing") + " failed: HTTP response code 404"));
    EXPECT_FALSE(capture.contains("dummy-secret"));
}

// The smaller of the request's and the client's limit holds; a reply past it
// fails with its reason and no body, one at the limit arrives whole.
TEST_F(HttpClientTest, AReplyPastItsLimitFailsWithNoBody) {
    // A request limit of 0 means none of its own. With 5000 asked and 2000 allowed, the limit is
    // 2000, so 3000 bytes fail though the request would have taken them. The last row asks for 64
    // * 1024 * 1024 + 1 = 67108865 bytes.
    const struct {
        const char* what;
        size_t requestLimit;
        size_t clientLimit;
        size_t bytes;
        bool arrives;
        const char* error;
    } cases[] = {
        {"at the request's limit", 1000, HttpClient::kDefaultMaxResponseBytes, 1000, true, ""},
        {"a byte past the request's limit", 1000, HttpClient::kDefaultMaxResponseBytes, 1001, false,
         "response larger than 1000 bytes"},
        {"no request limit: the client's", 0, 2000, 2001, false, "response larger than 2000 bytes"},
        {"a request asking more than the client allows", 5000, 2000, 3000, false,
         "response larger than 2000 bytes"},
        {"the default: 64 MiB and a byte", 0, HttpClient::kDefaultMaxResponseBytes,
         HttpClient::kDefaultMaxResponseBytes + 1, false, "response larger than 67108864 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The limit is kept on the shared client and would carry over from the row before, so each
        // row sets it, even to the default.
        HttpClient::getInstance()->setMaxResponseBytes(c.clientLimit);
        Outcome outcome;
        HttpRequest* request =
            makeRequest(HttpRequest::Type::GET, server.url("/sized?n=" + std::to_string(c.bytes)), &outcome);
        request->setMaxResponseBytes(c.requestLimit);
        HttpClient::getInstance()->send(request);
        request->release();
        ASSERT_TRUE(stepFramesUntil([&] { return outcome.called; }));
        EXPECT_EQ(outcome.succeed, c.arrives);
        EXPECT_EQ(outcome.body.size(), c.arrives ? c.bytes : 0u);
        EXPECT_EQ(outcome.error, c.error);
    }
}

TEST_F(HttpClientTest, ABodyShorterThanItsContentLengthFails) {
    // Promises 100 bytes, sends 12 and closes, so the loss shows only by comparison with
    // Content-Length.
    RawReplyServer truncating(
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 100\r\n\r\n"
        "{\"status\":1}");
    Outcome outcome;
    HttpRequest* request = makeRequest(HttpRequest::Type::GET, truncating.url(), &outcome);
    HttpClient::getInstance()->send(request);
    request->release();
    ASSERT_TRUE(stepFramesUntil([&] { return outcome.called; }));
    EXPECT_FALSE(outcome.succeed);
    // The status line did arrive, so the code stays 200; success cannot be judged from the code
    // alone.
    EXPECT_EQ(outcome.code, 200);
    EXPECT_FALSE(outcome.error.empty());
    EXPECT_EQ(outcome.body, "") << "a cut-short body is no reply";
}

// A compressed body labelled Content-Encoding gzip is inflated by the
// transfer, unless the request takes its body as sent.
TEST_F(HttpClientTest, AGzipLabelIsUndoneUnlessTheBodyIsTakenAsSent) {
    const std::string packed = engine::deflateGzip("hello");
    // The label decides, not the content: unlabelled gzip data comes through still packed in both
    // modes.
    const struct {
        const char* what;
        const char* path;
        bool asSent;
        std::string body;
    } cases[] = {
        {"labelled, decoded", "/gzip?labelled=1", false, "hello"},
        {"labelled, as sent", "/gzip?labelled=1", true, packed},
        {"unlabelled", "/gzip", false, packed},
        {"unlabelled, as sent", "/gzip", true, packed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome outcome;
        HttpRequest* request = makeRequest(HttpRequest::Type::GET, server.url(c.path), &outcome);
        request->setBodyAsSent(c.asSent);
        HttpClient::getInstance()->send(request);
        request->release();
        ASSERT_TRUE(stepFramesUntil([&] { return outcome.called; }));
        EXPECT_TRUE(outcome.succeed);
        EXPECT_TRUE(outcome.body == c.body);
    }
}

TEST_F(HttpClientTest, SendImmediateAndManyRequestsAllComeBack) {
    // Held by pointer because the callbacks keep raw addresses: a vector of plain Outcome values
    // would move them as it grows.
    std::vector<std::unique_ptr<Outcome>> outcomes;
    for (int i = 0; i < 5; ++i) {
        outcomes.push_back(std::make_unique<Outcome>());
        HttpRequest* request =
            makeRequest(HttpRequest::Type::GET, server.url("/hello"), outcomes.back().get());
        // Requests 1 and 3 go out on threads of their own; 0, 2 and 4 take the usual way.
        if (i % 2)
            HttpClient::getInstance()->sendImmediate(request);
        else
            HttpClient::getInstance()->send(request);
        request->release();
    }
    // No frame has been stepped yet, so the count is 5 even if some transfers have already
    // finished.
    EXPECT_EQ(HttpClient::getInstance()->undeliveredCount(), 5u);  // both ways counted
    ASSERT_TRUE(stepFramesUntil([&] {
        for (auto& o : outcomes)
            if (!o->called) return false;
        return true;
    }));
    for (auto& o : outcomes) EXPECT_EQ(o->body, "world");
    EXPECT_EQ(HttpClient::getInstance()->undeliveredCount(), 0u);
    // Each immediate transfer's thread is joined by the delivery of its answer.
    EXPECT_EQ(HttpClient::getInstance()->immediateThreadCount(), 0u);
}

TEST_F(HttpClientTest, ResettingTheClientDropsUndeliveredAnswers) {
    Outcome outcome;
    // Called before the baseline is taken, so that objects made while the director is created are
    // not mistaken for leaks.
    Director::getInstance();
    const size_t liveBefore = engine::Ref::liveObjectCount();
    HttpRequest* request = makeRequest(HttpRequest::Type::GET, server.url("/hello"), &outcome);
    HttpClient::getInstance()->send(request);
    request->release();
    // The answer must already be queued when the client is reset. The frame step after the reset
    // would run a call that was still queued, and the Outcome must stay untouched.
    ASSERT_TRUE(waitForDeliveryQueued());
    HttpClient::resetForTest();
    Director::getInstance()->stepFrame(1.f / 60.f);
    EXPECT_FALSE(outcome.called);
    EXPECT_EQ(engine::Ref::liveObjectCount(), liveBefore);  // request and response freed
}

class DownloaderTest : public HttpClientTest {};

TEST_F(DownloaderTest, AFileArrivesWholeWithProgressBeforeSuccess) {
    engine::Downloader downloader;
    std::vector<std::string> events;
    int64_t lastTotal = 0, expected = 0;
    downloader.onTaskProgress = [&](const DownloadTask& task, int64_t, int64_t total, int64_t exp) {
        events.push_back("progress");
        EXPECT_GE(total, lastTotal);
        lastTotal = total;
        expected = exp;
        EXPECT_EQ(task.identifier, "lvl01");
    };
    // The name was looked for, and found missing, before the file landed.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The target folder becomes a search path, so the short name can be looked up. The miss below
    // is then remembered, and the download has to clear it before it reports success.
    files->addSearchPath(writable(), true);
    const std::string target = writable() + "levels.zip";
    EXPECT_EQ(files->fullPathForFilename("levels.zip"), "");
    downloader.onFileTaskSuccess = [&](const DownloadTask& task) {
        events.push_back("success");
        EXPECT_EQ(task.requestURL, server.url("/big"));
        EXPECT_EQ(files->fullPathForFilename("levels.zip"), target) << "the landed file is found at once";
    };
    downloader.onTaskError = [&](const DownloadTask&, int, int, const std::string&) {
        events.push_back("error");
    };
    downloader.createDownloadFileTask(server.url("/big"), target, "lvl01");

    // Progress events alone do not end the wait; the first success or error does.
    ASSERT_TRUE(stepFramesUntil([&] { return !events.empty() && events.back() != "progress"; }));
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.back(), "success");
    EXPECT_EQ(events.front(), "progress");
    EXPECT_EQ(lastTotal, 300 * 1024);
    EXPECT_EQ(expected, 300 * 1024);
    const std::string bytes = readDisk(target);
    ASSERT_EQ(bytes.size(), 300u * 1024u);
    EXPECT_EQ(bytes.substr(0, 3), "abc");
    EXPECT_EQ(engine::FileUtils::getInstance()->listFiles(writable()), (std::vector<std::string>{target}));
}

TEST_F(DownloaderTest, AFailedDownloadLeavesTheTargetUntouched) {
    engine::Downloader downloader;
    const std::string target = writable() + "levels.zip";
    putFile(target, "previous archive");
    int errorCode = 0, internalCode = 0;
    bool done = false, succeeded = false;
    downloader.onFileTaskSuccess = [&](const DownloadTask&) { succeeded = done = true; };
    downloader.onTaskError = [&](const DownloadTask&, int code, int internal, const std::string&) {
        errorCode = code;
        internalCode = internal;
        done = true;
    };
    downloader.createDownloadFileTask(server.url("/missing"), target, "x");
    ASSERT_TRUE(stepFramesUntil([&] { return done; }));
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(errorCode, DownloadTask::ERROR_TRANSFER_FAILED);
    // For an HTTP error the internal code is the response status; for a transfer that libcurl
    // breaks off it is libcurl's own code, as in the stalled case below.
    EXPECT_EQ(internalCode, 404);
    EXPECT_EQ(readDisk(target), "previous archive");
    EXPECT_EQ(engine::FileUtils::getInstance()->listFiles(writable()), (std::vector<std::string>{target}));

    // Cleared for the second download; left true, the wait would end at once with the old error
    // codes.
    done = false;
    downloader.createDownloadFileTask(server.url("/big"), writable() + "no/folder/f.zip", "y");
    ASSERT_TRUE(waitForDeliveryQueued());
    engine::LogCapture capture;  // opened after the worker gave up: the line is logged at delivery
    ASSERT_TRUE(stepFramesUntil([&] { return done; }));
    EXPECT_EQ(errorCode, DownloadTask::ERROR_FILE_OP_FAILED);
    EXPECT_TRUE(capture.contains("no/folder/f.zip failed"));
}

TEST_F(DownloaderTest, AStalledServerFailsItsOwnTaskAndHoldsUpNoOther) {
    // Written by the test thread and read by a server thread, hence atomic. Declared before the
    // server, it outlives the handlers that refer to it.
    std::atomic<bool> released{false};
    LoopbackServer stalling([&](httplib::Server& http) {
        // Sends a few bytes, then nothing until the test ends.
        http.Get("/stall", [&](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/zip", [&](size_t offset, httplib::DataSink& sink) {
                // The call at offset 0 sends two bytes; the next comes with offset 2 and waits in
                // the loop with the connection open, so the client sees neither data nor an end.
                if (offset == 0) return sink.write("PK", 2);
                while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                sink.done();
                return true;
            });
        });
    });
    engine::Downloader downloader;
    // Long enough for the good download to finish first on a loaded machine.
    downloader.setLowSpeedLimit(100, 3);
    // Sets the flag when the test leaves, by a failed ASSERT too. Declared after the server and
    // the downloader, it is destroyed before them, so the waiting handler can return and does not
    // hold up their teardown.
    struct Release {
        std::atomic<bool>& flag;
        ~Release() { flag = true; }
    } release{released};

    std::vector<std::string> events;
    int internalCode = 0;
    downloader.onFileTaskSuccess = [&](const DownloadTask& task) { events.push_back(task.identifier + " arrived"); };
    downloader.onTaskError = [&](const DownloadTask& task, int code, int internal, const std::string&) {
        events.push_back(task.identifier + " failed");
        EXPECT_EQ(code, DownloadTask::ERROR_TRANSFER_FAILED);
        internalCode = internal;
    };
    downloader.createDownloadFileTask(stalling.url("/stall"), writable() + "stalled.zip", "stalled");
    downloader.createDownloadFileTask(server.url("/big"), writable() + "good.zip", "good");
    ASSERT_TRUE(stepFramesUntil([&] { return events.size() == 2; }));
    // The order is part of the check: the good download was created second and still arrives
    // first, so the stalled one did not block it.
    EXPECT_EQ(events, (std::vector<std::string>{"good arrived", "stalled failed"}));
    EXPECT_EQ(internalCode, 28);  // libcurl's "operation timed out"
    // The two bytes that did arrive must leave no stalled.zip and no partial file behind.
    EXPECT_EQ(engine::FileUtils::getInstance()->listFiles(writable()),
              (std::vector<std::string>{writable() + "good.zip"}));
}
