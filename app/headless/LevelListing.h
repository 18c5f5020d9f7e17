#pragma once
// The runner's level commands: list the catalogue of a level group, print one
// level's board. dataDir (when not empty) becomes the packaged-assets folder.
// Levels are numbered from 1 as on the map. Both answer the process exit code:
// 0, or 1 (with an error logged) when there is nothing to show.
#include <cstdio>
#include <string>

int runLevelListing(const std::string& dataDir, int group, std::FILE* out);
// The board drawing, target scores, opening bubbles, colour pool and the first
// shooter colours drawn with rand() seeded by seed, of the level at index (from 0).
int runLevelPrint(const std::string& dataDir, int group, int index, unsigned seed, std::FILE* out);
// A level mode's name: "rescue the buddies", "ghost", "no buddy", or "none".
const char* levelModeName(int mode);
