#pragma once
// The developer console's commands (debug builds only): one table of name to
// handler, filled by each group's own file (player data, levels, popups,
// switches, resets). A command needing more arguments than it got does nothing.
#include <functional>
#include <string>
#include <vector>

class DebugWindow;

struct DebugCommand {
    const char* name;
    // Fewer arguments than this: the command does nothing.
    size_t minArguments;
    std::function<void(DebugWindow& console, const std::vector<std::string>& arguments)> run;
};

class DebugCommands {
public:
    // "prototest" writes and reads back this file in the writable folder.
    static constexpr const char* kProtoTestFile = "prototest.dat";
    // "polytest" textures its two triangles with this picture.
    static constexpr const char* kPolygonTestPicture = "big_game_dream_huangniao.png";
    // "bl" opens this page in the browser; the same for every device, no identifier in it.
    static constexpr const char* kTestPageUrl = "https://bubble-test.example.com/console/";

    // Adds a group's commands; a name already taken is logged and left out.
    static bool add(std::vector<DebugCommand> group);
    // None for an unknown name (names are case-sensitive).
    static const DebugCommand* find(const std::string& name);
    static size_t size();

    // The console's split of a typed line: at every space, empty pieces kept; the
    // first piece met while the name is still empty is the name (so leading
    // spaces are skipped), every later piece an argument. False when the line
    // held only spaces (or nothing).
    static bool splitLine(const std::string& line, std::string* name, std::vector<std::string>* arguments);

    // Argument readers like C atoi / atof / atol (out-of-range values clamped), 0 for text that is no number.
    static int toInt(const std::string& text);
    static float toFloat(const std::string& text);
    static long long toLong(const std::string& text);
};
