/*
 * Turns printf-style calls into finished strings and sends them all through deliverLine, which
 * adds the line to the innermost capture and, if the echo switch and filter agree, writes it to
 * stderr. The first-time loggers put a check against a set of names in front of that path.
 * Captures form a chain through _previous with g_capture at its inner end, so they must end in the
 * reverse order of their creation.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

#include "engine/base/LogOnce.h"

namespace engine {

namespace {
// Guards the capture chain, so a stray line from another thread cannot tear it.
std::mutex g_mutex;
LogCapture* g_capture = nullptr;
bool g_echo = true;
LogEchoFilter g_filter;
std::set<std::string> g_missingLogged;
std::set<std::string> g_onceLogged;

// Formats twice: the first pass only measures, and uses up its va_list, hence the copy. For "%d"
// with 42, n is 2 and the second pass gets room for 3, its terminator landing on the string's own.
// A format error gives an empty string, as empty output does.
std::string formatV(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return std::string();
    std::string out(static_cast<size_t>(n), '\0');
    std::vsnprintf(out.data(), out.size() + 1, format, args);
    return out;
}
}  // namespace

void deliverLine(const std::string& line, bool error) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_capture) g_capture->_lines.push_back(line);
    // The filter runs with g_mutex held, so it must not log or set a filter itself: the mutex is
    // not recursive.
    if (g_echo && (!g_filter || g_filter(line, error))) std::fprintf(stderr, "%s\n", line.c_str());
}

void deliverLogLine(const std::string& line) {
    deliverLine(line, false);
}

void logError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatV(format, args);
    va_end(args);
    deliverLine(line, true);
}

namespace {
// The line the first time name comes into seen; nothing after.
void logFirstTime(std::set<std::string>& seen, const std::string& name, const char* format, va_list args) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // A repeat leaves here before any formatting. The block then frees g_mutex, because
        // deliverLine takes it again.
        if (!seen.insert(name).second) return;
    }
    deliverLine(formatV(format, args), false);
}
}  // namespace

void logMissingAsset(const std::string& name, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logFirstTime(g_missingLogged, name, format, args);
    va_end(args);
}

void logOnce(const std::string& key, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logFirstTime(g_onceLogged, key, format, args);
    va_end(args);
}

void resetMissingAssetLog() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_missingLogged.clear();
    g_onceLogged.clear();
}

void setLogEchoFilter(LogEchoFilter filter) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_filter = std::move(filter);
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatV(format, args);
    va_end(args);
    deliverLogLine(line);
}

void logTagged(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatV(format, args);
    va_end(args);
    deliverLogLine(std::string("[") + tag + "] " + line);
}

LogCapture::LogCapture() {
    std::lock_guard<std::mutex> lock(g_mutex);
    _previous = g_capture;
    g_capture = this;
    g_missingLogged.clear();
    g_onceLogged.clear();
}

LogCapture::~LogCapture() {
    // Forward what we saw to an enclosing capture.
    std::lock_guard<std::mutex> lock(g_mutex);
    g_capture = _previous;
    // The enclosing capture got none of these lines while this one was alive; lines dropped by
    // clear() never reach it.
    if (_previous) _previous->_lines.insert(_previous->_lines.end(), _lines.begin(), _lines.end());
}

bool LogCapture::contains(const std::string& needle) const {
    // Lines may arrive from worker threads while a test polls.
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const auto& l : _lines)
        if (l.find(needle) != std::string::npos) return true;
    return false;
}

void setLogEcho(bool echo) {
    g_echo = echo;
}

}  // namespace engine
