// Localised texts: the language from the device code, texts by key and by id.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "ConfigMgr.h"
#include "GetText.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"

namespace {

// Sets the device's language code and checks which language GetText picks and which texts it then
// answers. The choice is made in updateSearchPaths, so startIn sets up the sample data and the
// code first and calls it last. Texts by key come from the chosen language's list and fall back to
// the key itself; texts by id come from a table and fall back to its English column. The code is
// shared by the whole process, so TearDown puts it back to "en" for the tests that follow.
class GetTextTest : public AppTestFixture {
protected:
    void TearDown() override {
        engine::Application::setCurrentLanguageCode("en");
        AppTestFixture::TearDown();
    }
    GetText* startIn(const std::string& code) {
        useSampleData();
        engine::Application::setCurrentLanguageCode(code);
        GetText::shared()->updateSearchPaths();
        return GetText::shared();
    }
};

TEST_F(GetTextTest, LanguageNamesFromDeviceCodes) {
    struct Case {
        const char* code;
        const char* name;
    };
    // Codes are matched exactly, in lower case: "DE" is not German. Unlisted and empty codes end
    // at English.
    const Case cases[] = {
        {"zh", "Chinese"},  {"de", "German"},     {"ru", "Russian"},    {"fr", "French"},
        {"tl", "Filipino"}, {"ko", "Korean"},     {"ms", "Malay"},      {"pt", "Portuguese"},
        {"ja", "Japanese"}, {"th", "Thai"},       {"es", "Spanish"},    {"it", "Italian"},
        {"hi", "Hindi"},    {"in", "Indonesian"}, {"vi", "Vietnamese"}, {"ar", "Arabic"},
        {"nl", "English"},  {"en", "English"},    {"", "English"},      {"DE", "English"},
    };
    for (const Case& c : cases) EXPECT_EQ(GetText::languageNameForCode(c.code), c.name) << c.code;
}

TEST_F(GetTextTest, TextsByKeyFromTheLanguageList) {
    EXPECT_EQ(GetText::shared()->getStr("play"), "play");  // before the launch picks a language

    GetText* texts = startIn("de");
    EXPECT_EQ(texts->getLanguage(), "German");
    EXPECT_EQ(texts->getStr("play"), "Spielen");
    EXPECT_EQ(texts->getStr("no_lives"), "no_lives");  // untranslated keys show themselves

    // Drops the German instance, so the next start chooses its language and loads its list afresh.
    GetText::resetForTest();
    texts = startIn("nl");
    EXPECT_EQ(texts->getLanguage(), "English");
    // English does have this text, so the German answer above shows that a lookup by key does not
    // fall back to English as a lookup by id does.
    EXPECT_EQ(texts->getStr("no_lives"), "No lives left");
}

TEST_F(GetTextTest, LanguageWithoutListShowsKeys) {
    // The language is still named Thai when no list is found for it; only the texts are lacking.
    GetText* texts = startIn("th");
    EXPECT_EQ(texts->getLanguage(), "Thai");
    EXPECT_EQ(texts->getStr("play"), "play");
}

TEST_F(GetTextTest, TextsByIdFallBackToEnglishForEmptyCells) {
    GetText* texts = startIn("de");
    struct Case {
        int id;
        const char* text;
    };
    const Case cases[] = {
        {1, "Spielen"},
        {3, "Keine Z\xc3\xbcge mehr!\n5 weitere holen?"},
        {4, "\"Great\", she said"},  // German cell empty: English
        {99, "wrong!"},              // no such row: the table's answer, not English
    };
    // The fallback is taken for an empty cell only. The table answers a missing row with "wrong!",
    // which is not empty, so it is passed on unchanged.
    for (const Case& c : cases) EXPECT_EQ(texts->getStrByID(c.id), c.text) << c.id;
}

TEST_F(GetTextTest, EveryLessonAndTipTextIsInTheSampleTable) {
    // Run in English on purpose: in another language an empty cell would be covered by the English
    // text, but here nothing stands behind it.
    GetText* texts = startIn("en");
    struct Case {
        int id;
        const char* shownBy;
    };
    const Case cases[] = {
        {76, "the rainbow's forced guide"},
        {77, "the bomb lesson of level 4"},
        {78, "the charged bomb's guide"},
        {79, "the charged bomb's guide at the shooter"},
        {80, "the rocket lesson of level 11"},
        {81, "the charged rocket's guide"},
        {82, "the charged rocket's guide at the shooter"},
        {83, "the rainbow lesson of level 14"},
        {85, "the flash lesson of level 19"},
        {106, "the grass lesson of level 7"},
        {130, "the flash's forced guide"},
        {132, "the combo-break tip"},
        {133, "the collect tip of level 20"},
        {134, "the iron warning"},
        {135, "the fallen flash warning"},
        {136, "the fallen arrow warning"},
        {137, "the closed bog warning"},
        {138, "the switched-off warning"},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        const std::string text = texts->getStrByID(c.id);
        // A missing row shows up as "wrong!" and an empty cell as an empty text, so both checks
        // are needed. The shownBy text serves only to say in a failure which lesson or tip is
        // affected.
        EXPECT_NE(text, "wrong!") << c.id << ", " << c.shownBy;
        EXPECT_FALSE(text.empty()) << c.id << ", " << c.shownBy;
    }
    EXPECT_FALSE(log.contains("no text for row"));
}

TEST_F(GetTextTest, TableWithoutTheLanguageColumnReadsEnglish) {
    // The table has no French column at all, so the only text it can give for "fr" is the English
    // one.
    writeWritableFile("text.cfg", "id-int32,English-string\n1,Play");
    engine::FileUtils::getInstance()->addSearchPath(engine::FileUtils::getInstance()->getWritablePath(),
                                                    true);
    GetText* texts = startIn("fr");
    // A missing column is treated like an empty cell, unlike a missing row.
    EXPECT_EQ(texts->getStrByID(1), "Play");
}

}  // namespace
