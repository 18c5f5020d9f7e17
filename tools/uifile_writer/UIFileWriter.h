#pragma once
// Turns a readable JSON description of a UI file into ".zuvream" bytes.
// Written from the file layout alone, so it can check the game's reader.
#include <cstdint>
#include <string>
#include <vector>

namespace uifile_tool {

// Which reader the file is for: the game's UI files (tag "vuza"), or the
// engine's builder-format reader (its own tag; easing 35 carries no values).
enum class TargetReader { GameUIFile, EngineBuilder };

// Returns false and fills error when the description is malformed. A "tag"
// in the description overrides the target's tag.
bool writeUIFile(const std::string& descriptionJson, std::vector<uint8_t>* out, std::string* error,
                 TargetReader target = TargetReader::GameUIFile);

// Property type number for a name such as "Position" or "SkelFrame"; -1 if unknown.
int propertyTypeByName(const std::string& name);

}  // namespace uifile_tool
