/*
 * Translates a level between JSON text and its protobuf form, and draws its board as text. Reading
 * checks each value, builds a separate result and hands it over only at the end, so a failed parse
 * leaves the caller's level and brief untouched and sets an error naming the place. Writing picks
 * one of two forms: rows of tokens with a legend when the board can be expressed that way,
 * otherwise a plain list of bubbles. Both directions share the built-in tokens, the item keys and
 * the cell numbering of row * 11 + column, so a change to one of these must suit reader and writer
 * alike.
 */
#include "core/gamedata/LevelDescription.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "ProtoLevels.pb.h"
#include "common/json11/json11.h"
#include "core/board/MMap.h"
#include "core/gamedata/MLevelData.h"

using json11::Json;

namespace {

// The position in this array is also the bit in itemMask: item0 goes with bit 0, item4 with bit 4.
const char* const kItemKeys[5] = {"item0", "item1", "item2", "item3", "item4"};
// The five bits that have an item key; a mask with any other bit cannot be written in a legend.
constexpr int kItemBits = 0x1f;

// One cell's content as a legend entry holds it.
struct CellSpec {
    int id = 0;
    int items[5] = {0, 0, 0, 0, 0};
    int itemMask = 0;
    // Orders by id, then mask, then the five values. drawRows uses this as a map key, so cells
    // alike in all of them share one legend token.
    bool operator<(const CellSpec& o) const {
        if (id != o.id) return id < o.id;
        if (itemMask != o.itemMask) return itemMask < o.itemMask;
        return std::lexicographical_compare(items, items + 5, o.items, o.items + 5);
    }
    bool operator==(const CellSpec& o) const { return !(*this < o) && !(o < *this); }
};

// Tokens are case-sensitive: "B" is 0 and "b" is 10. Each id must appear only once, because
// drawRows turns the table around to find a token by id.
const std::map<std::string, int>& builtInTokens() {
    static const std::map<std::string, int> tokens = {
        {"B", 0},  {"R", 1},  {"Y", 2},  {"G", 3},  {"P", 4},  {"U", 5},  {"O", 6},  {"L", 7}, {"?", 8},
        {"b", 10}, {"r", 11}, {"y", 12}, {"g", 13}, {"p", 14}, {"u", 15}, {"o", 16}, {"l", 17}};
    return tokens;
}

// A value such as 3.0 passes and 3.5 does not. The range check comes before any int_value call, so
// a number too large for an int is refused rather than converted.
bool isInteger(const Json& value) {
    if (!value.is_number()) return false;
    const double v = value.number_value();
    return std::floor(v) == v && v >= -2147483648.0 && v <= 2147483647.0;
}

bool readInt(const Json& object, const char* key, int& out, const std::string& where, std::string& error) {
    const Json& value = object[key];
    // A missing key counts as success and leaves out as it was, so the value the caller set
    // beforehand is the default.
    if (value.is_null()) return true;
    if (!isInteger(value)) {
        error = where + ": \"" + key + "\" must be a whole number";
        return false;
    }
    out = value.int_value();
    return true;
}

bool readIntList(const Json& root, const char* key, google::protobuf::RepeatedField<int32_t>* out,
                 std::string& error) {
    const Json& value = root[key];
    if (value.is_null()) return true;
    if (!value.is_array()) {
        error = std::string("\"") + key + "\" must be a list of whole numbers";
        return false;
    }
    // Elements before a bad one have already been added when this fails; parse passes its own
    // temporary result, which is then thrown away.
    for (size_t i = 0; i < value.array_items().size(); ++i) {
        if (!isInteger(value[i])) {
            error = std::string("\"") + key + "\" element " + std::to_string(i) + " is not a whole number";
            return false;
        }
        out->Add(value[i].int_value());
    }
    return true;
}

// Reads id, items and (in a bubble entry) the mask and reserved fields.
bool readCell(const Json& object, const std::string& where, CellSpec& cell, std::string& error) {
    if (!object.is_object()) {
        error = where + ": must be an object";
        return false;
    }
    // Unlike the optional fields, a missing id is an error, because isInteger refuses null.
    if (!isInteger(object["id"])) {
        error = where + ": needs a whole-number \"id\"";
        return false;
    }
    cell.id = object["id"].int_value();
    for (int k = 0; k < 5; ++k) {
        // Without this skip readInt would accept the missing key and the bit would be set. The bit
        // marks presence, not a nonzero value: "item0": 2 with "item2": 0 gives the mask 1 + 4 =
        // 5.
        if (object[kItemKeys[k]].is_null()) continue;
        if (!readInt(object, kItemKeys[k], cell.items[k], where, error)) return false;
        cell.itemMask |= 1 << k;
    }
    // A written itemMask replaces the one gathered from the keys; without it the gathered mask
    // stays.
    return readInt(object, "itemMask", cell.itemMask, where, error);
}

void addBubble(ProtoLevels::Level& level, int index, const CellSpec& cell, int reserved2 = 0,
               int reserved3 = 0) {
    ProtoLevels::BubbleInfo* b = level.add_bubbles();
    b->set_index(index);
    b->set_id(cell.id);
    b->set_item0(cell.items[0]);
    b->set_item1(cell.items[1]);
    b->set_item2(cell.items[2]);
    b->set_item3(cell.items[3]);
    b->set_item4(cell.items[4]);
    b->set_itemmask(cell.itemMask);
    b->set_reserved2(reserved2);
    b->set_reserved3(reserved3);
}

// Splits at any run of whitespace, so the indent and padding that drawRows adds do not matter when
// the rows are read back.
std::vector<std::string> splitTokens(const std::string& row) {
    std::vector<std::string> tokens;
    std::istringstream in(row);
    std::string token;
    while (in >> token) tokens.push_back(token);
    return tokens;
}

bool parseDecimalToken(const std::string& token, int& out) {
    // Nine digits reach at most 999999999, which fits an int, so std::stoi cannot go out of range.
    // A sign is not accepted, so negative ids need a legend entry.
    if (token.empty() || token.size() > 9) return false;
    for (const char c : token) {
        if (c < '0' || c > '9') return false;
    }
    out = std::stoi(token);
    return true;
}

CellSpec specOf(const ProtoLevels::BubbleInfo& b) {
    CellSpec cell;
    cell.id = b.id();
    const int raw[5] = {b.item0(), b.item1(), b.item2(), b.item3(), b.item4()};
    std::copy(raw, raw + 5, cell.items);
    cell.itemMask = b.itemmask();
    return cell;
}

// A bubble whose item values all sit under set mask bits, as a legend writes it.
bool legendExpressible(const CellSpec& cell) {
    if (cell.itemMask & ~kItemBits) return false;
    for (int k = 0; k < 5; ++k) {
        // cellJson writes only items whose bit is set, so a value under a clear bit would be lost.
        // With mask 1 and item1 = 4 the cell is refused; a zero under a set bit is fine, as its
        // key is still written.
        if (!(cell.itemMask & (1 << k)) && cell.items[k] != 0) return false;
    }
    return true;
}

bool drawable(const ProtoLevels::Level& level) {
    int previous = -1;
    for (const auto& b : level.bubbles()) {
        // Indices must strictly rise: the board form has one token per cell and is read back row
        // by row, so two bubbles in a cell or another order would not survive. Reserved values
        // have no place in a legend entry either. Starting from -1 also refuses negative indices.
        if (b.index() <= previous || b.reserved2() != 0 || b.reserved3() != 0) return false;
        if (!MMap::isValidGrid(MMap::index2Grid(b.index())) || !legendExpressible(specOf(b))) return false;
        previous = b.index();
    }
    return true;
}

// The mask itself is not written; readCell gathers it again from the keys present.
Json cellJson(const CellSpec& cell) {
    Json::object entry{{"id", cell.id}};
    for (int k = 0; k < 5; ++k) {
        if (cell.itemMask & (1 << k)) entry[kItemKeys[k]] = cell.items[k];
    }
    return entry;
}

// Rows of tokens plus the legend entries they need beyond the built-in ones.
void drawRows(const ProtoLevels::Level& level, std::vector<std::string>& rows,
              std::map<std::string, Json>& legend) {
    // The built-in table turned around, from id to token.
    std::map<int, std::string> builtInById;
    for (const auto& [token, id] : builtInTokens()) builtInById[id] = token;
    std::map<CellSpec, std::string> assigned;
    std::map<int, std::string> cells;
    int lastRow = -1;
    for (const auto& b : level.bubbles()) {
        const CellSpec cell = specOf(b);
        std::string token;
        const auto builtIn = builtInById.find(cell.id);
        // The shortest form that fits is chosen. Id 4 without items becomes "P", id 9, which has
        // no letter, becomes "9", and id 4 with item0 = 2 under mask 1 gets a legend name such as
        // "X1".
        if (cell.itemMask == 0 && builtIn != builtInById.end()) {
            // The upper limit matches the nine digits that parseDecimalToken accepts; larger and
            // negative ids fall through to the legend.
            token = builtIn->second;
        } else if (cell.itemMask == 0 && cell.id >= 0 && cell.id < 1000000000) {
            token = std::to_string(cell.id);
        } else {
            auto it = assigned.find(cell);
            if (it == assigned.end()) {
                // Numbered from the size before the insertion, so the first is X1. An X followed
                // by digits clashes with neither the one-character built-in tokens nor a decimal
                // id.
                const std::string name = "X" + std::to_string(assigned.size() + 1);
                it = assigned.emplace(cell, name).first;
                legend[name] = cellJson(cell);
            }
            token = it->second;
        }
        cells[b.index()] = token;
        // Stays at -1 when there are no bubbles, and then no rows are drawn.
        lastRow = std::max(lastRow, static_cast<int>(MMap::index2Grid(b.index()).y));
    }
    size_t width = 1;
    for (const auto& entry : cells) width = std::max(width, entry.second.size());
    for (int row = 0; row <= lastRow; ++row) {
        const int count = (row & 1) ? 11 : 10;
        // Even rows hold 10 cells and odd rows 11, so even rows are moved in by half a cell. A
        // cell takes width + 1 characters: width 3 gives an indent of 2.
        std::string line((row & 1) ? 0 : (width + 1) / 2, ' ');
        for (int column = 0; column < count; ++column) {
            // The stride is 11 for even rows too, so their eleventh index stays unused: row 1
            // starts at 11 although row 0 has only 10 cells.
            const auto it = cells.find(row * 11 + column);
            std::string token = it == cells.end() ? "." : it->second;
            token.resize(width, ' ');
            line += token;
            if (column + 1 < count) line += ' ';
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        rows.push_back(line);
    }
}

std::string intList(const google::protobuf::RepeatedField<int32_t>& values) {
    return Json(std::vector<int>(values.begin(), values.end())).dump();
}

}  // namespace

bool LevelDescription::parse(const std::string& text, ProtoLevels::Level& level, LevelBriefInfo* brief,
                             std::string& error) {
    std::string jsonError;
    const Json root = Json::parse(text, jsonError);
    if (!jsonError.empty()) {
        error = "not JSON: " + jsonError;
        return false;
    }
    if (!root.is_object()) {
        error = "the description must be a JSON object";
        return false;
    }
    ProtoLevels::Level result;
    LevelBriefInfo info;
    int reserved[3] = {0, 0, 0};
    // The chain stops at the first failure, so error keeps the message for that field.
    if (!readInt(root, "mode", info.mode, "level", error) ||
        !readInt(root, "difficulty", info.difficulty, "level", error) ||
        !readInt(root, "steps", info.stepNum, "level", error) ||
        !readInt(root, "reserved1", reserved[0], "level", error) ||
        !readInt(root, "reserved4", reserved[1], "level", error) ||
        !readInt(root, "reserved5", reserved[2], "level", error) ||
        !readIntList(root, "targetScores", result.mutable_targetscores(), error) ||
        !readIntList(root, "shootBubbles", result.mutable_shootbubbles(), error) ||
        !readIntList(root, "shootColors", result.mutable_shootcolors(), error)) {
        return false;
    }
    result.set_reserved1(reserved[0]);
    result.set_reserved4(reserved[1]);
    result.set_reserved5(reserved[2]);

    std::map<std::string, CellSpec> legend;
    // The built-in tokens go in first, so an entry in the text with the same token replaces it.
    for (const auto& [token, id] : builtInTokens()) legend[token].id = id;
    if (!root["legend"].is_null()) {
        if (!root["legend"].is_object()) {
            error = "\"legend\" must be an object of token: {\"id\": ...}";
            return false;
        }
        for (const auto& [token, entry] : root["legend"].object_items()) {
            // The dot stands for an empty cell, and a token with a blank inside would be split in
            // two and never match.
            if (token.empty() || token == "." || token.find_first_of(" \t") != std::string::npos) {
                error = "legend token \"" + token + "\" must be one word other than \".\"";
                return false;
            }
            CellSpec cell;
            if (!readCell(entry, "legend \"" + token + "\"", cell, error)) return false;
            legend[token] = cell;
        }
    }

    const Json& board = root["board"];
    if (!board.is_null() && !board.is_array()) {
        error = "\"board\" must be a list of rows";
        return false;
    }
    for (size_t row = 0; row < board.array_items().size(); ++row) {
        const std::string where = "board row " + std::to_string(row);
        if (!board[row].is_string()) {
            error = where + " must be a text";
            return false;
        }
        // Checked before the cells are read, so indices made from row stay within the grid's rows.
        if (row >= static_cast<size_t>(MMap::MapSize.y)) {
            error = where + " lies past the last row of the grid";
            return false;
        }
        const std::vector<std::string> tokens = splitTokens(board[row].string_value());
        const size_t expected = (row & 1) ? 11 : 10;
        if (tokens.size() != expected) {
            error = where + " has " + std::to_string(tokens.size()) + " cells; " +
                    ((row & 1) ? "odd" : "even") + " rows have " + std::to_string(expected);
            return false;
        }
        for (size_t column = 0; column < tokens.size(); ++column) {
            const std::string& token = tokens[column];
            if (token == ".") continue;
            // For example, row 2, column 3 is cell 2 * 11 + 3 = 25.
            const int index = static_cast<int>(row * 11 + column);
            const auto it = legend.find(token);
            CellSpec cell;
            // The legend is asked before the number is tried, so a legend token "12" takes
            // precedence over the plain id 12.
            if (it != legend.end()) {
                cell = it->second;
            } else if (!parseDecimalToken(token, cell.id)) {
                error = where + " cell " + std::to_string(column) + ": unknown token \"" + token + "\"";
                return false;
            }
            addBubble(result, index, cell);
        }
    }

    // This list may stand beside a board; its bubbles are then added after the board's, and
    // nothing here compares the two for shared cells.
    const Json& bubbles = root["bubbles"];
    if (!bubbles.is_null() && !bubbles.is_array()) {
        error = "\"bubbles\" must be a list";
        return false;
    }
    for (size_t i = 0; i < bubbles.array_items().size(); ++i) {
        const std::string where = "bubble " + std::to_string(i);
        CellSpec cell;
        // The start value -1 lies outside the board, so an entry without an index is refused by
        // the range check below.
        int index = -1, reserved2 = 0, reserved3 = 0;
        if (!readCell(bubbles[i], where, cell, error) || !readInt(bubbles[i], "index", index, where, error) ||
            !readInt(bubbles[i], "reserved2", reserved2, where, error) ||
            !readInt(bubbles[i], "reserved3", reserved3, where, error)) {
            return false;
        }
        if (index < 0 || index >= static_cast<int>(MMap::MapSize.x * MMap::MapSize.y)) {
            error = where + ": cell " + std::to_string(index) + " is off the board";
            return false;
        }
        addBubble(result, index, cell, reserved2, reserved3);
    }

    level = std::move(result);
    if (brief) *brief = info;
    return true;
}

std::string LevelDescription::drawBoard(const ProtoLevels::Level& level) {
    std::vector<std::string> rows;
    std::map<std::string, Json> legend;
    // No drawable test is made, so levels that write would store as a bubble list get a picture
    // too. Reserved values and items under clear mask bits do not show in it, and of two bubbles
    // in one cell the later one is drawn.
    drawRows(level, rows, legend);
    std::string text;
    for (size_t i = 0; i < rows.size(); ++i) text += rows[i] + "\n";
    for (const auto& [token, entry] : legend) text += token + " = " + entry.dump() + "\n";
    return text;
}

std::string LevelDescription::write(const ProtoLevels::Level& level, const LevelBriefInfo* brief) {
    std::string out = "{\n";
    auto line = [&out](const std::string& key, const std::string& value, bool last = false) {
        // The comma can always follow in the calls below, because a board or bubbles block comes
        // after them and closes the object.
        out += "  " + Json(key).dump() + ": " + value + (last ? "\n" : ",\n");
    };
    // Without a brief these keys are absent, and parse then keeps the defaults of LevelBriefInfo.
    if (brief) {
        line("mode", std::to_string(brief->mode));
        line("difficulty", std::to_string(brief->difficulty));
        line("steps", std::to_string(brief->stepNum));
    }
    // A zero may be left out because parse starts the reserved fields at 0.
    if (level.reserved1() != 0) line("reserved1", std::to_string(level.reserved1()));
    if (level.reserved4() != 0) line("reserved4", std::to_string(level.reserved4()));
    if (level.reserved5() != 0) line("reserved5", std::to_string(level.reserved5()));
    line("targetScores", intList(level.targetscores()));
    line("shootBubbles", intList(level.shootbubbles()));
    line("shootColors", intList(level.shootcolors()));
    if (drawable(level)) {
        std::vector<std::string> rows;
        std::map<std::string, Json> legend;
        drawRows(level, rows, legend);
        if (!legend.empty()) {
            out += "  \"legend\": {\n";
            size_t n = 0;
            for (const auto& [token, entry] : legend) {
                // n is raised before the comparison, so with two entries the first gets a comma
                // and the second does not.
                out +=
                    "    " + Json(token).dump() + ": " + entry.dump() + (++n < legend.size() ? ",\n" : "\n");
            }
            out += "  },\n";
        }
        out += "  \"board\": [\n";
        for (size_t i = 0; i < rows.size(); ++i) {
            out += "    " + Json(rows[i]).dump() + (i + 1 < rows.size() ? ",\n" : "\n");
        }
        out += "  ]\n";
    } else {
        out += "  \"bubbles\": [\n";
        for (int i = 0; i < level.bubbles_size(); ++i) {
            const auto& b = level.bubbles(i);
            // Every field is written, the mask above all: with all five item keys present readCell
            // would gather the mask 31, and the explicit itemMask puts the real one back.
            const Json entry = Json::object{{"index", b.index()},         {"id", b.id()},
                                            {"item0", b.item0()},         {"item1", b.item1()},
                                            {"item2", b.item2()},         {"item3", b.item3()},
                                            {"item4", b.item4()},         {"itemMask", b.itemmask()},
                                            {"reserved2", b.reserved2()}, {"reserved3", b.reserved3()}};
            out += "    " + entry.dump() + (i + 1 < level.bubbles_size() ? ",\n" : "\n");
        }
        out += "  ]\n";
    }
    out += "}\n";
    return out;
}
