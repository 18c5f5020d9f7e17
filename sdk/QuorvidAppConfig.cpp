/*
 * Parses the app file's INI text once, at construction, and answers typed lookups from it, each
 * with its own default. Most getters go straight to the parsed text. The starting app version is
 * different: its first answer is written to the stored settings, which from then on take
 * precedence over the file.
 */
#include "QuorvidAppConfig.h"

// Bytes as they are: the file is UTF-8 and read with narrow keys.
#define SI_NO_CONVERSION
// The header-only build of the reader, in this one file.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "QuorvidPlatform.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"

namespace {

std::unique_ptr<QuorvidAppConfig>& instanceSlot() {
    static std::unique_ptr<QuorvidAppConfig> instance;
    return instance;
}

constexpr const char* kFileName = "app.txt";
constexpr const char* kStartVersionKey = "QuorvidAppConfig_adSourceFirstSaveVersion_no1";
constexpr float kDefaultBannerRefreshSeconds = 50.f;
constexpr size_t kMaxNumberCharacters = 63;

}  // namespace

// Defined here so that the header needs only a forward declaration and its users do not pull in
// SimpleIni. The destructor is defaulted in this file for the same reason: unique_ptr needs the
// complete type to delete it.
struct QuorvidAppConfig::Ini {
    CSimpleIniA ini;
};

QuorvidAppConfig* QuorvidAppConfig::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<QuorvidAppConfig>();
        REGISTER_SINGLETON_RESET(QuorvidAppConfig);
    }
    return slot.get();
}

void QuorvidAppConfig::resetForTest() {
    instanceSlot().reset();
}

QuorvidAppConfig::~QuorvidAppConfig() = default;

QuorvidAppConfig::QuorvidAppConfig() : QuorvidAppConfig(engine::FileUtils::getInstance()->getStringFromFile(kFileName)) {}

QuorvidAppConfig::QuorvidAppConfig(const std::string& text) : _file(std::make_unique<Ini>()) {
    load(text);
}

void QuorvidAppConfig::load(const std::string& text) {
    if (text.empty()) {
        QuorvidTool::Log("app file %s: missing or empty, every SDK switch at its default", kFileName);
        return;
    }
    // SimpleIni reports errors as negative values. The Reset below drops whatever was parsed
    // before the failure, so a broken file gives defaults throughout and not a mixture.
    if (_file->ini.LoadData(text) < 0) {
        engine::log("app file %s: not readable as INI (%zu bytes), every SDK switch at its default", kFileName,
                    text.size());
        _file->ini.Reset();
    }
}

// Tries memory, stored settings, the file and the app's version code in that order, with -1
// meaning not set at each step. If the file says 120 while the app is at 130, then 120 is stored,
// and a later build whose file says 140 still answers 120 on that device.
int QuorvidAppConfig::getAdSourceStartAppVersion() {
    if (_adSourceStartAppVersion != -1) return _adSourceStartAppVersion;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    _adSourceStartAppVersion = settings->getIntegerForKey(kStartVersionKey, -1);
    if (_adSourceStartAppVersion != -1) return _adSourceStartAppVersion;
    // The empty section name addresses keys that stand before the first section header.
    long fromFile = _file->ini.GetLongValue("", "adSourceStartAppVersion", -1);
    // long is wider than int on some platforms; a value that does not fit counts as missing
    // instead of being cut short by the cast.
    if (fromFile < INT32_MIN || fromFile > INT32_MAX) fromFile = -1;
    _adSourceStartAppVersion = fromFile != -1 ? static_cast<int>(fromFile) : QuorvidPlatform::getAppVersion();
    settings->setIntegerForKey(kStartVersionKey, _adSourceStartAppVersion);
    settings->flush();
    return _adSourceStartAppVersion;
}

// Defaults to true, so a build without an app file runs with ads on.
bool QuorvidAppConfig::isUseAdSdk() const {
    return _file->ini.GetBoolValue("ad", "isUseAdSdk", true);
}

bool QuorvidAppConfig::isRequestGoogleS2S() const {
    return _file->ini.GetBoolValue("gs2s", "isRequestGoogleS2S", false);
}

const std::string& QuorvidAppConfig::getGoogleS2SDeviceToken() {
    // The "" default matters, since GetValue hands its default back as given and a std::string
    // cannot be assigned from a null pointer. While the token is empty each call looks it up
    // again.
    if (_googleS2SToken.empty()) _googleS2SToken = _file->ini.GetValue("gs2s", "googleS2SToken", "");
    return _googleS2SToken;
}

const std::string& QuorvidAppConfig::getGoogleS2SLinkId() {
    if (_googleS2SLinkId.empty()) _googleS2SLinkId = _file->ini.GetValue("gs2s", "googleS2SLinkId", "");
    return _googleS2SLinkId;
}

int QuorvidAppConfig::getEventConfig_InGameTimeIntervalForEvent3_Minute() const {
    const long minutes = _file->ini.GetLongValue("event_config", "kInGameTimeIntervalForEvent3", 20);
    return minutes < INT32_MIN || minutes > INT32_MAX ? 20 : static_cast<int>(minutes);
}

bool QuorvidAppConfig::isSet0_TotalAdWorth3() const {
    return _file->ini.GetBoolValue("event_config", "is_set0_TotalAdWorth3", true);
}

bool QuorvidAppConfig::isEventOpen(const std::string& name) const {
    return !name.empty() && _file->ini.GetBoolValue("event_config", name.c_str(), false);
}

bool QuorvidAppConfig::isTestOpen(const std::string& name) const {
    return !name.empty() && _file->ini.GetBoolValue("is_test_open", name.c_str(), false);
}

std::string QuorvidAppConfig::getADIDx8x16() const {
    return _file->ini.GetValue("adidx8x16", "adIDStr", "");
}

float QuorvidAppConfig::getBannerRefreshTime(const std::string& key) const {
    if (key.empty()) return kDefaultBannerRefreshSeconds;
    const std::string value = _file->ini.GetValue("banner_refresh_time", key.c_str(), "");
    if (value.empty() || value.size() > kMaxNumberCharacters) return kDefaultBannerRefreshSeconds;
    // Decimal only: no hexadecimal, infinity or not-a-number spellings.
    for (const char c : value) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+' && c != 'e' &&
            c != 'E')
            return kDefaultBannerRefreshSeconds;
    }
    char* end = nullptr;
    const double seconds = std::strtod(value.c_str(), &end);
    // The whole text must be consumed: "30" gives 30 and "1e2" gives 100, while "1-2" stops at the
    // minus and gives 50. The bound lies just under the largest float, so the cast below cannot
    // overflow. Zero and negative numbers pass, and callers must expect them.
    if (!end || *end != '\0' || !std::isfinite(seconds) || std::fabs(seconds) > 3.4e38)
        return kDefaultBannerRefreshSeconds;
    return static_cast<float>(seconds);
}
