#pragma once
// One configuration table read from a ".cfg" file: CSV rows keyed by the integer
// in their first cell, cells read by row id and column name. Owned by ConfigMgr.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ConfigColoumn.h"

class ConfigData {
public:
    explicit ConfigData(std::string fileName);

    // Reads the file again; a file that does not exist keeps the current content.
    void reload();
    // Replaces the content with the table held in text (the second half of reload).
    void loadText(std::string_view text);

    const std::string& getFileName() const { return _fileName; }
    bool existId(int32_t id) const { return _ids.count(id) != 0; }
    bool existField(const std::string& columnName) const { return _columns.count(columnName) != 0; }
    int getRowCount() const { return static_cast<int>(_ids.size()); }
    const std::set<int32_t>& getIds() const { return _ids; }

    // A column the table does not declare, or a row it does not hold, is logged
    // and answers 0 / 0.0f / "wrong!".
    int32_t getInt(int32_t id, const std::string& columnName) const;
    float getFloat(int32_t id, const std::string& columnName) const;
    std::string getStr(int32_t id, const std::string& columnName) const;

    // Whether the row holds a value in that column (no log either way).
    bool hasCell(int32_t id, const std::string& columnName) const;

    // Appends every column name except "id", in ascending byte order.
    void getColoumnNameList(std::vector<std::string>& names) const;

    // Whether the line is a comment line ("#rem" at its start).
    static bool isRem(std::string_view text);
    // Whether a line holds nothing but spaces, tabs and carriage returns; such a
    // data line (the one after a final line feed, say) is no row.
    static bool isBlank(std::string_view line);
    // Cuts a line into cells at commas outside double quotes and unquotes each.
    static void splitLine(std::string_view line, std::vector<std::string>& cells);
    // Strips one pair of enclosing quotes and turns doubled quotes into one.
    static std::string processCell(std::string_view cell);

private:
    const ConfigColoumn* _column(const std::string& columnName) const;

    std::string _fileName;
    std::map<std::string, std::unique_ptr<ConfigColoumn>> _columns;
    std::set<int32_t> _ids;
};
