#pragma once
// The base addresses (scheme and host) of the outside services the
// conversion events talk to: the app-conversion endpoint, the public
// time-and-IP service and the ad network's conversion endpoint. https by
// default; tests and builds point them elsewhere. Engine thread.
#include <string>

enum class ConversionHost { AppConversion, TimeAndIp, UnityConversion };

class ConversionHosts {
public:
    static const std::string& get(ConversionHost host);
    static void set(ConversionHost host, const std::string& base);
    static void resetForTest();
};
