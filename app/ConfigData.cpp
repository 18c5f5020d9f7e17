/*
 * Parses comma-separated text into typed columns and a set of row ids, then answers lookups by id
 * and column name. The constructor calls reload, which reads the file and passes its text to
 * loadText; that step drops the old content, takes the very first line as the header and stores
 * later lines as rows. A header cell has the form name-type, such as "hp-int32", and the type
 * decides how the cells below it are converted. The typed getters find their column through
 * _column and leave the row lookup to ConfigColoumn.
 */
#include "ConfigData.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// Decimal integer in the manner of atoi, saturated to 32 bits.
int32_t readInt(const std::string& cell) {
    errno = 0;
    const long long v = std::strtoll(cell.c_str(), nullptr, 10);
    // strtoll itself stops at the 64-bit limits, so even longer digit strings still end in this
    // clamp: "3000000000" gives 2147483647. Text that does not start with a number gives 0, and
    // "12abc" gives 12.
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

float readFloat(const std::string& cell) {
    return static_cast<float>(std::strtod(cell.c_str(), nullptr));
}

// The only escape of string cells: backslash + n is a line feed.
std::string unescapeText(const std::string& cell) {
    std::string out;
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        // The bound check keeps a lone backslash at the end of the cell as it is. A backslash
        // before another backslash is copied too, so two backslashes and an n become one backslash
        // and a line feed.
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(cell[i]);
        }
    }
    return out;
}

// The match is exact, so "Int32" or "int" gives CONFIG_FIELD_NONE, and such a column is declared
// but stores nothing.
ConfigFieldType typeFromText(std::string_view type) {
    if (type == "int32") return CONFIG_FIELD_INT32;
    if (type == "string") return CONFIG_FIELD_STRING;
    if (type == "float") return CONFIG_FIELD_FLOAT;
    return CONFIG_FIELD_NONE;
}

}  // namespace

ConfigData::ConfigData(std::string fileName) : _fileName(std::move(fileName)) {
    reload();
}

void ConfigData::reload() {
    auto* files = engine::FileUtils::getInstance();
    // During construction nothing has been loaded yet, so a missing file leaves the table empty;
    // on a later call it leaves the earlier rows in place.
    if (!files->isFileExist(_fileName)) {
        engine::log("config table %s: file not found, keeping %d rows", _fileName.c_str(), getRowCount());
        return;
    }
    loadText(files->getStringFromFile(_fileName));
}

void ConfigData::loadText(std::string_view text) {
    // Destroys the old ConfigColoumn objects, so a pointer obtained from _column must not be kept
    // across a load.
    _columns.clear();
    _ids.clear();

    std::set<size_t> remColumns;
    // Indexed by cell position in the header, with null for commented-out and repeated columns so
    // that later positions still line up with the data cells. The raw pointers stay good while
    // _columns grows, because the map owns the objects through unique_ptr.
    std::vector<ConfigColoumn*> byPosition;
    bool sawHeader = false;
    bool reportedWideRow = false;
    std::vector<std::string> cells;

    size_t lineStart = 0;
    // lineNo counts every line, comments and blanks included, so only the very first line of the
    // text can be the header.
    for (size_t lineNo = 0;; ++lineNo) {
        const size_t lf = text.find('\n', lineStart);
        const std::string_view line =
            text.substr(lineStart, lf == std::string_view::npos ? std::string_view::npos : lf - lineStart);

        // A blank first line still passes as the header and declares one untyped column with an
        // empty name.
        if (!isRem(line) && (lineNo == 0 || !isBlank(line))) {
            cells.clear();
            splitLine(line, cells);
            if (lineNo == 0) {
                sawHeader = true;
                for (size_t pos = 0; pos < cells.size(); ++pos) {
                    const std::string& cell = cells[pos];
                    if (isRem(cell)) {
                        remColumns.insert(pos);
                        byPosition.push_back(nullptr);
                        continue;
                    }
                    // The first dash separates name and type: "atk-up-int32" declares "atk" with
                    // the type text "up-int32", which is unknown. A cell without a dash is all
                    // name and has no type.
                    const size_t dash = cell.find('-');
                    std::string name = cell.substr(0, dash);
                    const ConfigFieldType type = dash == std::string::npos
                                                     ? CONFIG_FIELD_NONE
                                                     : typeFromText(std::string_view(cell).substr(dash + 1));
                    if (_columns.count(name) != 0) {
                        // Only the first column of a name is reachable; later ones keep nothing.
                        byPosition.push_back(nullptr);
                        continue;
                    }
                    auto column = std::make_unique<ConfigColoumn>(name, type);
                    byPosition.push_back(column.get());
                    _columns.emplace(std::move(name), std::move(column));
                }
            } else {
                // The id comes from the first cell even when that column is commented out. A
                // repeated id overwrites the cells its later row supplies and keeps the earlier
                // values in the columns that row does not reach.
                const int32_t id = readInt(cells.empty() ? std::string() : cells[0]);
                _ids.insert(id);
                if (cells.size() > byPosition.size() && !reportedWideRow) {
                    engine::log(
                        "config table %s: row %d has %zu cells but the header has %zu; extra cells ignored",
                        _fileName.c_str(), id, cells.size(), byPosition.size());
                    reportedWideRow = true;
                }
                // A short row stores nothing in the columns beyond its last cell, so hasCell is
                // false there. An empty cell between two commas is stored, as 0 or as empty text.
                const size_t usable = std::min(cells.size(), byPosition.size());
                for (size_t pos = 0; pos < usable; ++pos) {
                    if (remColumns.count(pos) != 0) continue;
                    ConfigColoumn* column = byPosition[pos];
                    if (!column) continue;
                    switch (column->getFieldType()) {
                        case CONFIG_FIELD_INT32:
                            column->setInt(id, readInt(cells[pos]));
                            break;
                        case CONFIG_FIELD_STRING:
                            column->setStr(id, unescapeText(cells[pos]));
                            break;
                        case CONFIG_FIELD_FLOAT:
                            column->setFloat(id, readFloat(cells[pos]));
                            break;
                        default:
                            break;
                    }
                }
            }
        }
        // The test comes after the line is handled, so a last line without a line feed is still
        // read.
        if (lf == std::string_view::npos) break;
        lineStart = lf + 1;
    }
    // Rows below such a first line still enter _ids, but without columns no cell is stored.
    if (!sawHeader) {
        engine::log("config table %s: the first line is a comment, not a header; no columns read",
                    _fileName.c_str());
    }
}

