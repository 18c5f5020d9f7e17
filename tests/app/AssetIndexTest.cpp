// The asset-package index: its cipher, the path remap and deciphered reads
// through the engine's file utilities.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "AppTestSupport.h"
#include "AssetIndexCipher.h"
#include "BigFile.h"
#include "ConfigMgr.h"
#include "engine/base/Log.h"
#include "json11/json11.h"

namespace {

// The package name the sample index is keyed with (data/app/asset_index.json).
const char kSamplePackage[] = "game.fizzlemarch.puzzle";

// The loop variable is unsigned so that bytes from 0x80 up give an index of 8 to 15 for the high
// digit; a signed char could index before the table.
std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// crypt() works in place, so this takes its own copy of the bytes and returns it. The same call
// enciphers and deciphers, since applying the key stream twice restores the input.
std::string crypted(const std::string& key, std::string bytes) {
    AssetIndexCipher::crypt(key, reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
    return bytes;
}

TEST(AssetIndexCipherTest, KeyStreamMatchesTheFormat) {
    // Worked out independently from the cipher's description: i starts at 0 and
    // j carries on from the key schedule, unlike the published RC4.
    struct Case {
        const char* key;
        // A std::string and not a C string, because one plain text is made of zero bytes.
        // Enciphering zeros yields the bare key stream, so that case checks the stream by itself.
        std::string plain;
        const char* cipherHex;
    };
    const Case cases[] = {
        {"com.quorvid.bubbleworld", "{\"path\":{}}", "59dfadc5c7e0aecc3f8210"},
        {"a", std::string(8, '\0'), "583ba0796a1eedac"},
        {"Key", "Plaintext", "af1e23299c707de8e4"},
    };
    for (const Case& c : cases) {
        const std::string once = crypted(c.key, c.plain);
        EXPECT_EQ(hex(once), c.cipherHex) << c.key;
        EXPECT_EQ(crypted(c.key, once), c.plain) << c.key;
    }
    EXPECT_EQ(crypted("", "abc"), "abc");
    // The key ends at the first NUL. The explicit length of 8 is needed to get the bytes behind
    // the NUL into the string at all.
    EXPECT_EQ(AssetIndexCipher::keyForPackage(std::string("pkg\0tail", 8)), "pkg");
}

class AssetIndexTest : public AppTestFixture {
protected:
    void SetUp() override {
        AppTestFixture::SetUp();
        // Must follow the base SetUp(), which resets the Java side and would drop this answer. The
        // name is the key of the index, so it has to equal the one used for enciphering.
        java().setAnswer(kPlatformClass, "getPackageName", platform::JavaValue(std::string(kSamplePackage)));
    }
    // Packages a hand-made index (and files) into a folder of its own.
    void packageIndex(const std::string& indexJson) {
        const std::string folder = tempDir() + "package/";
        ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(folder + "bin/Data/"));
        engine::FileUtils::getInstance()->writeStringToFile(crypted(kSamplePackage, indexJson),
                                                            folder + BigFile::kIndexFileName);
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(folder);
    }
    std::string read(const std::string& name) {
        return engine::FileUtils::getInstance()->getStringFromFile(name);
    }
};

TEST_F(AssetIndexTest, SampleIndexRemapsAndDeciphersPackagedFiles) {
    useSampleData();
    EXPECT_EQ(read("ui/welcome.txt"), "");  // not under that name before the index exists

    // Creating the instance is what brings the index into effect: the same read that came back
    // empty above finds its file from here on.
    BigFile* index = BigFile::getInstance();
    ASSERT_TRUE(index->isIndexPresent());
    EXPECT_TRUE(BigFile::inited);
    EXPECT_EQ(index->getRoot(), "assets/");
    EXPECT_EQ(read("ui/welcome.txt"), "Welcome to the bubble world!\n");

    // A marked file reads deciphered, every time, also when asked by its packaged name.
    const std::string tips = read("tips_table.cfg");
    EXPECT_EQ(tips.substr(0, 20), "id-int32,tip-string\n");
    EXPECT_EQ(read("tips_table.cfg"), tips);
    EXPECT_EQ(read("p/a3.bin"), tips);
    // The config reader gets the remapped and deciphered text as well, without knowing of the
    // index.
    EXPECT_EQ(ConfigMgr::getInstance()->getConfig("tips_table.cfg")->getStr(2, "tip"),
              "Drop a whole cluster for a big bonus");

    // Files the index does not name are untouched.
    EXPECT_FALSE(read("gt_balcklist.cfg").empty());
}

TEST_F(AssetIndexTest, RemapAndDecodeRules) {
    // Holds one usable path entry beside a file name that is a number, one that climbs out with
    // "..", and an absolute one. In the decode set, null stands against a real value.
    packageIndex(R"({"path":{"ui/a.png":{"fileName":"p/7f.bin"},"ui/bad.png":{"fileName":7},
                            "ui/up.png":{"fileName":"../../home/x"},"ui/abs.png":{"fileName":"/etc/x"}},
                    "decode":{"ui/a.png":1,"ui/off.png":null}})");
    BigFile* index = BigFile::getInstance();
    ASSERT_TRUE(index->isIndexLoaded());

    struct Remap {
        std::string dir, file, wantDir, wantFile;
    };
    const Remap remaps[] = {
        {"assets/ui/", "a.png", "assets/p/", "7f.bin"},
        {"assets/ui/", "other.png", "assets/ui/", "other.png"},
        {"assets/ui/", "bad.png", "assets/ui/", "bad.png"},
        // Packaged names that would leave "assets/" are ignored.
        {"assets/ui/", "up.png", "assets/ui/", "up.png"},
        {"assets/ui/", "abs.png", "assets/ui/", "abs.png"},
        {"/dl/x/", "y", "/dl/x/", "y"},
        {"", "", "", ""},
    };
    // Taken by copy, because the call rewrites both strings in place. For the first row "assets/"
    // is cut off, "ui/a.png" is looked up, and "p/7f.bin" is split again into "assets/p/" and
    // "7f.bin". The '|' makes the check cover where the split falls, not just the joined path.
    for (Remap r : remaps) {
        index->targetFileNameFromDirAndFile(r.dir, r.file);
        EXPECT_EQ(r.dir + "|" + r.file, r.wantDir + "|" + r.wantFile);
    }
    // The decode set is asked for the path less the root.
    EXPECT_TRUE(index->needDecode("assets/ui/a.png"));
    // A null entry counts the same as no entry.
    EXPECT_FALSE(index->needDecode("assets/ui/off.png"));
    EXPECT_FALSE(index->needDecode("assets/ui/b.png"));
    // This path ends in a listed name but does not start with the root, so it does not match.
    EXPECT_FALSE(index->needDecode("/abs/ui/a.png"));
}

