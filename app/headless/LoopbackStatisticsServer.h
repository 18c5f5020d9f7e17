#pragma once
// The makers' level-statistics gateway on loopback, for the runner: it accepts
// every level record and keeps each replay upload's play record, unpacked, to
// be fetched back by its number. Started and stopped with the object.
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Tool/QuorvidTool.h"

class LoopbackStatisticsServer {
public:
    LoopbackStatisticsServer();
    ~LoopbackStatisticsServer();
    LoopbackStatisticsServer(const LoopbackStatisticsServer&) = delete;
    LoopbackStatisticsServer& operator=(const LoopbackStatisticsServer&) = delete;

    // "http://127.0.0.1:<port>", for the level-statistics gateway address.
    std::string host() const { return "http://127.0.0.1:" + std::to_string(_port); }

    size_t replays() const;
    // Waits (up to the seconds given) until count replays have landed.
    bool waitForReplays(size_t count, int seconds);
    size_t levelRecords() const;
    // The play record of the replay upload numbered from 0, fetched back over
    // HTTP as any client would; false when there is none.
    bool fetchReplay(size_t number, std::string& record) const;

    static constexpr const char* kReplayPath = "/replays/";

private:
    void answerGateway(const httplib::Request& req, httplib::Response& res);

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::condition_variable _landed;
    QuorvidTool _unpacker;  // made here: its making reads the engine clock
    std::vector<std::string> _replays;
    size_t _levelRecords = 0;
};
