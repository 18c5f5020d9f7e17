// uifile_writer [--engine-builder] DESCRIPTION.json OUTPUT
// --engine-builder writes the engine's builder-format tag (".ccbi" files).
#include <cstdio>
#include <string>
#include <vector>

#include "UIFileWriter.h"
#include "engine/platform/FileUtils.h"

// Largest description read.
constexpr uint64_t kMaxInputBytes = 16ull * 1024 * 1024;

int main(int argc, char** argv) {
    uifile_tool::TargetReader target = uifile_tool::TargetReader::GameUIFile;
    if (argc == 4 && std::string(argv[1]) == "--engine-builder") {
        target = uifile_tool::TargetReader::EngineBuilder;
        ++argv;
        --argc;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s [--engine-builder] DESCRIPTION.json OUTPUT\n", argv[0]);
        return 2;
    }
    std::vector<uint8_t> input;
    std::string error = "no such file";
    if (engine::FileUtils::readDiskFile(argv[1], kMaxInputBytes, &input, &error) != engine::FileUtils::DiskRead::Ok) {
        std::fprintf(stderr, "uifile_writer: cannot read %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::string text(input.begin(), input.end());
    std::vector<uint8_t> bytes;
    error.clear();
    if (!uifile_tool::writeUIFile(text, &bytes, &error, target)) {
        std::fprintf(stderr, "uifile_writer: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    if (!engine::FileUtils::getInstance()->writeDataToFile(bytes, argv[2])) {
        std::fprintf(stderr, "uifile_writer: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
