#pragma once
// The front of install attribution and its lasting state, the current
// install source: the best attribution record of this install, loaded from
// the stored best record at creation and replaced only by a record of
// strictly higher priority. Usage tracking, the level recorder and the
// ad-value code read it through the getters.
#include <string>

#include "sdk/adsource/AdSource.h"

namespace adsource {

class AdSourceUtils {
public:
    static AdSourceUtils* getInstance();
    static void resetForTest();
    ~AdSourceUtils();

    std::string getCurrentChannel() const { return _currentSource->channel; }
    std::string getCurrentSubChannelFrom() const { return _currentSource->subChannelFrom; }
    std::string getCurrentSubChannelCreative() const { return _currentSource->subChannelCreative; }
    std::string getCurrentCountry() const { return _currentSource->country; }
    float getCurrentPrice() const { return _currentSource->price; }
    std::string getCountryCode() const { return _currentSource->country; }

    // True when current is none yet, or candidate ranks strictly higher.
    static bool _isNeedUpdateSource(const AdSource* candidate, const AdSource* current);
    // Takes the candidate as the current source (and stores it) when it wins.
    bool _updateMaxPrioritySource(AdSource* candidate);

private:
    AdSourceUtils() = default;
    void init();

    bool _logsResendPending = false;
    // Retained; never none after init().
    AdSource* _currentSource = nullptr;
    int _googleS2SAnswerCount = 0;
};

}  // namespace adsource
