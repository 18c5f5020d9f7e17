/*
 * Escapes one query value through libcurl and returns a copy, or an empty string when there is
 * nothing to return.
 */
#include "engine/network/UrlEscape.h"

#include <curl/curl.h>

#include <climits>

#include "engine/base/Log.h"

namespace engine {

std::string urlEscape(std::string_view value) {
    // libcurl reads a length of 0 as a request to call strlen, which a string_view's bytes need
    // not support.
    if (value.empty()) return std::string();
    if (value.size() > static_cast<size_t>(INT_MAX)) {
        log("urlEscape: a value of %zu bytes is past what the escaping takes, sent empty", value.size());
        return std::string();
    }
    char* escaped = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
    if (!escaped) {
        log("urlEscape: no memory to escape a value of %zu bytes, sent empty", value.size());
        return std::string();
    }
    std::string out(escaped);
    curl_free(escaped);
    return out;
}

}  // namespace engine
