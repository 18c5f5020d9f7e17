/*
 * Holds the console's handlers in one table by name, and turns a typed line into a name and text
 * arguments. Groups add themselves through add, and lookups go through find.
 */
#include "components/GameUI/DebugCommands.h"

#include <cstdlib>
#include <map>

#include "ConfigUtils.h"
#include "CoreFunc.h"
#include "engine/base/Log.h"

namespace {
// Groups register from initializers in other files, whose order is not fixed; a function-local
// static is ready for whichever comes first.
std::map<std::string, DebugCommand>& table() {
    static std::map<std::string, DebugCommand> commands;
    return commands;
}
}  // namespace

bool DebugCommands::add(std::vector<DebugCommand> group) {
    for (DebugCommand& command : group) {
        // Copied first, because the command may already be moved from when the log line needs its
        // name.
        const std::string name = command.name;
        if (!table().emplace(name, std::move(command)).second)
            engine::log("console: command %s is registered twice; the second is left out", name.c_str());
    }
    return true;
}

const DebugCommand* DebugCommands::find(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : &it->second;
}

size_t DebugCommands::size() {
    return table().size();
}

bool DebugCommands::splitLine(const std::string& line, std::string* name, std::vector<std::string>* arguments) {
    name->clear();
    arguments->clear();
    std::vector<std::string> pieces;
    ConfigUtils::splitByChar(line, ' ', pieces);
    // Double spaces matter: "star  3" yields the arguments "" and "3", so the handler reads the
    // empty one first.
    for (std::string& piece : pieces) {
        if (name->empty())
            *name = std::move(piece);
        else
            arguments->push_back(std::move(piece));
    }
    return !name->empty();
}

int DebugCommands::toInt(const std::string& text) {
    return CoreFunc::string2Int(text);
}

float DebugCommands::toFloat(const std::string& text) {
    return std::strtof(text.c_str(), nullptr);
}

long long DebugCommands::toLong(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);  // clamped where atol would overflow
}
