#pragma once
// Save-file writes taken off the engine thread: one thread of the process runs
// the writes handed to it one at a time, in the order they were handed over,
// so the files on disk always hold a beginning of the program's sequence of
// saves (a kill loses the last ones, never one from the middle). Writes that
// must be known to have landed (money, and any write the stores make durable)
// drain the queue first: drain() returns once everything handed over before it
// has run. The process's exit drains it too. In a child forked while it ran,
// the parent's queue is left alone and the child gets one of its own.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class FileWriteQueue {
public:
    // A write: runs on the queue's thread, touching no engine state but the
    // file layer's thread-safe statics (FileUtils::writeDiskFiles) and the log.
    using Write = std::function<void()>;

    // Engine thread: the process's queue (its thread starts with the first write).
    static FileWriteQueue& shared();
    // Engine thread: hands a write over; it runs after every one handed over before it.
    void post(Write write);
    // Engine thread: waits until every write handed over so far has run.
    void drain();

    ~FileWriteQueue();

private:
    FileWriteQueue();
    void run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _ran;
    std::deque<Write> _writes;
    bool _running = false;  // a write is under way on the thread
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace engine
