// Accessors, wrong-type answers, comparison and parsing.
#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "json11/json11.h"

using json11::Json;

namespace {

TEST(JsonValue, TypesOfEachConstructor) {
    struct Case {
        const char* what;
        Json value;
        Json::Type type;
    };
    // The two null pointers differ: nullptr gives a null value, while a null const char* is taken
    // by the string constructor and stays a STRING. Code that turns an optional C string into a
    // Json must not expect is_null to be true.
    const Case cases[] = {
        {"default", Json(), Json::NUL},
        {"nullptr", Json(nullptr), Json::NUL},
        {"double", Json(1.5), Json::NUMBER},
        {"int", Json(2), Json::NUMBER},
        {"bool", Json(false), Json::BOOL},
        {"c string", Json("s"), Json::STRING},
        {"string", Json(std::string("s")), Json::STRING},
        {"array", Json(Json::array{}), Json::ARRAY},
        {"object", Json(Json::object{}), Json::OBJECT},
        {"null char pointer", Json(static_cast<const char*>(nullptr)), Json::STRING},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.type(), c.type) << c.what;
}

TEST(JsonValue, WrongTypeAccessorsAnswerEmptyValues) {
    // One value of each type. Each block below skips the type its accessor belongs to and checks
    // the other five.
    const Json values[] = {
        Json(), Json(1), Json(true), Json("s"), Json(Json::array{1}), Json(Json::object{{"a", 1}})};
    for (const Json& v : values) {
        // The dumped text names the failing value in the messages.
        const std::string what = v.dump();
        if (!v.is_number()) {
            EXPECT_EQ(v.number_value(), 0) << what;
            EXPECT_EQ(v.int_value(), 0) << what;
        }
        if (!v.is_bool()) {
            EXPECT_FALSE(v.bool_value()) << what;
        }
        if (!v.is_string()) {
            EXPECT_EQ(v.string_value(), "") << what;
        }
        if (!v.is_array()) {
            EXPECT_TRUE(v.array_items().empty()) << what;
            // Indexing a value that is not an array gives a null value and does not throw, so
            // callers can read optional data without testing types first.
            EXPECT_TRUE(v[0].is_null()) << what;
        }
        if (!v.is_object()) {
            EXPECT_TRUE(v.object_items().empty()) << what;
            EXPECT_TRUE(v["a"].is_null()) << what;
        }
    }
}

TEST(JsonValue, IndexingArraysAndObjects) {
    const Json doc = Json::object{{"list", Json::array{10, "x"}}, {"name", "bob"}};
    EXPECT_EQ(doc["name"].string_value(), "bob");
    EXPECT_EQ(doc["list"][0].int_value(), 10);
    EXPECT_EQ(doc["list"][1].string_value(), "x");
    // The list has two elements, so index 2 is one past the end; it answers null like a missing
    // key.
    EXPECT_TRUE(doc["list"][2].is_null());
    // A miss returns a null that can itself be indexed, so a whole path may be followed without
    // checks in between.
    EXPECT_TRUE(doc["missing"]["deeper"][3].is_null());
    // The addresses are equal, so a miss gives a reference to one common object. It does not point
    // into doc and no entry is added to the document.
    EXPECT_EQ(&doc["missing"], &doc["other"]) << "one shared null";
}

TEST(JsonValue, IntValueTruncatesAndClamps) {
    struct Case {
        double in;
        int out;
    };
    // The value is cut toward zero, so -2.9 gives -2 and not -3. In C++ converting a double
    // outside the range of int is undefined, so large values have to be clamped, and NaN answered
    // with 0, before the conversion.
    const Case cases[] = {
        {2.9, 2}, {-2.9, -2}, {1e12, INT_MAX}, {-1e12, INT_MIN}, {2147483647.0, INT_MAX}, {std::nan(""), 0}};
    for (const Case& c : cases) EXPECT_EQ(Json(c.in).int_value(), c.out) << c.in;
}

TEST(JsonValue, EqualityAndOrder) {
    EXPECT_EQ(Json(1), Json(1.0)) << "int and double of one value are equal";
    // Equality needs the same type: 1 is not true and 0 is not null, unlike in languages with
    // loose comparison.
    EXPECT_NE(Json(1), Json(true));
    EXPECT_NE(Json(0), Json());
    // The comparison goes down through objects and arrays, and the rule that int and double
    // compare by value holds there too.
    EXPECT_EQ(Json(Json::object{{"a", Json::array{1, 2}}}), Json(Json::object{{"a", Json::array{1.0, 2.0}}}));
    EXPECT_NE(Json(Json::array{1, 2}), Json(Json::array{2, 1}));
    // Types order first (null, number, bool, string, array, object), then values.
    EXPECT_LT(Json(), Json(0));
    // The type decides before the value is looked at: a number comes before a bool even when it is
    // 100 against false.
    EXPECT_LT(Json(100), Json(false));
    EXPECT_LT(Json(true), Json(""));
    EXPECT_LT(Json("a"), Json("b"));
    // Arrays compare element by element; when one is the beginning of the other, the shorter comes
    // first.
    EXPECT_LT(Json(Json::array{1}), Json(Json::array{1, 0}));
    EXPECT_LT(Json(Json::array{9}), Json(Json::object{}));
    EXPECT_GE(Json(2), Json(2.0));
    // Of two equal values neither is less than the other. Sorting and ordered containers rely on
    // this.
    EXPECT_FALSE(Json(2) < Json(2.0));
}

TEST(JsonParse, ValidDocumentsTable) {
    struct Case {
        const char* in;
        const char* compact;
    };
    const Case cases[] = {
        {"null", "null"},
        {"  true \n", "true"},
        {"-0.5e2", "-50"},
        {"12345678901234567890", "1.2345678901234567e+19"},
        {"0.1", "0.10000000000000001"},
        {"1e-400", "0"},
        {"-1e-400", "-0"},
        {"4.9406564584124654e-324", "4.9406564584124654e-324"},
        {"1201838364.14568007001183830070838207001895e-340", "0"},
        {"1.7976931348623157e308", "1.7976931348623157e+308"},
        {"123456789.125e-3", "123456.789125"},
        {"\"a\\u00e9\\ud83d\\ude00\\n\"", "\"a\xc3\xa9\xf0\x9f\x98\x80\\n\""},
        {"\"\\u2028\"", "\"\\u2028\""},
        {"[1, [2, [3]], {}]", "[1,[2,[3]],{}]"},
        {"{\"b\":1,\"a\":{\"c\":[]}}", "{\"a\":{\"c\":[]},\"b\":1}"},
        {"{\"k\":1,\"k\":2}", "{\"k\":2}"},
        {"\"nul\\u0000inside\"", "\"nul\\u0000inside\""},
    };
    for (const Case& c : cases) {
        // Starts with old text because a successful parse has to clear it; callers that reuse one
        // string would otherwise see an earlier error.
        std::string err = "stale";
        const Json v = Json::parse(c.in, err);
        EXPECT_EQ(err, "") << c.in;
        EXPECT_EQ(v.dumpCompact(), c.compact) << c.in;
    }
}

TEST(JsonParse, ParsedNumbersAreDoubles) {
    std::string err;
    const Json v = Json::parse("[3, 4.25, -1]", err);
    ASSERT_TRUE(v.is_array());
    EXPECT_EQ(v[0].number_value(), 3.0);
    EXPECT_EQ(v[1].number_value(), 4.25);
    // The number keeps its fraction inside; int_value cuts 4.25 to 4 when it is asked for.
    EXPECT_EQ(v[1].int_value(), 4);
    EXPECT_EQ(v[2].int_value(), -1);
}

TEST(JsonParse, ErrorsTable) {
    // A number too large is an error, while one too small is accepted as 0. Text after the first
    // complete value is refused as well. In the last row the length 7 counts the NUL in the
    // middle, so the parser has to go by the length and not stop at the NUL.
    const std::string cases[] = {
        "",
        "   ",
        "{",
        "[1,]",
        "{\"a\" 1}",
        "{a:1}",
        "[1] x",
        "{} {}",
        "nul",
        "NaN",
        "Infinity",
        "01",
        "1e400",
        "9.99999e308",
        "-",
        "1.",
        "'single'",
        "\"unterminated",
        "\"bad \\x escape\"",
        "\"raw\ncontrol\"",
        "[1] // comment",
        std::string("[1]\0[2]", 7),
    };
    for (const std::string& in : cases) {
        std::string err;
        const Json v = Json::parse(in, err);
        // The text "null" also parses to a null value, so the result alone does not show a
        // failure; callers have to look at err.
        EXPECT_TRUE(v.is_null()) << in;
        EXPECT_NE(err, "") << in;
    }
}

TEST(JsonParse, ErrorTextSaysWhatAndWhere) {
    std::string err;
    // Offsets count bytes from 0: "[1, 2]" fills 0 to 5, the space is 6, and the j that should not
    // be there is 7.
    Json::parse("[1, 2] junk", err);
    EXPECT_NE(err.find("offset 7"), std::string::npos) << err;
}

TEST(JsonParse, NestingDepthIsLimited) {
    std::string err;
    // Exactly kMaxDepth open arrays are still accepted; the next document has one more and fails,
    // which fixes the limit on both sides.
    const std::string ok = std::string(Json::kMaxDepth, '[') + std::string(Json::kMaxDepth, ']');
    EXPECT_TRUE(Json::parse(ok, err).is_array()) << err;

    const std::string deep = std::string(Json::kMaxDepth + 1, '[') + std::string(Json::kMaxDepth + 1, ']');
    EXPECT_TRUE(Json::parse(deep, err).is_null());
    EXPECT_NE(err.find("depth"), std::string::npos) << err;

    // Far deeper than any stack would take, with no closing brackets.
    const std::string hostile(1 << 20, '[');
    // 1 << 20 is 1048576 open brackets. The depth has to be checked on the way down; a recursive
    // parser that waited for the closing brackets would run out of stack first.
    EXPECT_TRUE(Json::parse(hostile, err).is_null());
    EXPECT_NE(err, "");
}

TEST(JsonParse, MembersSortAndARepeatedKeyKeepsItsLastValue) {
    std::string err;
    // In the third row a is given as 2 and later as 4: the last value wins and the member takes
    // its sorted place, not the place where it was written. The last row shows that the value may
    // change its type this way.
    const struct {
        const char* text;
        const char* compact;
    } cases[] = {
        {R"({"a":1,"b":[2,"x"],"c":{"d":true}})", R"({"a":1,"b":[2,"x"],"c":{"d":true}})"},
        {R"({"c":3,"a":1,"b":2})", R"({"a":1,"b":2,"c":3})"},
        {R"({"b":1,"a":2,"c":3,"a":4})", R"({"a":4,"b":1,"c":3})"},
        {R"({"a":1,"a":{"z":[]}})", R"({"a":{"z":[]}})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Json::parse(c.text, err).dumpCompact(), c.compact) << c.text << " " << err;
    }
}

TEST(JsonParse, APartKeptOutlivesTheDocument) {
    std::string err;
    Json kept;
    {
        const Json doc =
            Json::parse(R"({"list":[1.5,"a long text past the short-string room",{"k":null}]})", err);
        // Keeps one part and lets the document go at the end of the block. The part has to hold on
        // to the memory it lies in, including the long text, which does not fit inside a string
        // object.
        kept = doc["list"];
    }
    EXPECT_EQ(kept.dumpCompact(), R"([1.5,"a long text past the short-string room",{"k":null}])");
    const Json copy = kept[2];
    // Now copy is the last holder. It was taken from inside kept, so dropping the outer list must
    // not take the inner object with it.
    kept = Json();
    EXPECT_TRUE(copy["k"].is_null());
    EXPECT_TRUE(copy.is_object());
}

TEST(JsonParse, ListsAndObjectsTakenFromAParseAreTheirOwn) {
    std::string err;
    Json doc = Json::parse(R"({"b":{"k":"a text longer than the short-string room","n":[1,2]},"a":1})", err);
    ASSERT_TRUE(doc.is_object()) << err;
    const std::string original = doc.dumpCompact();

    // Three ways to get an object of one's own: copy construction, assignment over existing
    // members, and a swap with a copy. A null arena means the container does not take its memory
    // from the parse, so it can be changed and can live longer than the document.
    Json::object copied = doc["b"].object_items();
    Json::object assigned{{"old", 0}, {"older", 1}};
    assigned = doc.object_items();
    Json::object swapped{{"mine", true}};
    Json::object other = doc["b"].object_items();
    swapped.swap(other);
    EXPECT_EQ(copied.get_allocator().arena(), nullptr);
    EXPECT_EQ(assigned.get_allocator().arena(), nullptr);
    EXPECT_EQ(swapped.get_allocator().arena(), nullptr);
    Json::array list = doc["b"]["n"].array_items();
    // Starts with an element, so the assignment has to replace contents that came from ordinary
    // memory.
    Json::array listAssigned{Json("old")};
    listAssigned = doc["b"]["n"].array_items();
    EXPECT_EQ(list.get_allocator().arena(), nullptr);
    EXPECT_EQ(listAssigned.get_allocator().arena(), nullptr);
    // From here the containers are changed: list becomes 1, 2, 3, and listAssigned loses its first
    // element and keeps 2.
    list.push_back(Json(3));
    listAssigned.erase(listAssigned.begin());
    Json::array listMoved = std::move(list);

    // copied had k and n; with z added and n erased, k and z remain. The same kind of change
    // leaves assigned with a as 2.
    copied["z"] = "added";
    copied.erase("n");
    assigned["a"] = 2;
    assigned.erase("b");
    swapped.emplace("c", Json::array{3});
    // Moves are tried after the changes, both into a new object and over one that has a member, so
    // the final texts also prove that the changed contents travelled along.
    Json::object moved = std::move(copied);
    Json::object moveAssigned{{"x", 1}};
    moveAssigned = std::move(assigned);
    EXPECT_EQ(doc.dumpCompact(), original);  // the parse's own members are untouched

    doc = Json();  // the parse's last holder goes
    // Read after the document is gone: the long text under k must have stayed alive for the copy.
    EXPECT_EQ(Json(moved).dumpCompact(), R"({"k":"a text longer than the short-string room","z":"added"})");
    EXPECT_EQ(Json(moveAssigned).dumpCompact(), R"({"a":2})");
    EXPECT_EQ(Json(swapped).dumpCompact(),
              R"({"c":[3],"k":"a text longer than the short-string room","n":[1,2]})");
    EXPECT_EQ(Json(other).dumpCompact(), R"({"mine":true})");
    EXPECT_EQ(Json(listMoved).dumpCompact(), "[1,2,3]");
    EXPECT_EQ(Json(listAssigned).dumpCompact(), "[2]");
}

TEST(JsonParse, DocumentsGoWithEverythingTheyHold) {
    // Long texts and keys and lists hold room of their own; a repeated key's
    // first value goes during the parse. Each document goes whole, after a
    // part was copied and dropped, or after its copy; ASan checks the room.
    const std::string longText(40, 't');
    // The key d appears twice, first with a text and then with a list, so the parser has to drop a
    // value it has already built.
    const std::string text = R"({"a key longer than the short-string room":")" + longText +
                             R"(","l":[[1,"x"],[],{"k":[")" + longText + R"("]}],"d":"first","d":[2]})";
    // Way 0 drops the document alone, way 1 first copies and drops a part of it, and way 2 keeps a
    // copy that must still be readable after the original is gone.
    for (int way = 0; way < 3; ++way) {
        std::string err;
        Json doc = Json::parse(text, err);
        ASSERT_TRUE(doc.is_object()) << err;
        EXPECT_EQ(doc["l"][2]["k"][0].string_value(), longText);
        EXPECT_EQ(doc["d"].dumpCompact(), "[2]");
        Json copy;
        // The copy is a temporary and is destroyed at the end of this statement, while doc still
        // holds the same data.
        if (way == 1) Json(doc["l"][0]).dumpCompact();
        if (way == 2) copy = doc;
        doc = Json();
        if (way == 2) {
            EXPECT_EQ(copy["a key longer than the short-string room"].string_value(), longText);
        }
    }
    // The smallest documents that need room of their own: a long text inside a list, and a long
    // text as the whole document.
    for (const char* single : {R"(["a text longer than the short-string room"])",
                               R"("a text longer than the short-string room")"}) {
        std::string err;
        // The parsed value is never stored, so it is destroyed within this statement.
        EXPECT_FALSE(Json::parse(single, err).is_null()) << err;
    }
}

