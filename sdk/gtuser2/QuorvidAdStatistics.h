#pragma once
// The three small ad reports to the makers' "other" gateway: ads shown per
// day and per ad page (both behind a switch nothing turns on, so they stay
// silent), and the once-per-install report of a device that clicks many ads.
// Created on first use (the SDK's start), which sets the ad units' and
// managers' entries for it; kept to the end of the process. Engine thread only.
#include <map>
#include <memory>
#include <string>

class QuorvidAdStatistics {
public:
    // More interstitial clicks than this make the device worth the click report.
    static constexpr int kVipClickThreshold = 9;

    static QuorvidAdStatistics* getInstance();
    static void resetForTest();

    // Switches the two show reports on for the life of the process.
    void setOpenAdPositionShowAdStatistics() { _openAdPositionShowAdStatistics = true; }
    bool isOpenAdPositionShowAdStatistics() const { return _openAdPositionShowAdStatistics; }
    // One ad shown on the named page: counted for its day (from 1 on the day
    // of the first launch), an earlier day's count reported, the position
    // reported. Nothing at all while the switch is off.
    void sendAdPositionShow(const std::string& pageName);
    // The click report, one a call while unacknowledged and past the click
    // threshold (the clicks counted before the one being reported).
    void sendAdVipUser();

    // The query texts and the report, byte for byte as they go out; outside
    // values in the queries are percent-encoded.
    static std::string adDayShowReport(const std::string& packageName, int times, int spareDay);
    static std::string adPositionShowReport(const std::string& packageName, const std::string& tag);
    static std::string adVipUserReport(const std::string& deviceId, const std::string& packageName);

    QuorvidAdStatistics() = default;
    ~QuorvidAdStatistics();

private:
    void installEntries();
    void sendDayReport(int day);

    bool _openAdPositionShowAdStatistics = false;
    std::map<std::string, int> _positionShowCounts;
    // Replies to an instance that was reset are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
