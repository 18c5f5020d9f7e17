// Art stand-ins: writes the sample data's pictures and sounds from a readable
// description, so the game finds every file its resource lists and screens name.
//
//   art_stub_writer <art.json> <out folder>
//
// {"pictures": [{"name": "loading.png", "width": 640, "height": 1136}],
//  "sounds": [{"name": "sh_map_1.mp3", "seconds": 30}]}
// A picture is the PNG signature and header chunk of its size (all the headless
// texture cache reads); a sound is a short stand-in with its "<name>.duration"
// sidecar, which the headless audio engine reads.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/json11/json11.h"

namespace {

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

void putBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::string pngHeader(uint32_t width, uint32_t height) {
    std::string png("\x89PNG\r\n\x1A\n", 8);
    putBigEndian(png, 13);
    png += "IHDR";
    putBigEndian(png, width);
    putBigEndian(png, height);
    png += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits RGBA, deflate, no filter, no interlace
    putBigEndian(png, 0);                           // CRC, not checked
    return png;
}

// A safe relative name: no absolute path, no "..".
bool safeName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: art_stub_writer <art.json> <out folder>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    const json11::Json art = json11::Json::parse(text.str(), error);
    if (!in || !error.empty() || !art.is_object()) {
        std::fprintf(stderr, "art_stub_writer: %s is not a JSON object (%s)\n", argv[1], error.c_str());
        return 1;
    }
    const std::filesystem::path out(argv[2]);
    for (const json11::Json& picture : art["pictures"].array_items()) {
        const std::string name = picture["name"].string_value();
        if (!safeName(name) ||
            !writeFile(out / name, pngHeader(static_cast<uint32_t>(picture["width"].int_value()),
                                             static_cast<uint32_t>(picture["height"].int_value())))) {
            std::fprintf(stderr, "art_stub_writer: cannot write picture \"%s\"\n", name.c_str());
            return 1;
        }
    }
    for (const json11::Json& sound : art["sounds"].array_items()) {
        const std::string name = sound["name"].string_value();
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g\n", sound["seconds"].number_value());
        if (!safeName(name) || !writeFile(out / name, "sound stand-in\n") ||
            !writeFile(out / (name + ".duration"), seconds)) {
            std::fprintf(stderr, "art_stub_writer: cannot write sound \"%s\"\n", name.c_str());
            return 1;
        }
    }
    return 0;
}
