#pragma once
// What install attribution tells the ad-value and retention code: each of
// them sets its receiver here from its own start, and attribution calls what
// is set (an unset receiver is skipped). Engine thread.
#include <functional>
#include <string>

namespace adsource {

class AdSource;

struct AttributionListeners {
    // Every record taken in, with the source's name (the ad log sender).
    std::function<void(const std::string& api, const AdSource& record)> onSourceTakenIn;
    // A new current source with a country (the ad-value tables follow it).
    std::function<void(const std::string& country)> onCountryChanged;
    // After every record taken in: the retention report is due again and sent.
    std::function<void()> onRetentionReportDue;

    static AttributionListeners& get();
    static void resetForTest();
};

}  // namespace adsource
