#pragma once
// The shop's state. Least form: video ads are not enabled, so nothing preloads.
class ShopModule {
public:
    static ShopModule* getInstance();
    static void resetForTest();
    // Preloads the shop's reward video when video ads are enabled.
    void shopAdPreload() {}
    // Whether the player has made any purchase. Least form: purchases come
    // with the shop's windows, so none has been made.
    bool isAnyPurchased() const { return _anyPurchased; }
    void setAnyPurchased(bool purchased) { _anyPurchased = purchased; }

private:
    bool _anyPurchased = false;
};
