/*
 * Serves one GET route from a thread of its own; the port is bound before that thread starts, so
 * host() is right once the constructor returns.
 */
#include "LoopbackTimeService.h"

#include "AppFrames.h"

LoopbackTimeService::LoopbackTimeService() {
    _server.Get("/remain/www/wwwroot/gateway.php", [](const httplib::Request&, httplib::Response& res) {
        const long long seconds = deviceClockAtLastFrame() + kAheadSeconds;
        res.set_content("{\"status\": 1, \"data\": " + std::to_string(seconds) + "}", "text/html");
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
}

LoopbackTimeService::~LoopbackTimeService() {
    _server.stop();
    _thread.join();
}
