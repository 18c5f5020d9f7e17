/*
 * Checks that property lists turn into engine values and back, both through files handled by
 * FileUtils and straight from bytes given to PlistIO::parse. The round trips cover the XML and the
 * binary form. The failure tables feed in damaged, mistyped and too deeply nested documents and
 * expect an empty result or a refusal, with a log line that tells why or for which file. The files
 * live in the fixture's temporary folder, as packaged assets or below the writable path. The last
 * test needs no files and pins how a Value converts between kinds and copies.
 */
#include <plist/plist.h>

#include <cstdlib>

#include "IoTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/PlistIO.h"

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

class PlistTest : public IoTest {};

namespace {

ValueMap sampleDictionary() {
    ValueMap inner;
    inner["name"] = Value("bomb");
    inner["price"] = Value(120);
    ValueMap dict;
    dict["flag"] = Value(true);
    dict["off"] = Value(false);
    dict["count"] = Value(-42);
    dict["ratio"] = Value(0.55);
    // Markup characters, quotes, non-ASCII text and a line break come back unchanged only if the
    // writer escapes what XML reserves and the reader undoes it.
    dict["text"] = Value("a<b>&\"c\" 泡泡\nline");
    dict["empty"] = Value("");
    dict["list"] = Value(ValueVector{Value(1), Value("two"), Value(ValueMap{{"k", Value(3)}})});
    dict["inner"] = Value(inner);
    return dict;
}

}  // namespace

TEST_F(PlistTest, DictionariesRoundTripThroughXmlFiles) {
    FileUtils* fu = FileUtils::getInstance();
    const ValueMap dict = sampleDictionary();
    const std::string path = writable() + "doc.plist";
    ASSERT_TRUE(fu->writeToFile(dict, path));
    const ValueMap back = fu->getValueMapFromFile(path);
    // Wrapping both maps in a Value compares the whole trees at once, and a mismatch prints what
    // was read back.
    EXPECT_EQ(Value(back), Value(dict)) << Value(back).getDescription();

    const ValueVector list{Value(1), Value("x")};
    ASSERT_TRUE(fu->writeValueVectorToFile(list, writable() + "list.plist"));
    EXPECT_EQ(Value(fu->getValueVectorFromFile(writable() + "list.plist")), Value(list));
}

TEST_F(PlistTest, PackagedPlistsAreFoundByNameInXmlAndBinaryForm) {
    putAsset("GamePower.plist",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
             "<key>powers</key><array><dict><key>id</key><integer>6</integer>"
             "<key>cd</key><real>2.5</real></dict></array></dict></plist>");
    const ValueMap xml = FileUtils::getInstance()->getValueMapFromFile("GamePower.plist");
    const ValueVector& powers = xml.at("powers").asValueVector();
    ASSERT_EQ(powers.size(), 1u);
    EXPECT_EQ(powers[0].asValueMap().at("id").asInt(), 6);
    EXPECT_FLOAT_EQ(powers[0].asValueMap().at("cd").asFloat(), 2.5f);

    // The same document in binary form, made by the plist library.
    plist_t root = nullptr;
    // The binary file is built from the map just read, not from the asset's text, so the last
    // check compares the two readers on one document.
    const std::string xmlText = engine::PlistIO::toXml(Value(xml));
    plist_from_xml(xmlText.data(), static_cast<uint32_t>(xmlText.size()), &root);
    ASSERT_NE(root, nullptr);
    char* bin = nullptr;
    uint32_t len = 0;
    plist_to_bin(root, &bin, &len);
    // The length is passed because the binary form contains zero bytes, and the string takes its
    // copy before the library's buffer is freed.
    putAsset("GamePower.bin.plist", std::string(bin, len));
    free(bin);
    plist_free(root);
    EXPECT_EQ(Value(FileUtils::getInstance()->getValueMapFromFile("GamePower.bin.plist")), Value(xml));
}

