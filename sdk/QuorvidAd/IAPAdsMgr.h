#pragma once
// The promotion-popup scheduler. Created on first use.
#include <memory>

class IAPAdsMgr {
public:
    static IAPAdsMgr* getInstance();
    static void resetForTest();
};