TEST_F(AssetIndexTest, DamagedOrAbsentIndexChangesNothing) {
    struct Case {
        const char* name;
        std::string index;  // deciphered text; empty: no index file
        bool present;
        bool logged;
    };
    // "Present" tells that an index file was found, not that it could be used: text that does not
    // parse still counts as present and is logged. Members of the wrong type are treated as empty,
    // without a log line.
    const Case cases[] = {
        {"no index", "", false, false},
        {"not json", "{\"path\":", true, true},
        {"not an object", "[1,2]", true, true},
        {"members of wrong types", R"({"path":[1],"decode":"x"})", true, false},
    };
    for (const Case& c : cases) {
        // Both singletons keep what they found in the case before, so they are dropped before the
        // next folder is set.
        BigFile::resetForTest();
        engine::FileUtils::resetForTest();
        if (!c.index.empty()) {
            packageIndex(c.index);
        } else {
            engine::FileUtils::getInstance()->setPackagedAssetsFolder(tempDir() + "empty/");
        }
        // Capturing has to start before getInstance(), since loading the index is what writes the
        // message.
        engine::LogCapture capture;
        BigFile* index = BigFile::getInstance();
        EXPECT_EQ(index->isIndexPresent(), c.present) << c.name;
        std::string dir = "assets/ui/", file = "a.png";
        index->targetFileNameFromDirAndFile(dir, file);
        EXPECT_EQ(dir + file, "assets/ui/a.png") << c.name;
        EXPECT_FALSE(index->needDecode("assets/ui/a.png")) << c.name;
        EXPECT_EQ(capture.contains("asset index"), c.logged) << c.name;
    }
}

TEST_F(AssetIndexTest, NoPackageNameMeansNoIndex) {
    // Takes away the answer given in SetUp(). Without a name there is no key, so the sample index
    // counts as absent although its file is in the folder, and reads stay without a remap.
    java().removeMethod(kPlatformClass, "getPackageName");
    useSampleData();
    engine::LogCapture capture;
    EXPECT_FALSE(BigFile::getInstance()->isIndexPresent());
    EXPECT_TRUE(capture.contains("no package name"));
    EXPECT_EQ(read("ui/welcome.txt"), "");
}

TEST_F(AssetIndexTest, SamplePackageNameIsTheOneTheIndexWasBuiltWith) {
    std::ifstream in(TEST_DATA_DIR "/app/asset_index.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    // Ties the constant to the data the sample index is built from; if they drifted apart, the
    // index would decipher to noise. A file that is absent or does not parse gives an empty name
    // here, so the comparison fails in that case too.
    EXPECT_EQ(json11::Json::parse(text, error)["packageName"].string_value(), kSamplePackage);
}

}  // namespace