TEST_F(PlistTest, DamagedOrMistypedDocumentsGiveEmptyValues) {
    const struct {
        const char* name;
        std::string bytes;
        // True reads the file as a dictionary, false as an array. The two "-root" cases are well
        // formed and fail only because their root is the other kind.
        bool asMap;
    } cases[] = {
        {"truncated.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><integ", true},
        {"notxml.plist", "\x01\x02garbage", true},
        {"binary-cut.plist", std::string("bplist00\xd1\x01\x02", 11), true},
        {"array-root.plist", "<plist version=\"1.0\"><array><integer>1</integer></array></plist>", true},
        {"dict-root.plist", "<plist version=\"1.0\"><dict/></plist>", false},
        {"empty.plist", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        putAsset(c.name, c.bytes);
        engine::LogCapture capture;
        if (c.asMap)
            EXPECT_TRUE(FileUtils::getInstance()->getValueMapFromFile(c.name).empty());
        else
            EXPECT_TRUE(FileUtils::getInstance()->getValueVectorFromFile(c.name).empty());
        EXPECT_TRUE(capture.contains(c.name));
    }
    // A missing file gives the same empty map as a damaged one; here the log is not checked.
    EXPECT_TRUE(FileUtils::getInstance()->getValueMapFromFile("absent.plist").empty());
}

// Both sides of the edge are tested: kMax nested containers parse, kMax + 1 do not. The refusal
// has to come before any recursive reading, since a stack overflow would end the whole test
// program instead of failing one case.
TEST_F(PlistTest, NestingPastTheLimitIsRefusedBeforeTheLibraryReadsIt) {
    constexpr size_t kMax = engine::PlistIO::kMaxNesting;
    const struct {
        const char* name;
        std::string bytes;
        const char* refusal;  // nullptr: accepted
    } cases[] = {
        {"xml arrays at the limit", nestedXmlPlist(kMax), nullptr},
        {"xml arrays past the limit", nestedXmlPlist(kMax + 1), "nests deeper"},
        {"xml dictionaries past the limit", nestedXmlPlist(kMax + 1, true), "nests deeper"},
        // Deep enough to overflow the stack of a recursive reader (3 MB).
        {"xml arrays 200000 deep", nestedXmlPlist(200000), "nests deeper"},
        {"xml arrays side by side",
         "<plist version=\"1.0\"><array>" + [] {
             // Many containers, little depth: 5000 rounds open 15000 of them, yet none lies deeper
             // than three. The "<array>" inside each comment has no closing tag, so a depth count
             // that did not skip comments would climb to 5000 and refuse the document.
             std::string s;
             for (int i = 0; i < 5000; ++i) s += "<array><array/><dict/></array><!-- <array> -->";
             return s;
         }() + "</array></plist>",
         nullptr},
        {"binary arrays at the limit", nestedBinaryPlist(kMax), nullptr},
        {"binary arrays past the limit", nestedBinaryPlist(kMax + 1), "nests deeper"},
        {"binary arrays 50000 deep", nestedBinaryPlist(50000), "nests deeper"},
        {"binary arrays in a cycle", nestedBinaryPlist(3, true), "cycle"},
        // 60 levels each holding the next twice: 2^60 nodes once expanded.
        {"binary arrays sharing their items", nestedBinaryPlist(60, false, true), "too many objects"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture capture;
        Value v;
        EXPECT_EQ(engine::PlistIO::parse(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), &v),
                  c.refusal == nullptr);
        if (c.refusal) EXPECT_TRUE(capture.contains(c.refusal));
    }
}

// The fallback 7 equals no converted number in the table, so a 7 shows that the fallback was used.
// Text converts by its leading number and truncates towards zero ("-3.9" gives -3), while "abc"
// and the array have no number to give.
TEST(ValueTest, ConversionsFollowTheValueKind) {
    const struct {
        Value v;
        int asInt;
        bool asBool;
        std::string asString;
    } cases[] = {
        {Value(), 7, true, ""},  // null gives the fallbacks (7, true)
        {Value(true), 1, true, "true"},
        {Value(12), 12, true, "12"},
        {Value(2.75), 2, true, "2.75"},
        {Value("42"), 42, true, "42"},
        {Value("-3.9"), -3, true, "-3.9"},
        {Value("false"), 7, false, "false"},
        {Value("abc"), 7, true, "abc"},
        {Value(ValueVector{}), 7, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v.getDescription());
        EXPECT_EQ(c.v.asInt(7), c.asInt);
        EXPECT_EQ(c.v.asBool(true), c.asBool);
        EXPECT_EQ(c.v.asString(), c.asString);
    }
    Value v(3);
    v.asValueMap()["k"] = Value("x");  // mutable access turns it into a map
    EXPECT_EQ(v.getType(), Value::Type::MAP);
    Value copy = v;
    copy.asValueMap()["k"] = Value("y");
    EXPECT_EQ(v.asValueMap().at("k").asString(), "x");  // copies are deep
}
