#pragma once
// The coin vault: a piggy bank of up to 500 coins kept in its own save file,
// unlocked by a won level from its unlock level on and emptied by each paid
// open-vault purchase (shop row 20). Created on first use, never destroyed
// (tests reset it); engine thread only.
//
// An opening is owed for every open-vault purchase the inventory's ledger
// counts beyond the openings the vault file records. The vault settles that
// when it loads and when the shop announces a purchase, so a kill between the
// grant's save and the vault's leaves the debt to the next launch, and a
// purchase empties the vault exactly once.
#include <cstdint>
#include <string>

#include "ProtoCommon.pb.h"
#include "SingletonRegistry.h"
#include "common/support/CustomEvents.h"
#include "common/support/SingletonSlot.h"
#include "engine/base/WeakRef.h"
#include "engine/events/EventDispatcher.h"

namespace engine {
class EventListenerCustom;
}  // namespace engine

class VaultModule {
public:
    static constexpr const char* kSaveFileName = "ff513072-efaf-4c62-84d0-1e3e3cd4b5e7.dat";
    static constexpr const char* kGoldcoinsChangedEvent = CustomEvents::kVaultGoldcoinsChanged;
    static constexpr int kCapacity = 500;
    static constexpr int kUnlockLevel = 40;
    static constexpr int kGoldCoinsPerLevel = 50;
    // The shop's catalogue row whose purchase opens the vault.
    static constexpr int kOpenVaultRow = 20;

    static VaultModule* getInstance() {
        if (!SingletonSlot<VaultModule>::exists()) REGISTER_SINGLETON_RESET(VaultModule);
        return SingletonSlot<VaultModule>::get();
    }
    static void resetForTest() { SingletonSlot<VaultModule>::reset(); }
    VaultModule();
    ~VaultModule();
    VaultModule(const VaultModule&) = delete;
    VaultModule& operator=(const VaultModule&) = delete;

    bool isUnlock() const { return _data.unlocked(); }
    void setUnlockStatus(bool unlocked);
    int getCollectionGoldCoins() const { return _data.collectedgoldcoins(); }
    // Clamps n to 0..capacity; a changed count is saved, then announced.
    void setCollectionGoldCoins(int n);
    bool isReadyForOpen() const { return getCollectionGoldCoins() >= kCapacity; }
    int getOpenVaultTimes() const { return _data.openvaulttimes(); }
    // Seconds since 1970 (device clock) of the last opening; 0 when never opened.
    int64_t getLastOpenTime() const { return _data.lastopentime(); }
    bool donotFullTips() const { return _data.donotfulltips(); }
    // Saved, not announced.
    void setDonotfulltips(bool value);
    // Whether a won level was the player's last one; memory only.
    void enabledCollect(bool enabled) { _collect = enabled; }
    bool getCollectStatus() const { return _collect; }
    // Empties the vault, stamps the device clock and counts the opening.
    void onVaultOpen();
    // An empty, locked vault, saved.
    void wipe();
    // False (logged) when the file could not be written; the old one is then intact.
    bool saveData() const;

    int getCapacity() const { return kCapacity; }
    // 0-based index of a won level from which on the vault unlocks.
    int getUnlockLevel() const { return kUnlockLevel; }
    int getGoldCoinsPerLevel() const { return kGoldCoinsPerLevel; }

private:
    // Opens the vault once when the ledger counts more open-vault purchases
    // than the file counts openings (the openings then match the purchases).
    void settlePaidOpenings();

    ProtoCommon::VaultData _data;
    bool _collect = false;
    // Weak: a dispatcher kept past its director would hold listeners of nodes gone since.
    engine::WeakRef<engine::EventDispatcher> _events;
    engine::EventListenerCustom* _purchaseListener = nullptr;
};
