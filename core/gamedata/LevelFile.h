#pragma once
// Reading of level files through the engine's search paths (packaged assets
// and the downloaded hot-assets folder).
#include <cstddef>
#include <cstdint>
#include <string>

namespace google::protobuf {
class MessageLite;
}
namespace ProtoLevels {
class Level;
}

// Reads fileName, unscrambles it and parses it into message. False, with the
// message untouched, when the file is missing or its bytes do not parse (the
// failure is logged with the file's name). An empty file is an empty message.
bool protoLoad(const std::string& fileName, google::protobuf::MessageLite* message);

// The same for bytes already in memory (still scrambled); what names the
// bytes in the log is label.
bool protoParseScrambled(const uint8_t* data, size_t size, google::protobuf::MessageLite* message,
                         const std::string& label);

// Drops (and logs) every board bubble of a level that does not sit on a cell of
// the grid's 1000 rows of 11; the others stay in file order. Answers how many went.
int dropOffBoardBubbles(ProtoLevels::Level& level, const std::string& label);

// Whether a level has bubbles to play (an empty file parses as a level
// without any); logs the level as damaged when not.
bool checkLevelHasBubbles(const ProtoLevels::Level& level, const std::string& label);
