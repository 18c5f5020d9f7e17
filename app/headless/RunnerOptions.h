#pragma once
// The runner's command line: one table of every option (its value, range, the
// runs it applies to and its help line), read into the options of the run, the
// --help text drawn from the same table, and the check of the folders and files
// it names before anything runs. Level numbers are the map's, from 1.
#include <string>

#include "RunApp.h"

struct RunnerOptions {
    int frames = 120;
    std::string dataDir;  // with a data folder the game itself is launched
    AppRunOptions app;
    bool listLevels = false;
    int printLevel = -1;  // the index (from 0) of the level --print-level N names, -1: none
    int group = 0;
    unsigned seed = 1;
    bool verbose = false;  // every log line, not only the report and the errors
    bool help = false;
};

// Reads argv into options. False, with error naming the option and what is
// wrong (unknown, its value missing, empty, not a number or out of range, an
// option it needs missing, one it cannot go with given), when the command line
// cannot run.
bool readRunnerOptions(int argc, char** argv, RunnerOptions& options, std::string& error);

// The usage line, every option with its value, range and default, the exit codes.
std::string runnerHelpText();

// Checks the folders and files the options name, before the run touches them:
// the data folder is a folder that reads and holds the level catalogue, the
// save folder (made when missing) a folder that takes a file, --replay a file
// that reads, --record and --upload-replays files that can be written. False,
// with error naming the path and why, when one cannot be used.
bool checkRunnerPaths(const RunnerOptions& options, std::string& error);
