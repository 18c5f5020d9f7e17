#pragma once
// The interstitial gap checker. Created on first use.
#include <memory>

class MAdChecker {
public:
    static MAdChecker* getInstance();
    static void resetForTest();
};
