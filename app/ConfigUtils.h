#pragma once
// Split and join helpers between texts and lists, sets, pair lists and int
// maps, with one-character separators (usually ';' between entries and '-'
// between key and value, as in "1-5;2-3").
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class ConfigUtils {
public:
    // pieceFn gets (start, length) of each piece: the texts between separators
    // and the rest after the last one. An empty text gives no pieces.
    static void splitByChar(const std::string& text, char separator,
                            const std::function<void(size_t, size_t)>& pieceFn);
    static void splitByChar(const std::string& text, char separator, std::vector<std::string>& pieces);

    static void split2list(const std::string& text, std::vector<std::string>& pieces, char separator);
    // Each piece read like atoi (0 for an empty piece).
    static void split2list(const std::string& text, std::vector<int>& numbers, char separator);
    static void split2set(const std::string& text, std::set<std::string>& names, char separator);
    // "a-b" gives (a, b); a piece without pairSeparator gives the number twice.
    static void split2pairList(const std::string& text, std::vector<std::pair<int, int>>& pairs,
                               char entrySeparator, char pairSeparator);
    // Later entries of a key win; empty pieces add nothing.
    static void split2Map(const std::string& text, std::map<int, int>& map, char entrySeparator,
                          char keyValueSeparator);
    // False for an empty text; without a separator key and value are both the text's number.
    static bool split2KeyVal(const std::string& text, int& key, int& value, char separator);

    static std::string map2str(const std::map<int, int>& map, char entrySeparator, char keyValueSeparator);
    static std::string list2str(const std::vector<int>& numbers, char separator);
    static std::string pairList2str(const std::vector<std::pair<int, int>>& pairs, char entrySeparator,
                                    char pairSeparator);
    static std::string set2str(const std::set<std::string>& names, char separator);
};
