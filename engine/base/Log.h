#pragma once
// The platform log. Every line also goes to an optional capture sink so tests
// can assert on what was logged. Log from the engine thread: workers hand
// their failures over and the engine thread logs them.
#include <functional>
#include <string>
#include <vector>

namespace engine {

// printf-style; a newline is added.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Tag-prefixed variant used by subsystems with their own log switch.
void logTagged(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

// An error: what a person running the game must see, whatever the echo filter.
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A missing asset (picture, sound, file): logged the first time its name is
// missing only, whichever loader reports it.
void logMissingAsset(const std::string& name, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Forgets which missing names were logged.
void resetMissingAssetLog();

// Decides which lines reach stderr (error: the line came through logError);
// none echoes every line. Captures see every line whatever it answers.
using LogEchoFilter = std::function<bool(const std::string& line, bool error)>;
void setLogEchoFilter(LogEchoFilter filter);

// Captures log lines while alive (nesting is allowed); used by tests. A new
// capture starts a fresh record of logged missing assets, so it sees each once.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return _lines; }
    bool contains(const std::string& needle) const;
    void clear() { _lines.clear(); }

private:
    friend void deliverLine(const std::string& line, bool error);
    std::vector<std::string> _lines;
    LogCapture* _previous;
};

// Silences stderr output of the log (capture still works); the runner keeps it on.
void setLogEcho(bool echo);

}  // namespace engine
