/*
 * Turns the command line into the options of a run and refuses, with a reason in error, one that
 * cannot run. A single table of rows drives the parsing, the check of which options fit together
 * and the help text, so a new option is mostly a new row. Each value is stored through its row's
 * setter as it is read, and the rows given are remembered; the combination check comes after the
 * last argument, because the kind of run depends on all of them. The check of folders and files is
 * a separate step on the filled options, and it touches the disk. Both steps stop at the first
 * problem, so error holds one reason.
 */
#include "RunnerOptions.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// The runs an option applies to.
enum RunKind : unsigned {
    // Each kind is one bit, so a row can name several: Run_EmptyScene | Run_App is 3, and
    // checkCombination tests it with a bitwise and. Run_Any is 1 + 2 + 4 + 8, so a fifth kind
    // would take 16 and raise Run_Any to 31.
    Run_EmptyScene = 1,  // no --data: the engine steps an empty scene
    Run_App = 2,         // --data: the game is launched
    Run_Listing = 4,     // --list-levels
    Run_Printing = 8,    // --print-level N
    Run_Any = 15,
};

// One option. A null value makes it a switch, lo <= hi a number, lo > hi a text; the parser, the
// error messages and the help all tell the three apart by these fields alone.
struct OptionRow {
    const char* name;
    const char* value;  // the value's name in the help; nullptr: a switch
    // Both ends are included. Switch rows hold 0, 0, which alone would pass for a number range, so
    // value has to be looked at first.
    long long lo, hi;   // a number's range; lo > hi: the value is a text
    unsigned runs;      // the RunKinds it applies to
    // Tells checkCombination to refuse the option when no level would be played, and
    // runnerHelpText to say so in the option's help.
    bool needsLevels;   // only with --level N or --all-levels
    const char* help;
    // Called with the number already checked against lo and hi, or with 0 for a switch or a text.
    // The setters that narrow to int rely on that range: a hi above 2147483647 would not fit,
    // which is why the device clock, up to 4102444800, goes into a double.
    void (*set)(RunnerOptions& options, long long number, const char* text);
};

constexpr long long kTextLo = 1, kTextHi = 0;  // lo > hi: a text value

