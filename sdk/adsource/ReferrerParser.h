#pragma once
// The install-referrer texts the Java side hands over (the store's referrer
// API and install broadcast, the deep link) read as attribution fields.
// Byte-exact and case-sensitive; nothing is percent-decoded. The texts come
// from outside: one past kMaxReferrerBytes is refused (logged) and reads as
// empty. No state.
#include <cstddef>
#include <string>

namespace adsource {

inline constexpr size_t kMaxReferrerBytes = 8192;

// The deep-link prefix: the app's scheme and the social network's short host.
std::string deepLinkPrefix();
// The short host (six characters); a deployment setting.
void setDeepLinkHost(const std::string& host);

// The value of key in text: after the first "key=", up to the next "&".
std::string readUrlParam(std::string text, std::string key);
// The channel an install referrer names; empty when it names none.
std::string parseGoogleReferrerBoradcast(std::string referrer);
std::string parseGoogleReferrerApi(std::string referrer);
// pid, video, country and price of a deep link; outputs untouched when the
// referrer is not one.
void parseFacebookApiReferrer(std::string referrer, std::string& pid, std::string& video, std::string& country,
                              float& price);

}  // namespace adsource
