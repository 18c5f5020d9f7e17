#pragma once
// The slot of a game singleton that tests can empty: get() creates the object
// on first use, reset() drops it so the next get() starts afresh.
#include <memory>

template <class T>
class SingletonSlot {
public:
    static T* get() {
        std::unique_ptr<T>& s = slot();
        if (!s) s.reset(new T());
        return s.get();
    }
    static void reset() { slot().reset(); }
    static bool exists() { return slot() != nullptr; }

private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};
