#pragma once
// The SDK's statistics client: the usage tracker's network check, user data,
// item and purchase records, and the install attribution's server-to-server,
// ignore and log requests; GET only. The replies of the statistics kinds come
// gzip-compressed and are inflated (at most kMaxReplyBytes) before they are
// judged; a body that is not gzip or inflates past the cap is a format
// failure. The user-data and statistics kinds must answer "status": 1. Also
// the usage reports' payload scramble (it takes no key), gzip helpers and
// random helpers. Created on first use. Engine thread.
// Those replies are taken as sent, so one labelled Content-Encoding gzip stays
// compressed until this client inflates it.
#include <memory>
#include <string>
#include <vector>

#include "GatewayClient.h"

class GameToolNet : public GatewayClient {
public:
    static GameToolNet* getInstance();
    static void resetForTest();

    std::string getUrl(int act) const override;
    size_t maxReplyBytes(int act) const override;
    bool checkResponeDataStatus(int act, const std::string& reply) const override;

    void sendHttp(int act, const std::string& text, const Callback& callback, int retries, int delay) {
        send(Method::GET, act, text, callback, retries, delay);
    }
    void sendHttpDyTime(int act, const std::string& text, const Callback& callback, int retries, int delay) {
        sendAfter(Method::GET, act, text, callback, retries, delay);
    }

    // The scramble of the SDK's tool helper, with fillers from [a-zA-Z0-9].
    std::string encrypt(const std::string& text);
    std::string decrypt(const std::string& text) const;
    std::vector<char> zip(const std::string& text) const;
    std::string gzip(const std::string& text) const;
    // Empty when the text does not inflate (or passes kMaxReplyBytes).
    std::string UnGzip(const std::string& text) const;

    int randomInt(int a, int b) const;
    int randomIntEx(int a, int b);
    std::string randomString(int length) const;

    // Whether the kind's reply comes gzip-compressed.
    static bool isInflatedKind(int act);
    static constexpr size_t kMaxReplyBytes = 4u * 1024u * 1024u;

    GameToolNet();

protected:
    void logLine(Method method, LogCase what, const std::string& detail, long code) const override;
    bool namesAddressOnFormatFailure() const override { return true; }
    bool replyText(int act, const std::vector<char>& body, std::string& out) const override;
    bool takesBodyAsSent(int act) const override { return isInflatedKind(act); }
    std::string randomKeyCharacters() override { return randomString(5); }
    bool reportsDownloadProgress() const override { return false; }

private:
    uint32_t _randomState = 1;
};

// One-shot gzip inflation into a caller's buffer of outputLength bytes;
// outputLength becomes the bytes written. Answers the zlib status of the last
// call (Z_STREAM_END when the whole stream fit).
int gzDecompress(const char* input, size_t inputLength, char* output, size_t& outputLength);
