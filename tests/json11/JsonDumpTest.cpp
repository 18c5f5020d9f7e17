// Text written from values: the spaced layout, the compact layout, numbers,
// string escapes and key order.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <set>
#include <unordered_map>

#include "json11/json11.h"

using json11::Json;

namespace {

// One value with the text expected from each layout. dump and dumpCompact differ just in the
// spaces after commas and colons, so values without either have the same text twice.
struct DumpCase {
    const char* what;
    Json value;
    const char* spaced;
    const char* compact;
};

TEST(JsonDump, LayoutsTable) {
    // JSON has no way to write infinity or NaN. They come out as null, so the text stays valid but
    // the number is lost when it is read back.
    const double inf = std::numeric_limits<double>::infinity();
    // Doubles are written with up to 17 significant digits, enough to read back the same bits.
    // This is why 0.1 gets its long form, and why 0.99f shows the error it had as a float. The
    // object row is built with b first and still comes out sorted.
    const DumpCase cases[] = {
        {"null", Json(), "null", "null"},
        {"true", Json(true), "true", "true"},
        {"false", Json(false), "false", "false"},
        {"int", Json(42), "42", "42"},
        {"negative int", Json(-7), "-7", "-7"},
        {"whole double has no point", Json(3.0), "3", "3"},
        {"double with 17 digits", Json(0.1), "0.10000000000000001", "0.10000000000000001"},
        {"float widened", Json(0.99f), "0.99000000953674316", "0.99000000953674316"},
        {"large double", Json(1e20), "1e+20", "1e+20"},
        {"infinity", Json(inf), "null", "null"},
        {"minus infinity", Json(-inf), "null", "null"},
        {"nan", Json(std::nan("")), "null", "null"},
        {"string", Json("abc"), "\"abc\"", "\"abc\""},
        {"empty array", Json(Json::array{}), "[]", "[]"},
        {"empty object", Json(Json::object{}), "{}", "{}"},
        {"array", Json(Json::array{1, 2, 3}), "[1, 2, 3]", "[1,2,3]"},
        {"object", Json(Json::object{{"b", 2}, {"a", 1}}), "{\"a\": 1, \"b\": 2}", "{\"a\":1,\"b\":2}"},
        {"nested", Json(Json::object{{"k", Json::array{Json(), true, "x"}}, {"o", Json::object{{"z", 0.5}}}}),
         "{\"k\": [null, true, \"x\"], \"o\": {\"z\": 0.5}}", "{\"k\":[null,true,\"x\"],\"o\":{\"z\":0.5}}"},
    };
    for (const DumpCase& c : cases) {
        EXPECT_EQ(c.value.dump(), c.spaced) << c.what;
        EXPECT_EQ(c.value.dumpCompact(), c.compact) << c.what;
    }
}

TEST(JsonDump, StringEscapesTable) {
    // The texts are std::string because one input holds a NUL byte; a char pointer would end
    // there.
    struct Case {
        const char* what;
        std::string in;
        std::string out;
    };
    // The line and paragraph separators are the bytes e2 80 a8 and e2 80 a9. The euro sign also
    // starts with e2, so all three bytes have to be looked at, and the last row, which ends after
    // two, must not be read past its end.
    const Case cases[] = {
        {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
        {"named controls", "\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
        {"other controls as \\u00xx", std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
        {"embedded nul", std::string("a\0b", 3), "\"a\\u0000b\""},
        {"slash and DEL stay", "/\x7f", "\"/\x7f\""},
        {"line separator", "x\xe2\x80\xa8y", "\"x\\u2028y\""},
        {"paragraph separator", "\xe2\x80\xa9", "\"\\u2029\""},
        {"other three-byte UTF-8 stays", "\xe2\x82\xac", "\"\xe2\x82\xac\""},
        {"truncated separator at end stays", "\xe2\x80", "\"\xe2\x80\""},
    };
    for (const Case& c : cases) {
        // Escaping does not depend on the layout, so one expected text serves both calls.
        EXPECT_EQ(Json(c.in).dump(), c.out) << c.what;
        EXPECT_EQ(Json(c.in).dumpCompact(), c.out) << c.what;
    }
}

TEST(JsonDump, KeysComeOutInAscendingByteOrder) {
    Json::object o;
    // Capitals come before the underscore and the small letters (0x42, 0x5f, 0x61), and "a" comes
    // before "aa" as its prefix. Bytes must be compared as unsigned: as signed chars, 0xc3 would
    // be negative and sort first.
    o["b"] = 1;
    o["B"] = 2;
    o["aa"] = 3;
    o["a"] = 4;
    o["\xc3\xa9"] = 5;  // bytes above 0x7f sort last
    o["_"] = 6;
    EXPECT_EQ(Json(o).dumpCompact(), "{\"B\":2,\"_\":6,\"a\":4,\"aa\":3,\"b\":1,\"\xc3\xa9\":5}");
}

TEST(JsonDump, AppendsToExistingText) {
    std::string out = "x=";
    // The overloads that take a string add to its end and keep what is there, so several values
    // can be written into one buffer.
    Json(Json::array{1}).dump(out);
    Json(Json::array{2, 3}).dumpCompact(out);
    EXPECT_EQ(out, "x=[1][2,3]");
}

// A type of the caller's own: a const to_json method is all it needs to be turned into a Json.
struct Point {
    int x, y;
    Json to_json() const { return Json::array{x, y}; }
};

TEST(JsonDump, ImplicitFromContainersAndToJson) {
    const std::map<std::string, int> m{{"b", 2}, {"a", 1}};
    const std::unordered_map<std::string, std::string> um{{"k", "v"}};
    // The conversion works at two levels here: the vector becomes an array, and each Point in it
    // goes through to_json.
    const std::vector<Point> points{{1, 2}, {3, 4}};
    const std::list<bool> flags{true, false};
    // A set hands out its elements in its own sorted order, so "x" comes first although "y" was
    // given first.
    const std::set<std::string> names{"y", "x"};
    EXPECT_EQ(Json(m).dumpCompact(), "{\"a\":1,\"b\":2}");
    EXPECT_EQ(Json(um).dumpCompact(), "{\"k\":\"v\"}");
    EXPECT_EQ(Json(points).dumpCompact(), "[[1,2],[3,4]]");
    EXPECT_EQ(Json(flags).dumpCompact(), "[true,false]");
    EXPECT_EQ(Json(names).dumpCompact(), "[\"x\",\"y\"]");
    EXPECT_EQ(Json(Point{5, 6}).dump(), "[5, 6]");
}

}  // namespace
