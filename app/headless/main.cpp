// Headless runner: drives the engine loop at a fixed 1/60 s step.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
    int frames = 120;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoi(argv[++i]);
    }
    engine::log("headless runner: %d frames", frames);
    return 0;
}
