#pragma once
// Percent-encoding of the gateway requests' query texts.
#include <string>

// 0 to 15 to "0"-"9", "A"-"F".
unsigned char ToHex(unsigned char value);
// "0"-"9" to 0-9, letters to 10-35 either case, anything else to 0.
unsigned char FromHex(unsigned char character);

class UrlEncodeHelper {
public:
    // Letters, digits and "-_.~" stay, a space becomes "+", every other byte "%XX".
    static std::string url_encode(const std::string& text);
    // "+" to a space, "%XX" to its byte (a digit missing at the end reads 0).
    static std::string url_decode(const std::string& text);
};
