#pragma once
// The stored settings' writer thread: it takes snapshots of the store from the
// engine thread and writes them, newest first (a snapshot handed over while an
// earlier one still waits replaces it). Owned by the store; made, handed to and
// destroyed on the engine thread. Its destructor writes what waits and joins
// the thread. In a child forked while it ran, it has no thread: the store then
// leaves it alone and makes a new one (ownedByThisProcess).
#include <sys/types.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/base/Value.h"

namespace engine {

class StoreWriter {
public:
    // Writes one snapshot to its path, synced to the disk when durable; runs
    // on the writer thread.
    using Write = std::function<bool(const std::string& path, const ValueMap& values, bool durable)>;

    explicit StoreWriter(Write write);
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Hands over a snapshot; answers the number it is written under. A
    // durable snapshot that replaces a waiting one stays durable, and so does
    // a later one replacing it.
    uint64_t post(std::string path, ValueMap values, bool durable);
    // Waits until snapshot number (or a later one that replaced it) is
    // written; whether that write succeeded.
    bool waitFor(uint64_t number);
    // Waits until nothing handed over waits to be written.
    void waitUntilIdle();
    // Snapshots written so far.
    uint64_t writes() const;
    bool ownedByThisProcess() const;

private:
    struct Snapshot {
        uint64_t number = 0;
        std::string path;
        ValueMap values;
        bool durable = false;
    };
    void run();

    Write _write;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _written;
    std::optional<Snapshot> _waiting;
    uint64_t _posted = 0;
    uint64_t _done = 0;
    bool _lastOk = true;
    uint64_t _writes = 0;
    bool _stopping = false;
    pid_t _owner;
    std::thread _thread;
};

}  // namespace engine