TEST(JsonParse, NumbersReadToTheNearestDouble) {
    // Short digit runs take a quicker road than long ones and exponents;
    // each must give the bits the general conversion gives.
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "7",
                                      "-12",
                                      "0.5",
                                      "-0.25",
                                      "3.14159",
                                      "0.1",
                                      "0.3",
                                      "9007199254740992",
                                      "9007199254740993",
                                      "1234567890123456",
                                      "12345678901234567",
                                      "0.0000000000000000000001",
                                      "0.00000000000000000000001",
                                      "123.4567890123456",
                                      "1.7976931348623157",
                                      "4503599627370497.5",
                                      "0.33333333333333331",
                                      "1e5",
                                      "-2.5E-3"};
    // Builds numbers that are the same in each run. For i = 1 the digits are 2654435761 and the
    // point goes one place from the right: 265443576.1.
    for (unsigned i = 1; i < 400; ++i) {
        // Decimals with up to 16 digits and fractions of every length the
        // quick road takes.
        const unsigned long long digits = (i * 2654435761ull) % 10000000000000000ull;
        std::string t = std::to_string(digits);
        // Ranges from 0, a point at the very end, to the full length, a point before the first
        // digit.
        const size_t point = i % (t.size() + 1);
        t.insert(t.size() - point, ".");
        // JSON allows neither ".5" nor "5.", so both ends are repaired. For i = 11 the text
        // .29198793371 gets a 0 in front; for i = 12 the point falls at the end and is removed.
        if (t.front() == '.') t.insert(0, "0");
        if (t.back() == '.') t.pop_back();
        // Every third number is negative, so the sign is tried with many positions of the point.
        texts.push_back((i % 3 ? "" : "-") + t);
    }
    for (const std::string& t : texts) {
        std::string err;
        const Json v = Json::parse(t, err);
        ASSERT_TRUE(v.is_number()) << t << " " << err;
        double want = 0;
        // std::from_chars gives the nearest double and does not depend on the locale, which makes
        // it a fit measure for the parser.
        std::from_chars(t.data(), t.data() + t.size(), want);
        const double got = v.number_value();
        // Compares the bits because == takes -0 and 0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << t;
    }
}

