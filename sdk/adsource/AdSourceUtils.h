#pragma once
// The install attribution: the channel the app was installed from. Least form:
// no attribution runs, so the channel stays empty until one is found.
#include <string>

namespace adsource {

class AdSourceUtils {
public:
    static AdSourceUtils* getInstance();
    static void resetForTest();

    std::string getCurrentChannel() const { return _channel; }
    std::string getCurrentSubChannelFrom() const { return _subChannel; }
    // What the attribution found.
    void setCurrentChannel(const std::string& channel, const std::string& subChannel);

private:
    std::string _channel;
    std::string _subChannel;
};

}  // namespace adsource
