#pragma once
// The JSON-over-HTTP client of the team, profile and rank requests. A request
// is a kind and a map of keys to JSON values; it goes out as a GET through the
// engine's HTTP client, is sent again while transfers fail and attempts remain,
// and its reply is read as a reply envelope. Every request started through
// requestData ends with one completion call, then one "CustomEvent_WebProtoEnd".
// The game sets no server address: its requests end in transfer failures.
// One client for the process, created on first use. Engine thread.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "common/json11/json11.h"
#include "common/support/CustomEvents.h"
#include "components/Guild/WebProtocol.h"

// The payload is null unless level is Ok, and valid only during the call.
using WebReqCompletion = std::function<void(WebReqErrLevel level, int32_t code, const json11::Json* data)>;
using WebReqParams = std::map<std::string, json11::Json>;

class WebUtils {
public:
    static WebUtils* getInstance();
    static void resetForTest();

    // Builds the address, notes the kind's start time, and sends it; the
    // outcome always comes later, on the engine thread.
    void requestData(int protocol, const WebReqParams& params, const WebReqCompletion& completion,
                     int attempts);
    // Sends address as a GET, again while transfers fail and attempts remain
    // (1 or fewer: a single try), and reports the envelope; announces nothing.
    void requestUrl(const std::string& address, const WebReqCompletion& completion, int attempts);

    // Empty while no server address is set (the game). Otherwise
    // <address>/social?proto=<n>&<key>=<value>... in key order, every key and
    // value percent-encoded; a string goes as its text, a whole number in
    // decimal, true and false as 1 and 0, anything else as compact JSON.
    std::string createUrl(int protocol, const WebReqParams& params) const;
    // The player's id at the social server; empty in the game.
    const std::string& getDeviceId() const { return _deviceId; }
    // The base address of the makers' other gateway.
    std::string getWebSite() const;
    // Seconds of the device clock; 0 for a kind never started in this run.
    int64_t getProtoLastReqTime(int protocol) const;
    std::string protocol2debugName(int protocol);
    // "text, code:N" for levels 1, 2, 3 and 5; empty for the others.
    static std::string popupError(int level, int32_t code);

    // The developer console's address ("web_utils_debug_ip", read at creation).
    const std::string& getDebugIp() const { return _debugIp; }

    // The social server's base address; one without a scheme gets https://.
    // Empty (the default) means no address: createUrl gives "".
    void setServerAddress(const std::string& address);
    const std::string& getServerAddress() const { return _serverAddress; }
    void setDeviceId(const std::string& id) { _deviceId = id; }

    static constexpr const char* kEndEvent = CustomEvents::kWebProtoEnd;
    static constexpr const char* kDebugIpKey = "web_utils_debug_ip";
    static constexpr const char* kRequestPath = "/social";

    WebUtils();
    ~WebUtils();

private:
    std::string _debugIp;
    std::string _serverAddress;
    std::string _deviceId;
    std::map<int, int64_t> _lastRequestTime;
    std::map<int, std::string> _debugNames;
};
