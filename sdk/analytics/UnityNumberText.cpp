/*
 * Writes each number through a fresh stream fixed to the classic locale, so the device's language
 * cannot bring in decimal commas or digit grouping.
 */
#include "sdk/analytics/UnityNumberText.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace {

template <class T>
std::string streamed(T value, int digits) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // Zero leaves the stream's default of six significant digits: 0.1234567 gives 0.123457.
    if (digits > 0) out << std::setprecision(digits);
    out << value;
    return out.str();
}

}  // namespace

std::string to_string_unityonly(int value) {
    return streamed(value, 0);
}
std::string to_string_unityonly(int64_t value) {
    return streamed(value, 0);
}
std::string to_string_unityonly(float value) {
    return streamed(value, 0);
}
std::string to_string_with_precision(float value, int digits) {
    return streamed(value, digits);
}
