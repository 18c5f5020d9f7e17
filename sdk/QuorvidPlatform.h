#pragma once
// The SDK's door to the app's Java side: each operation calls one static method
// of the Java platform class and answers its result, or the fallback value when
// the method cannot be found.
#include <string>

class QuorvidPlatform {
public:
    static QuorvidPlatform* getInstance();
    static void resetForTest();

    // The Java side's key-value store.
    static void setIntForKey(const std::string& key, int value);
    static int getIntForKey(const std::string& key, int defaultValue);

    // "getPackageName"; empty when the method cannot be found.
    static std::string getPackageName();

    static void setMultipleTouchEnabled(bool on);
    static void setLogMode(bool on);
};
