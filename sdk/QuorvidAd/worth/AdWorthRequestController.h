#pragma once
// The smaato prices at level starts: at most once in any 180 seconds and only
// at a level at least five above the last requesting one, the smaato eCPM
// endpoint is asked for the player's country and app; each price it answers
// (banner, interstitial, video) lands on the first ad key of the manager's
// pool named after the platform, in the eCPM table. The prices are kept in
// stored settings too. Created on first use (the first level start), kept to
// the end of the process; engine thread only (the HTTP replies arrive there).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "QuorvidAd/worth/AdWorthDocuments.h"

namespace engine {
class HttpResponse;
}

namespace ad {

class AdPoolItem;

class AdWorthRequestController {
public:
    static constexpr const char* kPricesKey = "AdWorthRequestController_SaveKey_AdEcpmMap";
    static constexpr const char* kSmaato = "smaato";
    // Seconds that must pass, and levels that must be climbed past, between requests.
    static constexpr int64_t kRequestGapSec = 180;
    static constexpr int kRequestLevelGap = 4;

    // The first call reads the stored prices.
    static AdWorthRequestController* getInstance();
    static void resetForTest();
    ~AdWorthRequestController();

    // A level started: the smaato prices are asked when isCanRequest allows.
    void onLevelStart(int level);
    // Now (the device clock) more than 180 seconds after the last request, a
    // country known, and no request yet or the level more than 4 above the last one's.
    bool isCanRequest(int level) const;
    void sendRequestForEcpm(const std::string& platform);
    // Standard Base64; an empty or undecodable text gives the empty text.
    static std::string base64DecodeOnly(const std::string& text);
    // Each price of 0 or more is kept under the platform and its kind and set
    // on the first ad key of the platform's pool in the kind's manager; then
    // the prices are stored, also when none was taken.
    void setDataFromServer(const std::string& platform, float banner, float inter, float video);
    // The first item of the pool named poolName gives the ad key whose eCPM becomes price.
    static void setEcpmDataByID(const std::vector<const AdPoolItem*>& items, const std::string& poolName,
                                float price);
    void saveAdEcpmMap() const;
    void readAdEcpmMap();

    // The full request address for the country and package (outside values encoded).
    static std::string requestAddress(const std::string& country, const std::string& packageName);

    int64_t getLastRequestTime() const { return lastRequestTime; }
    int getLastRequestLevel() const { return lastRequestLevel; }
    const AdWorthMap& getPlatformPrices() const { return platformPrices; }

private:
    AdWorthRequestController() = default;
    void onReply(const std::string& platform, const std::string& address, engine::HttpResponse* response);

    int64_t lastRequestTime = -kRequestGapSec;
    int lastRequestLevel = 0;
    AdWorthMap platformPrices;
    // Replies to an instance that was reset are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ad
