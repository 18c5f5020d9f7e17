#pragma once
// The checksum a save file or store file carries at its end: a CRC-32 of the
// bytes before it, in a form the file's own readers skip, so a file with it
// still reads where it was read before, and one from before it still reads.
//   Protobuf: an unknown field (number 2^29-1, fixed 32 bits) holding the sum.
//   Xml: a comment after the document, "<!-- crc32 0123abcd -->" and a newline.
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class ChecksumTrailer {
public:
    enum class Form { Protobuf, Xml };
    enum class Check {
        Matches,  // the trailer is there and the sum is right
        Missing,  // no trailer: a file from before the sums, or one whose trailer was hit
        Wrong,    // the trailer is there and the bytes before it do not match it
    };

    // The trailer for these bytes.
    static std::string of(const uint8_t* data, size_t size, Form form);
    static std::string of(const std::string& bytes, Form form);
    // What the end of these bytes says; bodySize (when given) receives the
    // length before the trailer, all of it when there is none.
    static Check check(const uint8_t* data, size_t size, Form form, size_t* bodySize = nullptr);
    static const char* describe(Check check);
    // Why a file and its last good copy, written with the same summed bytes,
    // cannot take this image as it stands; none when its sum allows it. A file
    // without a sum is one from before the sums, unless its copy has one.
    static const char* refusal(Check check, bool isCopy, bool copySummed);
};

}  // namespace engine
