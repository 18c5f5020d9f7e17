#pragma once
// Byte transforms for packed text: standard Base64 and zlib streams. A decoder of
// outside bytes reports failure by value and never grows its output past a limit.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64 with "=" padding.
std::string base64Encode(std::string_view bytes);
// Standard Base64; line breaks and blanks are skipped and the first "=" ends the
// text. False (out empty) for any other character outside the alphabet.
bool base64Decode(std::string_view text, std::string& out);

// zlib format (header, deflate data, Adler-32) at zlib's default level; empty when
// zlib refuses.
std::string deflateZlib(std::string_view bytes);
// gzip format (header, deflate data, CRC-32 and length) at zlib's default level,
// memory level 8; empty when zlib refuses. An empty input gives a whole stream.
std::string deflateGzip(std::string_view bytes);
// A zlib or gzip stream (told apart by its header); false (out empty) for damaged
// or truncated data, or when the output would pass limit bytes.
bool inflateZlibOrGzip(std::string_view packed, std::string& out, size_t limit);

}  // namespace engine