// Every option, in the order --help lists them.
const OptionRow kOptions[] = {
    {"--help", nullptr, 0, 0, Run_Any, false, "prints this text and exits with 0",
     [](RunnerOptions& o, long long, const char*) { o.help = true; }},
    {"--data", "DIR", kTextLo, kTextHi, Run_Any, false,
     "the game's packaged data (build/data); without it the runner steps an empty scene",
     [](RunnerOptions& o, long long, const char* text) { o.dataDir = text; }},
    {"--frames", "N", 0, 100000000, Run_EmptyScene | Run_App, false,
     "frames of 1/60 s: of the empty scene, or after each launch's levels and half as many after its trip "
     "to the background (default 120)",
     [](RunnerOptions& o, long long n, const char*) { o.frames = static_cast<int>(n); }},
    {"--verbose", nullptr, 0, 0, Run_Any, false,
     "the whole log on stderr, each missing asset once, not only the report and the errors",
     [](RunnerOptions& o, long long, const char*) { o.verbose = true; }},
    {"--list-levels", nullptr, 0, 0, Run_Listing, false,
     "lists the level group's levels: number, name, mode, difficulty, shots",
     [](RunnerOptions& o, long long, const char*) { o.listLevels = true; }},
    {"--print-level", "N", 1, 100000, Run_Printing, false,
     "prints level N of the level group: board, target scores, opening bubbles, colour pool and the first "
     "shooter colours at the seed",
     [](RunnerOptions& o, long long n, const char*) { o.printLevel = static_cast<int>(n - 1); }},
    {"--group", "G", 0, 1000000000, Run_Listing | Run_Printing, false,
     "the level group --list-levels and --print-level read (default 0)",
     [](RunnerOptions& o, long long n, const char*) { o.group = static_cast<int>(n); }},
    {"--seed", "S", 0, 1000000000, Run_App | Run_Printing, false,
     "the seed of the game's draws and the player's: one seed prints the same every time (default 1)",
     [](RunnerOptions& o, long long n, const char*) { o.seed = static_cast<unsigned>(n); }},
    {"--launches", "N", 1, 100, Run_App, false,
     "launches of the installed app in one run, each finding the one before's files (default 2)",
     [](RunnerOptions& o, long long n, const char*) { o.app.launches = static_cast<int>(n); }},
    {"--small-device", nullptr, 0, 0, Run_App, false,
     "a small phone: 400 MB of memory (else 3072), textures up to 1024 (else 4096)",
     [](RunnerOptions& o, long long, const char*) { o.app.smallDevice = true; }},
    {"--writable", "DIR", kTextLo, kTextHi, Run_App, false,
     "the save folder (made when missing, kept after the run); default a fresh folder under /tmp, removed "
     "when the run ends",
     [](RunnerOptions& o, long long, const char* text) { o.app.writableDir = text; }},
    {"--lang", "CODE", kTextLo, kTextHi, Run_App, false, "the device's language code (default en)",
     [](RunnerOptions& o, long long, const char* text) { o.app.language = text; }},
    {"--parallel-group", "N", 0, 100, Run_App, false,
     "the stored parallel test group the launch finds (3 and 4 show the welcome loading screens)",
     [](RunnerOptions& o, long long n, const char*) { o.app.parallelGroup = static_cast<int>(n); }},
    {"--road", nullptr, 0, 0, Run_App, false, "runs the scene road after each launch",
     [](RunnerOptions& o, long long, const char*) { o.app.road = true; }},
    {"--device-clock", "S", 0, 4102444800LL, Run_App, false,
     "the device clock at the first launch, in seconds since 1970; it steps with the engine (default "
     "1798452000)",
     [](RunnerOptions& o, long long n, const char*) { o.app.deviceClock = static_cast<double>(n); }},
    {"--level", "N", 1, 100000, Run_App, false,
     "after the road the built-in player plays level N (the map's number), one line",
     [](RunnerOptions& o, long long n, const char*) { o.app.level = static_cast<int>(n - 1); }},
    {"--all-levels", nullptr, 0, 0, Run_App, false,
     "after the road the built-in player plays every level of the catalogue, one line each",
     [](RunnerOptions& o, long long, const char*) { o.app.allLevels = true; }},
    {"--record", "FILE", kTextLo, kTextHi, Run_App, true,
     "writes the play record of each level played, one a line",
     [](RunnerOptions& o, long long, const char* text) { o.app.recordFile = text; }},
    {"--replay", "FILE", kTextLo, kTextHi, Run_App, false,
     "replays each play record of FILE through the level popup, one line each as the play printed it",
     [](RunnerOptions& o, long long, const char* text) { o.app.replayFile = text; }},
    {"--verify-replay", nullptr, 0, 0, Run_App, true,
     "replays each level played from its record and says whether it ended alike",
     [](RunnerOptions& o, long long, const char*) { o.app.verifyReplay = true; }},
    {"--upload-replays", "FILE", kTextLo, kTextHi, Run_App, true,
     "posts each level's play record to the runner's own statistics server and writes those that landed "
     "there to FILE",
     [](RunnerOptions& o, long long, const char* text) { o.app.uploadReplaysFile = text; }},
    {"--lives", "N", 0, 5, Run_App, false,
     "the profile's lives at the first launch (default: as the save has them)",
     [](RunnerOptions& o, long long n, const char*) { o.app.lives = static_cast<int>(n); }},
    {"--no-network", nullptr, 0, 0, Run_App, false, "the Java side answers that there is no network",
     [](RunnerOptions& o, long long, const char*) { o.app.noNetwork = true; }},
    {"--last-level", "N", 1, 100000, Run_App, false,
     "the profile's last level at the first launch, levels without stars (default: as the save has it)",
     [](RunnerOptions& o, long long n, const char*) { o.app.lastLevel = static_cast<int>(n); }},
};

// Two options of which one run takes only one.
const char* const kExclusive[][2] = {
    {"--list-levels", "--print-level"},
    {"--level", "--all-levels"},
    {"--replay", "--level"},
    {"--replay", "--all-levels"},
};

// Matches the whole name only, so --frame or --frames=10 finds nothing. The pointer leads into the
// constant table and stays valid, which lets the caller keep it in its list of given rows.
const OptionRow* findOption(const char* name) {
    for (const OptionRow& row : kOptions)
        if (std::strcmp(row.name, name) == 0) return &row;
    return nullptr;
}

// The test of value comes first because a switch's 0, 0 would otherwise count as a range.
bool isNumberOption(const OptionRow& row) {
    return row.value && row.lo <= row.hi;
}

std::string rangeText(const OptionRow& row) {
    return "a whole number from " + std::to_string(row.lo) + " to " + std::to_string(row.hi);
}

