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

// Largest level file read: a full board of the widest entries fits several
// times over.
constexpr size_t kMaxLevelFileBytes = 8u * 1024u * 1024u;
// Most board entries a level may hold: one per cell of the grid's 1000 rows of 11.
int maxLevelBubbles();

// Reads fileName, unscrambles it and parses it into message. False, with the
// message untouched, when the file is missing, larger than kMaxLevelFileBytes
// or its bytes do not parse (the failure is logged with the file's name). An
// empty file is an empty message.
bool protoLoad(const std::string& fileName, google::protobuf::MessageLite* message);

// The same for bytes already in memory (still scrambled); what names the
// bytes in the log is label. A level (ProtoLevels::Level) with more board
// entries than maxLevelBubbles() is refused before it is parsed.
bool protoParseScrambled(const uint8_t* data, size_t size, google::protobuf::MessageLite* message,
                         const std::string& label);

// Drops (and logs) every board bubble of a level that does not sit on a cell of
// the grid's 1000 rows of 11; the others stay in file order. Answers how many went.
int dropOffBoardBubbles(ProtoLevels::Level& level, const std::string& label);

// Keeps the last board entry of each cell (a later entry replaces an earlier
// one on the board) and drops, logging them, the earlier ones; the kept ones
// stay in file order. Answers how many went.
int dropRepeatedCells(ProtoLevels::Level& level, const std::string& label);

// Whether a level has bubbles to play (an empty file parses as a level
// without any); logs the level as damaged when not.
bool checkLevelHasBubbles(const ProtoLevels::Level& level, const std::string& label);

// Whether the values of a level that the game reads, beyond its cells, lie
// where the game can play them: at most kMaxStarScores star scores (3 stars
// and the crown), each 1 or more and none below the one before; opening and
// pool templates (at most kMaxShooterTemplates each) of one plain colour,
// since the shooter hands out their colours. A template with no row in the
// kind table or of colour 0 gives no colour and is left out (logged); a pool
// left without any colour is refused. When refused, logs the first value
// outside and answers false.
bool checkLevelValues(const ProtoLevels::Level& level, const std::string& label);
constexpr int kMaxStarScores = 4;
constexpr int kMaxShooterTemplates = 999;
