#pragma once
// The shop's state. Least form: video ads are not enabled, so nothing preloads.
class ShopModule {
public:
    static ShopModule* getInstance();
    static void resetForTest();
    // Preloads the shop's reward video when video ads are enabled.
    void shopAdPreload() {}
};