// The whole of text as a number in the row's range: digits only, no sign, no space.
bool readNumber(const OptionRow& row, const char* text, long long& n) {
    // An empty text is refused here because strtoll would read it as 0. Nineteen digits are the
    // length of the largest long long, 9223372036854775807.
    if (!*text || std::strlen(text) > 19) return false;
    // With digits only, strtoll consumes the whole text, so no end pointer is needed; -5, +5, 1.5
    // and 10x all stop here, while 007 passes and reads as 7.
    for (const char* c = text; *c; ++c)
        if (*c < '0' || *c > '9') return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would look
    // like a new one. Nineteen nines pass the two checks above and are caught only this way.
    errno = 0;
    n = std::strtoll(text, nullptr, 10);
    return errno == 0 && n >= row.lo && n <= row.hi;
}

// What the given options make of the run.
RunKind runKind(const RunnerOptions& options) {
    // The order matters only for the two listing options, which checkCombination has already found
    // not to be given together. A missing data folder does not show in the kind of these runs and
    // is checked afterwards.
    if (options.listLevels) return Run_Listing;
    // printLevel is an index from 0, so --print-level 1 stores 0 and has to count as given.
    if (options.printLevel >= 0) return Run_Printing;
    return options.dataDir.empty() ? Run_EmptyScene : Run_App;
}

// Why row does not apply to a run of kind.
std::string misplacedReason(const OptionRow& row, RunKind kind) {
    const std::string name = row.name;
    switch (kind) {
        case Run_EmptyScene:
            return name + " needs --data DIR";
        case Run_Listing:
            return name + " has no effect with --list-levels";
        case Run_Printing:
            return name + " has no effect with --print-level N";
        // A run of the game. The listing options choose their own kind, so of the present rows
        // only --group gets here.
        default:
            return name + " goes only with --list-levels or --print-level N";
    }
}

// Compares names rather than values, so an option given with its default value still counts as
// given.
bool isGiven(const std::vector<const OptionRow*>& given, const char* name) {
    for (const OptionRow* row : given)
        if (std::strcmp(row->name, name) == 0) return true;
    return false;
}

// The runs the options given make sense for, as a whole.
bool checkCombination(const RunnerOptions& options, const std::vector<const OptionRow*>& given,
                      std::string& error) {
    // Checked before the kind is worked out, since runKind would quietly let --list-levels win
    // over --print-level.
    for (const auto& pair : kExclusive)
        if (isGiven(given, pair[0]) && isGiven(given, pair[1])) {
            error = std::string(pair[0]) + " cannot go with " + pair[1];
            return false;
        }
    const RunKind kind = runKind(options);
    // The rows of --list-levels and --print-level allow their own kind of run, so the loop below
    // would not notice that there is no folder to read levels from.
    if ((kind == Run_Listing || kind == Run_Printing) && options.dataDir.empty()) {
        error = std::string(kind == Run_Listing ? "--list-levels" : "--print-level") + " needs --data DIR";
        return false;
    }
    // level is an index, so 0 is the map's level 1 and counts as chosen. --replay is not part of
    // this: it does not satisfy an option that needs levels.
    const bool levels = options.app.level >= 0 || options.app.allLevels;
    for (const OptionRow* row : given) {
        // For example, --frames applies to 1 | 2 = 3 and a listing is 4; 3 & 4 is 0, so the answer
        // is "--frames has no effect with --list-levels".
        if (!(row->runs & kind)) {
            error = misplacedReason(*row, kind);
            return false;
        }
        // Comes after the test of the kind, so --record without a data folder is first told that
        // it needs --data DIR, and only with one that it needs a level.
        if (row->needsLevels && !levels) {
            error = std::string(row->name) + " needs --level N or --all-levels";
            return false;
        }
    }
    return true;
}

// The quotes show where an argument starts and ends, so an empty value or one with stray spaces
// can be seen in the message.
std::string quoted(const char* text) {
    return std::string("'") + text + "'";
}

