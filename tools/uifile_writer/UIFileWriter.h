#pragma once
// Turns a readable JSON description of a UI file into ".zuvream" bytes.
// Written from the file layout alone, so it can check the game's reader.
#include <cstdint>
#include <string>
#include <vector>

namespace uifile_tool {

// Returns false and fills error when the description is malformed.
bool writeUIFile(const std::string& descriptionJson, std::vector<uint8_t>* out, std::string* error);

// Property type number for a name such as "Position" or "SkelFrame"; -1 if unknown.
int propertyTypeByName(const std::string& name);

}  // namespace uifile_tool
