#pragma once
// The SDK's counters and facts kept in the Java side's store. Created on first use.
#include <memory>

class QuorvidFile {
public:
    static QuorvidFile* getInstance();
    static void resetForTest();

    // True for the whole first run after installation: the first call reads the
    // Java-side key "isNewUser_1" and marks it.
    bool isFirstLaunchGame();

private:
    bool _firstLaunchKnown = false;
    bool _firstLaunch = false;
};
