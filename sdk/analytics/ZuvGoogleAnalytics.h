#pragma once
// The analytics event builder: the blacklist of device ids that send no events.
#include <memory>
#include <string>
#include <vector>

namespace zuvAnalytics {

class ZuvGoogleAnalytics {
public:
    static ZuvGoogleAnalytics* getInstance();
    static void resetForTest();

    void addAnalyticsBlacklist(const std::string& deviceId) { _blacklist.push_back(deviceId); }
    const std::vector<std::string>& getAnalyticsBlacklist() const { return _blacklist; }

private:
    std::vector<std::string> _blacklist;
};

}  // namespace zuvAnalytics