TEST(JsonParse, PartsCopiedAndDroppedOnOtherThreads) {
    // 200 objects, each with a number, a text and a list, so that the threads have many parts to
    // copy and drop.
    std::string text = "[";
    for (int i = 0; i < 200; ++i) {
        if (i) text += ",";
        text += R"({"n":)" + std::to_string(i) + R"(,"s":"text number )" + std::to_string(i) +
                R"(","l":[1,"x"]})";
    }
    text += "]";
    std::string err;
    Json doc = Json::parse(text, err);
    ASSERT_EQ(doc.array_items().size(), 200u) << err;
    std::vector<std::thread> threads;
    // Has its full size before the threads start. Each thread writes its own element and the
    // vector is never resized, so no lock is needed.
    std::vector<size_t> lengths(4);
    for (int t = 0; t < 4; ++t) {
        // doc is copied into the closure here, on the main thread, so each thread owns a holder
        // before doc is dropped below. Capturing it by reference would race with that.
        threads.emplace_back([part = doc, t, &lengths] {
            size_t length = 0;
            for (int round = 0; round < 50; ++round) {
                // Built and destroyed in each round, so all four threads keep adding and dropping
                // holders of the same parts at the same time.
                std::vector<Json> kept;
                for (const Json& item : part.array_items()) {
                    kept.push_back(item["l"]);
                    kept.push_back(item);
                }
                for (const Json& k : kept) length += k.dumpCompact().size();
            }
            lengths[static_cast<size_t>(t)] = length;
        });
    }
    doc = Json();  // the threads' copies are the last holders
    // lengths is read after all threads have ended; joining also makes their writes visible to
    // this thread.
    for (auto& thread : threads) thread.join();
    // All threads dump the same parts equally often, so a different length would mean that one of
    // them read damaged data.
    for (size_t length : lengths) EXPECT_EQ(length, lengths[0]);
    EXPECT_GT(lengths[0], 0u);
}

TEST(JsonParse, RoundTripsItsOwnOutput) {
    // Chosen for what may be lost on the way: a quote, a backslash, a control character, a line
    // separator and a negative fraction. The integer 123456 comes back as a double and is still
    // equal, since numbers compare by value.
    const Json doc = Json::object{
        {"s", "q\"\\\x01\xe2\x80\xa8"}, {"n", -0.001}, {"i", 123456}, {"a", Json::array{Json(), false}}};
    // Both layouts have to give back the same document, as the spaces between the parts carry no
    // meaning.
    for (const std::string& text : {doc.dump(), doc.dumpCompact()}) {
        std::string err;
        EXPECT_EQ(Json::parse(text, err), doc) << text << " " << err;
    }
}

}  // namespace
