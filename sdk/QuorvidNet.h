#pragma once
// The SDK's main gateway client: house ads, user behaviour, ad statistics,
// the ad configuration, level statistics and replays, retention. The kind
// picks the gateway and path; the reply of the house-ad kinds and the
// retention query must carry "status": 1. Downloads report
// "DOWNLOAD_PROGRESS%.2f" on the way. Created on first use. Engine thread.
#include <memory>

#include "GatewayClient.h"

class QuorvidNet : public GatewayClient {
public:
    static QuorvidNet* getInstance();
    static void resetForTest();

    std::string getUrl(int act) const override;
    size_t maxReplyBytes(int act) const override;
    bool checkResponeDataStatus(int act, const std::string& body) const override;

    void sendHttp(int act, const std::string& text, const Callback& callback, int retries, int delay) {
        send(Method::GET, act, text, callback, retries, delay);
    }
    void post(int act, const std::string& text, const Callback& callback, int retries, int delay) {
        send(Method::POST, act, text, callback, retries, delay);
    }
    void sendHttpDyTime(int act, const std::string& text, const Callback& callback, int retries, int delay) {
        sendAfter(Method::GET, act, text, callback, retries, delay);
    }
    void postDelayTime(int act, const std::string& text, const Callback& callback, int retries, int delay) {
        sendAfter(Method::POST, act, text, callback, retries, delay);
    }

    QuorvidNet() = default;

protected:
    void logLine(Method method, LogCase what, const std::string& detail, long code) const override;
    std::string randomKeyCharacters() override;
};
