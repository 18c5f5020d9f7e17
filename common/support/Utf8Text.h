#pragma once
// Text kept in saved-data records must be valid UTF-8, or the record stops
// parsing at that field on the next load. Names and gift texts from players
// and servers pass through here before they are stored.
#include <string>
#include <string_view>

namespace Utf8Text {

// True when text is well-formed UTF-8 (no overlong forms, surrogates or
// values past U+10FFFF).
bool isValid(std::string_view text);

// text with every byte that does not start a well-formed sequence replaced by
// U+FFFD; valid text comes back unchanged.
std::string clean(std::string_view text);

}  // namespace Utf8Text
