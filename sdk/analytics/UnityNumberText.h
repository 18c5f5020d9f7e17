#pragma once
// Decimal texts of numbers as a default output string stream writes them
// (classic locale): the ad network's conversion requests and the SDK's traces
// use them.
#include <cstdint>
#include <string>

std::string to_string_unityonly(int value);
std::string to_string_unityonly(int64_t value);
std::string to_string_unityonly(float value);
// digits significant digits in the stream's general notation: 0.1234 with 3
// gives 0.123, two thousand with 3 gives 2e+03.
std::string to_string_with_precision(float value, int digits);