const ConfigColoumn* ConfigData::_column(const std::string& columnName) const {
    const auto it = _columns.find(columnName);
    if (it == _columns.end()) {
        engine::log("config table %s: no column named \"%s\"", _fileName.c_str(), columnName.c_str());
        return nullptr;
    }
    return it->second.get();
}

int32_t ConfigData::getInt(int32_t id, const std::string& columnName) const {
    const ConfigColoumn* column = _column(columnName);
    return column ? column->getInt(id) : 0;
}

float ConfigData::getFloat(int32_t id, const std::string& columnName) const {
    const ConfigColoumn* column = _column(columnName);
    return column ? column->getFloat(id) : 0.0f;
}

std::string ConfigData::getStr(int32_t id, const std::string& columnName) const {
    const ConfigColoumn* column = _column(columnName);
    return column ? column->getStr(id) : ConfigColoumn::kMissingText;
}

bool ConfigData::hasCell(int32_t id, const std::string& columnName) const {
    // Searches _columns directly because _column would log an unknown name.
    const auto it = _columns.find(columnName);
    return it != _columns.end() && it->second->hasValue(id);
}

void ConfigData::getColoumnNameList(std::vector<std::string>& names) const {
    for (const auto& entry : _columns) {
        if (entry.first != "id") names.push_back(entry.first);
    }
}

bool ConfigData::isRem(std::string_view text) {
    // substr shortens itself to the text's length, so a text under four characters simply compares
    // unequal. Longer words with this start, such as "#remark", match as well.
    return text.substr(0, 4) == "#rem";
}

bool ConfigData::isBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

void ConfigData::splitLine(std::string_view line, std::vector<std::string>& cells) {
    const size_t n = line.size();
    bool inside = false;
    size_t start = 0;
    size_t i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c == '"') {
            // A doubled quote is stepped over without changing inside, so it neither opens nor
            // closes a quoted part. The cell "a,""b""" therefore stays whole despite its comma,
            // and processCell turns it into a,"b".
            if (i + 1 < n && line[i + 1] == '"') {
                i += 2;
                continue;
            }
            inside = !inside;
            ++i;
        } else if (c == ',' && !inside) {
            cells.push_back(processCell(line.substr(start, i - start)));
            start = i + 1;
            ++i;
        } else if ((c & 0xE0) == 0xC0) {
            // Two-byte and, below, three-byte UTF-8 characters are skipped whole. Four-byte ones
            // go byte by byte, which works because none of their bytes equals a quote or a comma.
            // A sequence cut off at the line's end can carry i past n, so the last cell is cut by
            // start, not by i.
            i += 2;
        } else if ((c & 0xF0) == 0xE0) {
            i += 3;
        } else {
            ++i;
        }
    }
    // There is one more cell than there are separating commas: "a," gives "a" and an empty cell,
    // and an empty line gives one empty cell.
    cells.push_back(processCell(start < n ? line.substr(start) : std::string_view()));
}

std::string ConfigData::processCell(std::string_view cell) {
    // The size check keeps a cell made of a single quote from being taken as both its opening and
    // closing quote.
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') cell = cell.substr(1, cell.size() - 2);
    std::string out;
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        out.push_back(cell[i]);
        if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"') ++i;
    }
    return out;
}
