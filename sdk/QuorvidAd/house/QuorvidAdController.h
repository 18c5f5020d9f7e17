#pragma once
// The house interstitials by ad position ("0" the fallback of every lookup),
// registered by the house-ad adapters and requested once the device id is
// known, and which of the promoted apps are installed. Created empty on first
// use. Engine thread.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "json11/json11.h"

class QuorvidInterstitialAd;

class QuorvidAdController {
public:
    static QuorvidAdController* getInstance();
    static void resetForTest();
    // The two natives of the Java class that reach the controllers.
    static void registerNatives();
    static constexpr const char* kRequestMapNative =
        "Java_a_a_a_platform_nativeQuorvidRequesInterstitialAdMapCallback";
    static constexpr const char* kHasAdNative = "Java_a_a_a_platform_nativeIsHasQuorvidInterstitialAd";

    void init(const std::map<std::string, std::string>& positions);
    // A position that already holds a list keeps it.
    void addAdInit(const std::string& position, const std::string& placementId);
    void firstRequestAdMap(const std::string& deviceId);
    void requestAdMap();
    json11::Json getValidAdResData(const std::string& position);
    bool isHasAd(const std::string& position) { return !getValidAdResData(position).is_null(); }
    // The list of the position, else of "0", else none.
    QuorvidInterstitialAd* getQuorvidInterstitialAd(const std::string& position) const;
    void showAdForPosition(const std::string& position);
    void clickAdForPosition(const std::string& position);
    void closeAdForPosition(const std::string& position);
    std::vector<std::string> getInstalledAdArray() const;

private:
    std::map<std::string, std::unique_ptr<QuorvidInterstitialAd>> _ads;
};
