/*
 * Turns separated texts into lists, sets, pairs and int maps, and joins them back into text. The
 * container splitters share the callback form of splitByChar, which reports positions and leaves
 * copying or number reading to the callback. They add to the caller's container without clearing
 * it, so a reused one keeps its old entries.
 */
#include "ConfigUtils.h"

#include "CoreFunc.h"

namespace {
// A length of npos reads to the end of the text. start may equal the text's size, as for the part
// after the dash in "5-", and then an empty string is converted.
int readInt(const std::string& text, size_t start, size_t length) {
    return CoreFunc::string2Int(text.substr(start, length));
}
}  // namespace

void ConfigUtils::splitByChar(const std::string& text, char separator,
                              const std::function<void(size_t, size_t)>& pieceFn) {
    if (text.empty()) return;
    size_t start = 0;
    // For "3;;5" split at ';' the callback gets (0,1), (2,0) and (3,1). A separator at the very
    // end leaves start equal to the size, so the call after the loop reports one last empty piece.
    for (size_t hit = text.find(separator); hit != std::string::npos; hit = text.find(separator, start)) {
        pieceFn(start, hit - start);
        start = hit + 1;
    }
    pieceFn(start, text.size() - start);
}

void ConfigUtils::splitByChar(const std::string& text, char separator, std::vector<std::string>& pieces) {
    splitByChar(text, separator,
                [&](size_t start, size_t length) { pieces.push_back(text.substr(start, length)); });
}

void ConfigUtils::split2list(const std::string& text, std::vector<std::string>& pieces, char separator) {
    splitByChar(text, separator, pieces);
}

void ConfigUtils::split2list(const std::string& text, std::vector<int>& numbers, char separator) {
    splitByChar(text, separator,
                [&](size_t start, size_t length) { numbers.push_back(readInt(text, start, length)); });
}

void ConfigUtils::split2set(const std::string& text, std::set<std::string>& names, char separator) {
    splitByChar(text, separator,
                [&](size_t start, size_t length) { names.insert(text.substr(start, length)); });
}

void ConfigUtils::split2pairList(const std::string& text, std::vector<std::pair<int, int>>& pairs,
                                 char entrySeparator, char pairSeparator) {
    splitByChar(text, entrySeparator, [&](size_t start, size_t length) {
        const std::string piece = text.substr(start, length);
        // Only the first pairSeparator cuts, so "1-2-3" reads its second number from "2-3". An
        // empty piece is not skipped here as it is in split2Map: it still adds a pair.
        const size_t at = piece.find(pairSeparator);
        if (at == std::string::npos) {
            const int v = CoreFunc::string2Int(piece);
            pairs.emplace_back(v, v);
        } else {
            pairs.emplace_back(readInt(piece, 0, at), readInt(piece, at + 1, std::string::npos));
        }
    });
}

void ConfigUtils::split2Map(const std::string& text, std::map<int, int>& map, char entrySeparator,
                            char keyValueSeparator) {
    splitByChar(text, entrySeparator, [&](size_t start, size_t length) {
        int key = 0, value = 0;
        // With ';' and '-', "1-5;;1-7;4" leaves 1 mapped to 7 and 4 mapped to 4, the empty piece
        // being refused by split2KeyVal.
        if (split2KeyVal(text.substr(start, length), key, value, keyValueSeparator)) map[key] = value;
    });
}

bool ConfigUtils::split2KeyVal(const std::string& text, int& key, int& value, char separator) {
    // key and value are left untouched in this case, so the caller must test the result before
    // using them.
    if (text.empty()) return false;
    const size_t at = text.find(separator);
    if (at == std::string::npos) {
        key = value = CoreFunc::string2Int(text);
    } else {
        key = readInt(text, 0, at);
        value = readInt(text, at + 1, std::string::npos);
    }
    return true;
}

// Entries come out in ascending key order, whatever order they were inserted in.
std::string ConfigUtils::map2str(const std::map<int, int>& map, char entrySeparator, char keyValueSeparator) {
    std::string out;
    for (const auto& [key, value] : map) {
        if (!out.empty()) out += entrySeparator;
        out += std::to_string(key) + keyValueSeparator + std::to_string(value);
    }
    return out;
}

std::string ConfigUtils::list2str(const std::vector<int>& numbers, char separator) {
    std::string out;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i) out += separator;
        out += std::to_string(numbers[i]);
    }
    return out;
}

std::string ConfigUtils::pairList2str(const std::vector<std::pair<int, int>>& pairs, char entrySeparator,
                                      char pairSeparator) {
    std::string out;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i) out += entrySeparator;
        out += std::to_string(pairs[i].first) + pairSeparator + std::to_string(pairs[i].second);
    }
    return out;
}

std::string ConfigUtils::set2str(const std::set<std::string>& names, char separator) {
    std::string out;
    // A flag is needed rather than a test for empty output, because the first name may itself be
    // empty: the names "" and "a" join to ";a", which split2set reads back as both. A set holding
    // only the empty name gives an empty text, which splits into nothing.
    bool first = true;
    for (const std::string& name : names) {
        if (!first) out += separator;
        out += name;
        first = false;
    }
    return out;
}
