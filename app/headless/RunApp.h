#pragma once
// The runner's part of the application: launches the game one or more times in
// this process as an installed app would start (the second launch finds the
// first one's files and Java-side store), against a scripted Java side.
#include <string>

struct AppRunOptions {
    std::string dataDir;      // the packaged assets (sample data)
    std::string writableDir;  // empty: a fresh folder under /tmp
    int frames = 120;         // frames stepped after each launch
    int launches = 2;
    bool smallDevice = false;  // 1024-pixel textures and 400 of memory
    std::string language = "en";
    int parallelGroup = -1;           // kept for the launch to find (-1: the launch's own)
    bool road = false;                // the scene road after each launch
    double deviceClock = 1798452000;  // the device clock at the first launch (Mon 2026-12-28 10:00 UTC)
    int level = -1;                   // the index (from 0) of the level the player plays after the road
    bool allLevels = false;           // every level of the catalogue, one line each
    unsigned seed = 1;                // the game's draws and the player's
    std::string recordFile;           // the play record of each level played, one a line
    std::string replayFile;           // play records to replay, one a line
    std::string uploadReplaysFile;    // the play records uploaded to the runner's statistics server, fetched back
    bool verifyReplay = false;        // replays each level played and says whether it ended alike
    int lives = -1;                   // the profile's lives at the first launch (-1: as the save has them)
    bool noNetwork = false;           // the Java side answers that there is no network
    int lastLevel = 0;                // the profile's last level at the first launch (0: as the save has it)
};

// Runs the launches; answers the process exit code.
int runApp(const AppRunOptions& options);

// The frames of 1/60 s stepped so far (the frames of no time that let pictures
// land are not counted: their number depends on the decoding worker).
unsigned appTimedFrames();