// An option's help: its name in the first column, the text in the second,
// wrapped between kHelpColumn and kHelpWidth.
std::string wrappedHelp(std::string head, const std::string& help) {
    constexpr size_t kHelpColumn = 24, kHelpWidth = 100;
    std::string text;
    // A head shorter than 24 characters is padded up to the help column; a longer one stands on
    // its own line with the text starting below it. The longest head in the table, "
    // --upload-replays FILE", has 23 and so keeps one space before its text.
    std::string line = head.size() < kHelpColumn ? head + std::string(kHelpColumn - head.size(), ' ')
                                                 : head + "\n" + std::string(kHelpColumn, ' ');
    // Only the last line counts towards the width: when the head stands alone, what comes before
    // the line break must not be added to used. In both cases used starts at 24.
    const size_t lineStart = line.rfind('\n') == std::string::npos ? 0 : line.rfind('\n') + 1;
    size_t used = line.size() - lineStart;
    bool first = true;
    for (size_t at = 0; at < help.size();) {
        size_t end = help.find(' ', at);
        if (end == std::string::npos) end = help.size();
        const std::string word = help.substr(at, end - at);
        // The 1 is the space before the word. With 95 columns used, a word of 4 gives exactly 100
        // and stays, while one of 5 moves to the next line. A word that is first on its line is
        // never moved, so one wider than the column overflows instead of leaving an empty line.
        if (!first && used + 1 + word.size() > kHelpWidth) {
            text += line + "\n";
            line = std::string(kHelpColumn, ' ');
            used = kHelpColumn;
            first = true;
        }
        line += (first ? "" : " ") + word;
        used += (first ? 0 : 1) + word.size();
        first = false;
        // Steps over the space; after the last word this lies past the end of help and ends the
        // loop.
        at = end + 1;
    }
    // The line being filled is not in text yet, so it is added here.
    return text + line + "\n";
}

}  // namespace

// Walks argv once, taking a value after each option that wants one. The setters write into options
// along the way, so after a false answer options may hold part of the command line and should not
// be used.
bool readRunnerOptions(int argc, char** argv, RunnerOptions& options, std::string& error) {
    // --help answers whatever else the line holds.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0) {
            // The search takes the word even where a value would stand, as in --data --help.
            // Nothing else is read or checked, so the other options keep what they had.
            options.help = true;
            return true;
        }
    // Holds one entry for each time an option is given. A repeated option is accepted, and its
    // later value replaces the earlier one.
    std::vector<const OptionRow*> given;
    for (int i = 1; i < argc; ++i) {
        const OptionRow* row = findOption(argv[i]);
        // A stray value ends here too: in --verbose yes, the second word is looked up as an
        // option.
        if (!row) {
            error = "unknown option " + quoted(argv[i]);
            return false;
        }
        long long n = 0;
        const char* text = "";
        if (row->value) {
            const std::string wanted = isNumberOption(*row) ? rangeText(*row) : std::string(row->value);
            if (i + 1 >= argc) {
                // A number option adds its range to the name of the value: "--lives wants a value:
                // N, a whole number from 0 to 5". A text option stops after the name, as in
                // "--data wants a value: DIR".
                error = std::string(row->name) + " wants a value: " + row->value +
                        (isNumberOption(*row) ? ", " + wanted : std::string());
                return false;
            }
            // Moves i past the value, so the loop goes on with the next option.
            text = argv[++i];
            if (isNumberOption(*row)) {
                if (!readNumber(*row, text, n)) {
                    error = std::string(row->name) + " wants " + wanted + ", not " + quoted(text);
                    return false;
                }
            } else if (!*text) {
                error = std::string(row->name) + " wants " + wanted + ", not an empty value";
                return false;
            } else if (std::strncmp(text, "--", 2) == 0) {
                // Most likely the value was forgotten, as in --data --verbose, which would
                // otherwise take --verbose as the folder. A path that really starts with two
                // dashes can be written as ./--name.
                error = std::string(row->name) + " wants " + wanted + ", not the option " + quoted(text);
                return false;
            }
        }
        // The setter also converts: --level 12 stores index 11, while --last-level 12 stores 12.
        row->set(options, n, text);
        given.push_back(row);
    }
    return checkCombination(options, given, error);
}

// The list of options comes from the table, but the usage lines and the exit codes are written by
// hand and must be kept in step with the runner.
std::string runnerHelpText() {
    std::string text =
        "usage: game_headless [--data DIR] [OPTION...]\n"
        "Runs the game headless under stepped engine time: with --data the installed app is launched on\n"
        "that data (its road, levels and replays as the options ask), --list-levels and --print-level N\n"
        "read its levels, and without --data an empty scene is stepped. Levels are numbered as on the\n"
        "map, from 1. The report goes to stdout, errors (and with --verbose the log) to stderr.\n"
        "\n";
    for (const OptionRow& row : kOptions) {
        std::string head = std::string("  ") + row.name + (row.value ? std::string(" ") + row.value : "");
        std::string help = row.help;
        // Adds the range from the same fields the parser checks, for example "; N from 0 to 5" for
        // --lives, so the help texts in the table need not repeat it.
        if (isNumberOption(row))
            help += "; " + std::string(row.value) + " from " + std::to_string(row.lo) + " to " +
                    std::to_string(row.hi);
        if (row.needsLevels) help += "; with --level N or --all-levels";
        text += wrappedHelp(head, help);
    }
    text +=
        "\n"
        "exit codes: 0 done; 1 the run failed (a launch or the road stopped, no level could be played or\n"
        "replayed: every one refused or stuck); 2 the command line was refused (an unknown option, a bad\n"
        "value, an option without the one it needs or with one it cannot go with, a folder or file that\n"
        "cannot be used), with the reason on stderr.\n";
    return text;
}

