#pragma once
// The ad event log that the ad units, pages, attribution and the SDK's
// lifecycle report to. It keeps and sends no records: the one effect of any
// of its operations is that a newly taken country is stored. Created on
// first use, which sets its receivers in the ad units' and attribution's
// report tables; kept to the end of the process; engine thread only.
#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "json11/json11.h"

namespace ad {

class AdWorthLogSender : public engine::Ref {
public:
    static constexpr const char* kCountryKey = "adwls_w12";

    static AdWorthLogSender* getInstance();
    static void resetForTest();
    ~AdWorthLogSender() override = default;

    // Stores the country unless it is stored already.
    void onAdWorthCountryGot(const std::string& country);

    // The events of the log; none of them keeps anything.
    void onLevelStart(int level);
    void onAdLoadSuccessed(const std::string& adKey);
    void onAdLoadFailed(const std::string& adKey, bool flag, const std::string& error);
    void onAdShouldShow_Banner();
    void onAdShouldShow_Interstitial();
    void onAdShow(const std::string& adKey);
    void onAdClicked(const std::string& adKey);
    void onAdSourceGot(const std::string& api, const std::string& channel, const std::string& subChannelFrom,
                       const std::string& subChannelCreative, const std::string& country, float price,
                       const std::string& info);
    void onGotIPAndServerTime(const std::string& ip, int time);
    void onAppResume();
    void onAppPause();

private:
    AdWorthLogSender() = default;
    void installReceivers();
    void _addOneLog(const std::map<std::string, json11::Json>& record);
    void _sendLogsToServer();
};

}  // namespace ad
