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
    va_list args, again;
    va_start(args, formatText);
    va_copy(again, args);
    const int needed = std::vsnprintf(nullptr, 0, formatText, args);
    va_end(args);
    if (needed < 0) {
        va_end(again);
        return std::string();
    }
    // Cut at the buffer's size; the text holds only its own bytes, not the buffer.
    const size_t kept = std::min(static_cast<size_t>(needed), kFormatBufferBytes - 1);
    std::string out(kept + 1, '\0');
    std::vsnprintf(out.data(), out.size(), formatText, again);
    va_end(again);
    out.resize(kept);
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