namespace {

namespace fs = std::filesystem;

// The file every data folder of the game holds.
const char kLevelCatalogue[] = "level.lvbi";

bool checkDataFolder(const std::string& path, std::string& error) {
    // With an error_code the filesystem calls report a failure instead of throwing. status follows
    // links, so a link to a folder is accepted.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) {
        error = "the data folder " + path + " (--data) does not exist";
        return false;
    }
    if (!fs::is_directory(status)) {
        error = "the data folder " + path + " (--data) is not a folder";
        return false;
    }
    // The status does not tell whether this process may list the folder; opening it does, and
    // errno then gives the reason.
    DIR* dir = ::opendir(path.c_str());
    if (!dir) {
        error = "the data folder " + path + " (--data) cannot be read: " + std::strerror(errno);
        return false;
    }
    ::closedir(dir);
    // An empty or foreign folder: the game would start on nothing.
    if (!fs::exists(fs::path(path) / kLevelCatalogue, ec)) {
        // Only the presence of the catalogue is tested here, not its content.
        error = "the data folder " + path + " (--data) holds no level catalogue (" + kLevelCatalogue +
                "): not the game's built data";
        return false;
    }
    return true;
}

// The save folder, made when missing, takes a file (made and removed again).
bool checkSaveFolder(const std::string& path, std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A path that does not exist is no error here; it is made in the next step.
    if (fs::exists(status) && !fs::is_directory(status)) {
        error = "the save folder " + path + " (--writable) is not a folder";
        return false;
    }
    // Makes missing parents as well. create_directories answers false both when it fails and when
    // there was nothing to make, so ec decides which it was.
    if (!fs::exists(status) && !fs::create_directories(path, ec) && ec) {
        error = "the save folder " + path + " (--writable) cannot be made: " + ec.message();
        return false;
    }
    // mkstemp replaces the six X with characters that give an unused name, so no file of the
    // player's is overwritten. It writes into the string itself, which is why the later unlink
    // finds the right file.
    std::string probe = (fs::path(path) / ".game_headless_probe_XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        error = "the save folder " + path + " (--writable) cannot be written: " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    // The probe file is gone by now, but a folder made above stays for the run.
    return true;
}

// A file opens for reading, or for appending (so nothing in it is lost); a file
// the check made goes again.
bool checkFile(const char* option, const std::string& path, bool writing, std::string& error) {
    std::error_code ec;
    // Tested on its own because fopen can open a folder for reading on Linux, and the error would
    // then come only at the first read.
    if (fs::is_directory(path, ec)) {
        error = "the file " + path + " (" + option + ") is a folder";
        return false;
    }
    // Has to be asked before fopen, since mode "a" makes a missing file; asked later, the answer
    // would be yes and the empty file would be left behind.
    const bool existed = fs::exists(path, ec);
    std::FILE* file = std::fopen(path.c_str(), writing ? "a" : "r");
    if (!file) {
        error = "the file " + path + " (" + option + ") cannot be " + (writing ? "written: " : "read: ") +
                std::strerror(errno);
        return false;
    }
    std::fclose(file);
    if (writing && !existed) ::unlink(path.c_str());
    return true;
}

}  // namespace

// An empty path means the option was not given, which is clear because the parser refuses empty
// values. The checks that leave nothing behind come first, so a refused data folder or file does
// not leave a new save folder.
bool checkRunnerPaths(const RunnerOptions& options, std::string& error) {
    if (!options.dataDir.empty() && !checkDataFolder(options.dataDir, error)) return false;
    const AppRunOptions& app = options.app;
    if (!app.replayFile.empty() && !checkFile("--replay", app.replayFile, false, error)) return false;
    if (!app.recordFile.empty() && !checkFile("--record", app.recordFile, true, error)) return false;
    if (!app.uploadReplaysFile.empty() && !checkFile("--upload-replays", app.uploadReplaysFile, true, error))
        return false;
    // Last: it may make the folder.
    if (!app.writableDir.empty() && !checkSaveFolder(app.writableDir, error)) return false;
    return true;
}
