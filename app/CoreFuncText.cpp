// CoreFunc: text helpers.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "CoreFunc.h"

// ---- text -------------------------------------------------------------------------

int CoreFunc::string2Int(const std::string& text) {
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
    const size_t dot = text.rfind('.');
    return dot == std::string::npos ? text : text.substr(dot + 1);
}

std::string CoreFunc::replace(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty() || text.size() < from.size()) return text;
    std::string out;
    size_t pos = 0;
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

void CoreFunc::split(const std::string& text, const std::string& delimiters,
                     std::vector<std::string>& pieces) {
    size_t start = 0;
    for (size_t hit = text.find_first_of(delimiters); hit != std::string::npos && !delimiters.empty();
         hit = text.find_first_of(delimiters, start)) {
        pieces.push_back(text.substr(start, hit - start));
        start = hit + 1;
    }
    pieces.push_back(text.substr(start));
}

std::vector<std::string> CoreFunc::split(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> pieces;
    split(text, delimiters, pieces);
    return pieces;
}
