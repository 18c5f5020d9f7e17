#pragma once
// The encoding of level files (".lvdat" levels and the ".lvbi" catalogue): the
// protobuf bytes XORed cyclically with a fixed 28-byte key, counted from the
// file's first byte. Applying it twice gives the plain bytes back. The key is
// part of the file format: every level file ever shipped uses this value.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class LevelFileScramble {
public:
    static constexpr size_t kKeyLength = 28;
    static constexpr std::array<uint8_t, kKeyLength> kKey = {
        0x21, 0x65, 0x1A, 0x65, 0x62, 0xC6, 0x90, 0xB3, 0xD0, 0xD6, 0xD4, 0x19, 0xBE, 0xF5,
        0x62, 0x4F, 0x40, 0xA2, 0xBD, 0x5B, 0x2E, 0x39, 0x67, 0x6C, 0xF1, 0xAE, 0x90, 0x6D};

    // Scrambles or unscrambles in place; byte i takes key byte i mod 28.
    static void apply(uint8_t* bytes, size_t length);
    static void apply(std::vector<uint8_t>& bytes) { apply(bytes.data(), bytes.size()); }
    static void apply(std::string& bytes) { apply(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()); }
};
