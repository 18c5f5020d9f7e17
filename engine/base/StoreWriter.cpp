/*
 * Writes settings snapshots on one background thread, with at most one waiting at a time. post()
 * fills that slot and wakes run(). run() writes with the mutex released, then publishes the
 * snapshot's number to the waiters.
 */
#include "engine/base/StoreWriter.h"

#include <unistd.h>

namespace engine {

// The thread starts in the body, after the members run() uses have been initialized.
StoreWriter::StoreWriter(Write write) : _write(std::move(write)), _owner(::getpid()) {
    _thread = std::thread([this] { run(); });
}

StoreWriter::~StoreWriter() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

uint64_t StoreWriter::post(std::string path, ValueMap values, bool durable) {
    uint64_t number = 0;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        number = ++_posted;
        // A waiting durable snapshot's caller waits for a durable write.
        const bool keepDurable = _waiting && _waiting->durable;
        _waiting = Snapshot{number, std::move(path), std::move(values), durable || keepDurable};
    }
    _wake.notify_one();
    return number;
}

bool StoreWriter::waitFor(uint64_t number) {
    std::unique_lock<std::mutex> lock(_mutex);
    // A replaced number is not written itself: if 3 replaces 2, _done goes from 1 to 3, so the
    // test is for at least this number.
    _written.wait(lock, [&] { return _done >= number; });
    return _lastOk;
}

void StoreWriter::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(_mutex);
    // _posted is read again at each wake, so snapshots posted during the wait are waited for too.
    _written.wait(lock, [&] { return _done >= _posted; });
}

uint64_t StoreWriter::writes() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _writes;
}

bool StoreWriter::ownedByThisProcess() const {
    return _owner == ::getpid();
}

void StoreWriter::run() {
    std::unique_lock<std::mutex> lock(_mutex);
    while (true) {
        _wake.wait(lock, [&] { return _waiting.has_value() || _stopping; });
        if (!_waiting) return;  // stopping with nothing left
        Snapshot snapshot = std::move(*_waiting);
        _waiting.reset();
        lock.unlock();
        const bool ok = _write(snapshot.path, snapshot.values, snapshot.durable);
        lock.lock();
        _done = snapshot.number;
        _lastOk = ok;
        ++_writes;
        _written.notify_all();
    }
}

}  // namespace engine
