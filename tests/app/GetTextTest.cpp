// Localised texts: the language from the device code, texts by key and by id.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "ConfigMgr.h"
#include "GetText.h"
#include "engine/base/Application.h"

namespace {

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

    GetText::resetForTest();
    texts = startIn("nl");
    EXPECT_EQ(texts->getLanguage(), "English");
    EXPECT_EQ(texts->getStr("no_lives"), "No lives left");
}

TEST_F(GetTextTest, LanguageWithoutListShowsKeys) {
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
    for (const Case& c : cases) EXPECT_EQ(texts->getStrByID(c.id), c.text) << c.id;
}

TEST_F(GetTextTest, TableWithoutTheLanguageColumnReadsEnglish) {
    writeWritableFile("text.cfg", "id-int32,English-string\n1,Play");
    engine::FileUtils::getInstance()->addSearchPath(engine::FileUtils::getInstance()->getWritablePath(),
                                                    true);
    GetText* texts = startIn("fr");
    EXPECT_EQ(texts->getStrByID(1), "Play");
}

}  // namespace
