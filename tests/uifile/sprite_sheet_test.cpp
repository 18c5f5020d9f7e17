// Sprite frames named by UI files: from a sheet (added once per reader), by
// name or as a whole picture when the sheet is empty, and by name alone while
// the engine ignores UI-file paths.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "UIFileTestSupport.h"

namespace {

// A 64 x 32 RGBA PNG header: signature, then the IHDR chunk (CRC not checked).
const std::vector<uint8_t> kPng64x32 = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0,  0, 0,
                                        13,   'I', 'H', 'D', 'R',  0,    0,    0,    64, 0, 0,
                                        0,    32,  8,   6,   0,    0,    0,    0,    0,  0, 0};

const char kSheet[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>ui_gem.png</key>
        <dict>
            <key>frame</key><string>{{2,4},{20,10}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>sourceSize</key><string>{20,10}</string>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>textureFileName</key><string>uisheet.png</string>
    </dict>
</dict>
</plist>
)";

class SpriteSheetTest : public uifile_test::UIFileTest {
protected:
    void SetUp() override {
        UIFileTest::SetUp();
        _dir = std::filesystem::temp_directory_path().string() + "/uifile_sheets_" +
               std::to_string(getpid()) + "/";
        auto* files = engine::FileUtils::getInstance();
        files->createDirectory(_dir);
        ASSERT_TRUE(files->writeStringToFile(kSheet, _dir + "uisheet.plist"));
        ASSERT_TRUE(files->writeDataToFile(kPng64x32, _dir + "uisheet.png"));
        ASSERT_TRUE(files->writeDataToFile(kPng64x32, _dir + "whole.png"));
        files->addSearchPath(_dir, true);
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("uisheet.plist");
        std::filesystem::remove_all(_dir);
        UIFileTest::TearDown();
    }
    static engine::SpriteFrame* cached(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }

    std::string _dir;
};

TEST_F(SpriteSheetTest, NamedSheetIsAddedOncePerReader) {
    zuvream::ZUVReader* reader = makeReader();
    ASSERT_EQ(cached("ui_gem.png"), nullptr);
    engine::SpriteFrame* gem = reader->resolveSpriteFrame("uisheet.plist", "ui_gem.png");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->getRect(), engine::Rect(2, 4, 20, 10));
    EXPECT_EQ(reader->getLoadedSpriteSheet(), std::set<std::string>{"uisheet.plist"});

    // Dropped from the cache, the sheet is not read again by the same reader.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("uisheet.plist");
    EXPECT_EQ(reader->resolveSpriteFrame("uisheet.plist", "ui_gem.png"), nullptr);
    EXPECT_EQ(reader->getLoadedSpriteSheet().size(), 1u);
    // A new reader adds it again.
    EXPECT_NE(makeReader()->resolveSpriteFrame("uisheet.plist", "ui_gem.png"), nullptr);

    // A frame the sheet does not hold, and a sheet that is not there.
    EXPECT_EQ(reader->resolveSpriteFrame("uisheet.plist", "ui_none.png"), nullptr);
    EXPECT_EQ(reader->resolveSpriteFrame("missing.plist", "ui_gem2.png"), nullptr);
}

TEST_F(SpriteSheetTest, EmptySheetOrIgnoredPathsTakeTheFrameByNameElseTheWholePicture) {
    for (const bool ignorePaths : {false, true}) {
        SCOPED_TRACE(ignorePaths ? "paths ignored" : "empty sheet name");
        engine::EngineConfig::setIgnoreCCBPath(ignorePaths);
        zuvream::ZUVReader* reader = makeReader();
        const std::string sheet = ignorePaths ? "uisheet.plist" : "";

        EXPECT_EQ(reader->resolveSpriteFrame(sheet, "uifix_star.png"), cached("uifix_star.png"));
        engine::SpriteFrame* whole = reader->resolveSpriteFrame(sheet, "whole.png");
        ASSERT_NE(whole, nullptr);
        EXPECT_EQ(whole->getRect(), engine::Rect(0, 0, 64, 32));
        EXPECT_EQ(reader->resolveSpriteFrame(sheet, "ui_gem.png"), nullptr) << "the sheet is not read";
        EXPECT_TRUE(reader->getLoadedSpriteSheet().empty());
        EXPECT_EQ(reader->resolveSpriteFrame(sheet, ""), nullptr);
    }
}

}  // namespace
