#pragma once
// An HTTP server on 127.0.0.1 for tests of code that talks to servers: the
// routes are set up by the caller before it starts listening, on a port of its
// own, from its own thread; it stops when it goes out of scope. Also the
// bounded wait for answers that the engine's worker threads deliver.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/base/Director.h"

class LoopbackServer {
public:
    // routes registers the handlers on the server before any request can arrive.
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
        routes(_server);
        _port = _server.bind_to_any_port("127.0.0.1");
        // The socket listens from here on; connections wait for the accept loop.
        _thread = std::thread([this] {
            _server.listen_after_bind();
            _ended = true;
        });
        // stop() is a no-op until the accept loop runs, and the loop then never
        // ends: hand the server out only once it runs (or its thread gave up).
        while (!_server.is_running() && !_ended) std::this_thread::yield();
    }
    ~LoopbackServer() {
        _server.stop();
        _thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return _port; }
    // "http://127.0.0.1:<port>".
    std::string host() const { return "http://127.0.0.1:" + std::to_string(_port); }
    std::string url(const std::string& path) const { return host() + path; }

private:
    httplib::Server _server;
    int _port = 0;
    std::atomic<bool> _ended{false};
    std::thread _thread;
};

// Steps engine frames of no time until done() holds, for answers that worker
// threads deliver: engine time does not run ahead of a slow worker (a retry due
// seconds later stays due). False after ten seconds of wall time.
template <class Pred>
bool stepFramesUntil(Pred done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine::Director::getInstance()->stepFrame(0.f);
        std::this_thread::yield();
    }
    return true;
}
