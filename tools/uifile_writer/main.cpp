// uifile_writer [--engine-builder] DESCRIPTION.json OUTPUT
// --engine-builder writes the engine's builder-format tag (".ccbi" files).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "UIFileWriter.h"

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
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "uifile_writer: cannot open %s\n", argv[1]);
        return 1;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<uint8_t> bytes;
    std::string error;
    if (!uifile_tool::writeUIFile(text, &bytes, &error, target)) {
        std::fprintf(stderr, "uifile_writer: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::string tmp = std::string(argv[2]) + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "uifile_writer: cannot write %s\n", tmp.c_str());
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "uifile_writer: cannot rename to %s\n", argv[2]);
        return 1;
    }
    return 0;
}
