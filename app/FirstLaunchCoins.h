#pragma once
// The 200 gold coins of the installation's first launch. They are owed from
// the moment the SDK marks the first run: the debt is written to stored
// settings, on disk, before the mark is stored. The inventory pays it once
// under its paid key, at launch step 18 of whichever launch finds it, and the
// debt is then kept as settled for good, so a Java-side store that forgets the
// mark owes nothing again. Static functions; engine thread.
class FirstLaunchCoins {
public:
    static constexpr const char* kStateKey = "UserData_FirstLaunchCoins";
    // The key the inventory records the payment under.
    static constexpr const char* kRewardKey = "FirstLaunchCoins";
    static constexpr int kCoins = 200;
    enum class State { None = 0, Owed = 1, Settled = 2 };

    static State state();
    // The SDK's step before it marks the first run: records the coins owed
    // unless they were settled before. False when the record did not reach the
    // disk: the mark is then not stored, and the next run is a first run again.
    static bool recordOwed();
    // Pays the coins when they are owed: PaidNow, PaidBefore (the paid key says
    // so) or NotSaved (logged: nothing paid now, still owed). NotOwed otherwise.
    enum class Outcome { NotOwed, PaidNow, PaidBefore, NotSaved };
    static Outcome settle();
};
