#pragma once
// The makers' time service on loopback, for the runner: it answers the device
// clock of the last frame plus an hour. Started and stopped with the object.
#include <httplib.h>

#include <string>
#include <thread>

class LoopbackTimeService {
public:
    LoopbackTimeService();
    ~LoopbackTimeService();
    LoopbackTimeService(const LoopbackTimeService&) = delete;
    LoopbackTimeService& operator=(const LoopbackTimeService&) = delete;

    // "http://127.0.0.1:<port>", for TimeModule::setTimeServerHost.
    std::string host() const { return "http://127.0.0.1:" + std::to_string(_port); }

    static constexpr int kAheadSeconds = 3600;

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};
