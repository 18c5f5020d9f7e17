#pragma once
// The SDK's app file "app.txt": an INI text packaged with each build that
// switches SDK features and supplies a few identifiers. Read once, when the
// singleton is created; a missing or unreadable file, section, key or value
// answers the default. The server-to-server token is a secret: it is handed
// only to its request and never logged. Engine thread.
#include <memory>
#include <string>

class QuorvidAppConfig {
public:
    static QuorvidAppConfig* getInstance();
    static void resetForTest();

    // The starting app version of the install attribution and the ad-value
    // events, fixed in the stored settings at its first use on a device:
    // "adSourceStartAppVersion" of the file, else the app's version code.
    int getAdSourceStartAppVersion();
    int getAdSourceStartUseEventAppVersion() { return getAdSourceStartAppVersion(); }

    bool isUseAdSdk() const;
    bool isRequestGoogleS2S() const;
    const std::string& getGoogleS2SDeviceToken();
    const std::string& getGoogleS2SLinkId();
    int getEventConfig_InGameTimeIntervalForEvent3_Minute() const;
    bool isSet0_TotalAdWorth3() const;
    bool isEventOpen(const std::string& name) const;
    bool isTestOpen(const std::string& name) const;
    std::string getADIDx8x16() const;
    // Seconds; 50 unless the whole value reads as a decimal number.
    float getBannerRefreshTime(const std::string& key) const;

    // Reads "app.txt" through the engine's search paths.
    QuorvidAppConfig();
    // Reads the given text as the file.
    explicit QuorvidAppConfig(const std::string& text);
    ~QuorvidAppConfig();

private:
    void load(const std::string& text);

    struct Ini;
    std::unique_ptr<Ini> _file;
    int _adSourceStartAppVersion = -1;
    std::string _googleS2SToken;
    std::string _googleS2SLinkId;
};
