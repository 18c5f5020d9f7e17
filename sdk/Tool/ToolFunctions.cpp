#include "Tool/ToolFunctions.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "CoreFunc.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace {
constexpr size_t kFormatBufferBytes = 102400;
}  // namespace

int string2Int(const std::string& text) {
    return CoreFunc::string2Int(text);
}

float string2Float(const std::string& text) {
    // Clamped into the float range first: narrowing a larger double is undefined.
    const double value = std::strtod(text.c_str(), nullptr);
    if (std::isnan(value)) return 0.f;
    return static_cast<float>(std::clamp(value, -double{FLT_MAX}, double{FLT_MAX}));
}

std::string int2String(int n) {
    return std::to_string(n);
}

std::string long2String(long n) {
    return std::to_string(n);
}

int getTime() {
    return static_cast<int>(engine::Clock::getInstance().unixTimeSeconds());
}

std::string format(const char* formatText, ...) {
    if (!formatText) return std::string();
    std::string out(kFormatBufferBytes, '\0');
    va_list args;
    va_start(args, formatText);
    const int written = std::vsnprintf(out.data(), out.size(), formatText, args);
    va_end(args);
    if (written < 0) return std::string();
    out.resize(std::min(static_cast<size_t>(written), kFormatBufferBytes - 1));
    return out;
}

void rt_split(const std::string& text, const std::string& delimiters, std::vector<std::string>& pieces) {
    CoreFunc::split(text, delimiters, pieces);
}

std::vector<std::string> split1(const std::string& text, const std::string& delimiters) {
    return CoreFunc::split(text, delimiters);
}

std::string replace(const std::string& text, const std::string& from, const std::string& to) {
    return CoreFunc::replace(text, from, to);
}

bool write_string_to_file_append(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!(out << text << '\n')) {
        engine::log("write_string_to_file_append: cannot append %zu bytes to %s", text.size() + 1,
                    path.c_str());
        return false;
    }
    return true;
}

std::string readFileWithPath(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string();
    std::string joined, line;
    while (std::getline(in, line)) joined += line;
    return joined;
}
