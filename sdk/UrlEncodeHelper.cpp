#include "UrlEncodeHelper.h"

#include <cctype>

unsigned char ToHex(unsigned char value) {
    return static_cast<unsigned char>(value > 9 ? value + 55 : value + 48);
}

unsigned char FromHex(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c - 'A' + 10);
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 10);
    if (c >= '0' && c <= '9') return static_cast<unsigned char>(c - '0');
    return 0;
}

std::string UrlEncodeHelper::url_encode(const std::string& text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) && c < 0x80) {
            out.push_back(ch);
        } else if (c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(ch);
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(static_cast<char>(ToHex(c >> 4)));
            out.push_back(static_cast<char>(ToHex(c & 0x0f)));
        }
    }
    return out;
}

std::string UrlEncodeHelper::url_decode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            const unsigned char high = i + 1 < text.size() ? FromHex(static_cast<unsigned char>(text[i + 1])) : 0;
            const unsigned char low = i + 2 < text.size() ? FromHex(static_cast<unsigned char>(text[i + 2])) : 0;
            out.push_back(static_cast<char>((high * 16 + low) & 0xff));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}
