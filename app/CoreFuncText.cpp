// CoreFunc: text helpers.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "CoreFunc.h"
#include "engine/base/Log.h"

namespace {
constexpr size_t kMaxReplaceRounds = 100000;
}  // namespace

// ---- text -------------------------------------------------------------------------

int CoreFunc::string2Int(const std::string& text) {
    // Parsing stops at the first character that is not part of the number: "12abc" gives 12 and a
    // text without a leading number gives 0. The wider type lets values beyond int be clamped
    // below instead of wrapping.
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int>(v);
}

std::string CoreFunc::int2String(int n) {
    return std::to_string(n);
}

std::string CoreFunc::intConvertChar(int n) {
    char buffer[32];
    if (n < 1000) {
        std::snprintf(buffer, sizeof buffer, "%d", n);
    } else if (n < 1000000) {
        // Groups after the first are padded to three digits; without that 1005 would read "1,5"
        // instead of "1,005".
        std::snprintf(buffer, sizeof buffer, "%d,%03d", n / 1000, n % 1000);
    } else if (n < 1000000000) {
        std::snprintf(buffer, sizeof buffer, "%d,%03d,%03d", n / 1000000, n / 1000 % 1000, n % 1000);
    } else {
        std::snprintf(buffer, sizeof buffer, "%d,%03d,%03d,%03d", n / 1000000000, n / 1000000 % 1000,
                      n / 1000 % 1000, n % 1000);
    }
    return buffer;
}

std::string CoreFunc::suffixStr(const std::string& text) {
    // The last dot counts, so "a.tar.gz" gives "gz". A text without a dot comes back whole, and
    // one ending in a dot gives an empty string.
    const size_t dot = text.rfind('.');
    return dot == std::string::npos ? text : text.substr(dot + 1);
}

std::string CoreFunc::replace(const std::string& text, const std::string& from, const std::string& to) {
    // An empty search text would match at every position without moving pos forward, and the loop
    // would not end.
    if (from.empty() || text.size() < from.size()) return text;
    std::string out;
    size_t pos = 0;
    // The search resumes behind each match in the source text, so inserted text is not looked at
    // again: "aab" with "ab" replaced by "b" gives "ab".
    for (size_t hit = text.find(from); hit != std::string::npos; hit = text.find(from, pos)) {
        out.append(text, pos, hit - pos);
        out += to;
        pos = hit + from.size();
    }
    out.append(text, pos, std::string::npos);
    return out;
}

std::string CoreFunc::replaceCompress(const std::string& text, const std::string& from,
                                      const std::string& to) {
    return replace(text, from, to);
}

std::string CoreFunc::replace_str(const std::string& text, const std::string& from, const std::string& to) {
    // Just the first occurrence is replaced; replaceAll builds its rounds on this.
    const size_t hit = from.empty() ? std::string::npos : text.find(from);
    if (hit == std::string::npos) return text;
    std::string out = text;
    out.replace(hit, from.size(), to);
    return out;
}

std::string CoreFunc::replaceAll(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    if (to.find(from) != std::string::npos) {
        engine::log(
            "replaceAll: \"%s\" holds \"%s\" and would be replaced forever; each occurrence replaced once",
            to.c_str(), from.c_str());
        return replace(text, from, to);
    }
    // Rounds are capped: each replacement may make a new occurrence.
    std::string out = text;
    for (size_t rounds = 0; rounds < kMaxReplaceRounds; ++rounds) {
        // Each round searches from the start, so occurrences formed by earlier replacements are
        // found too: "aab" with "ab" replaced by "b" becomes "ab", then "b".
        const std::string next = replace_str(out, from, to);
        // Here to cannot equal from, so a replacement always alters the text; an unchanged text
        // means no occurrence is left.
        if (next.size() == out.size() && next == out) return out;
        out = next;
    }
    engine::log("replaceAll: \"%s\" still in the text after %zu replacements; stopped", from.c_str(),
                kMaxReplaceRounds);
    return out;
}

// Each character of delimiters separates by itself: "a,b;c" with ",;" gives three pieces. Pieces
// are appended, so whatever the vector held before stays.
void CoreFunc::split(const std::string& text, const std::string& delimiters,
                     std::vector<std::string>& pieces) {
    size_t start = 0;
    for (size_t hit = text.find_first_of(delimiters); hit != std::string::npos && !delimiters.empty();
         hit = text.find_first_of(delimiters, start)) {
        pieces.push_back(text.substr(start, hit - start));
        start = hit + 1;
    }
    // The rest is pushed even when empty, so there is at least one piece: "a,,b" gives "a", "" and
    // "b", and "a," ends with an empty piece.
    pieces.push_back(text.substr(start));
}

std::vector<std::string> CoreFunc::split(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> pieces;
    split(text, delimiters, pieces);
    return pieces;
}
