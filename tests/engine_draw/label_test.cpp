// Labels keep their settings and size themselves from the text.
#include "engine/2d/Label.h"

#include <gtest/gtest.h>

#include "DrawTestSupport.h"

using engine::Label;
using engine::Size;

namespace {

// Builds labels from system, bitmap and TTF fonts and checks the sizes, settings and log messages
// that come back. The sizes follow a simple rule, so they can be worked out by hand: half the font
// size for an ASCII character, the full size for a wide one, 1.2 times the size for a line. A
// bitmap font brings its own advances and line height instead. The fixture adds nothing to its
// base class, and the tests share no labels.
class LabelTest : public drawtest::DrawTest {};

// The label is given as a function, so it is made inside the running test and not while the table
// is built. The lambdas must stay without captures to convert to this plain pointer.
struct SizeCase {
    const char* what;
    Label* (*make)();
    float width, height;
    int lines;
};

TEST_F(LabelTest, ContentSizeFollowsTextFontAndDimensions) {
    // Worked sizes: "abc" at 20 is 3 x 10 wide and 24 high, and two wide characters are 2 x 20.
    // The 25 letters at size 10 need 125, so a width of 100 breaks them into two lines of 12.
    // Empty text has no lines and no size.
    const SizeCase cases[] = {
        {"system font, ascii", [] { return Label::createWithSystemFont("abc", "Arial", 20); }, 30, 24, 1},
        {"system font, wide characters",
         [] { return Label::createWithSystemFont("\xe4\xb8\xad\xe6\x96\x87", "Arial", 20); }, 40, 24, 1},
        {"two lines", [] { return Label::createWithSystemFont("ab\ncde", "Arial", 10); }, 15, 24, 2},
        {"wrapped at the dimensions width",
         [] { return Label::createWithSystemFont(std::string(25, 'a'), "Arial", 10, Size(100, 0)); }, 100, 24,
         2},
        {"fixed dimensions", [] { return Label::createWithSystemFont("a", "Arial", 10, Size(80, 50)); }, 80,
         50, 1},
        {"bitmap font advances", [] { return Label::createWithBMFont("digits.fnt", "101"); }, 44, 40, 1},
        {"bitmap font, unknown character", [] { return Label::createWithBMFont("digits.fnt", "1x"); }, 32, 40,
         1},
        {"empty text", [] { return Label::createWithSystemFont("", "Arial", 10); }, 0, 0, 0},
    };
    for (const SizeCase& c : cases) {
        Label* label = c.make();
        ASSERT_NE(label, nullptr) << c.what;
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.width) << c.what;
        EXPECT_FLOAT_EQ(label->getContentSize().height, c.height) << c.what;
        EXPECT_EQ(label->getStringNumLines(), c.lines) << c.what;
    }
}

TEST_F(LabelTest, BitmapFontScalesWithAGivenSizeAndMissingFontIsLogged) {
    Label* label = Label::create();
    // Size 16 halves this font: the line height of 40 seen in the table above becomes 20.
    ASSERT_TRUE(label->setBMFontFilePath("digits.fnt", engine::Vec2::ZERO, 16));
    label->setString("0");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 10.f);
    EXPECT_FLOAT_EQ(label->getLineHeight(), 20.f);
    EXPECT_EQ(label->getLabelType(), Label::LabelType::BMFONT);

    engine::LogCapture capture;
    EXPECT_EQ(Label::createWithBMFont("nofont.fnt", "1"), nullptr);
    EXPECT_TRUE(capture.contains("nofont.fnt"));
    writeText("junk.fnt", "this is not a font\n");
    EXPECT_EQ(Label::createWithBMFont("junk.fnt", "1"), nullptr);
    EXPECT_TRUE(capture.contains("junk.fnt"));
}

// Five letters at size 30 give 5 x 15 = 75, the system font's rule, and the missing path stays on
// as the font name.
TEST_F(LabelTest, TtfWithMissingFileSizesLikeTheSystemFontOfThatName) {
    engine::LogCapture capture;
    Label* label = Label::createWithTTF("hello", "fonts/missing.ttf", 30, Size::ZERO,
                                        engine::TextHAlignment::CENTER, engine::TextVAlignment::BOTTOM);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(capture.contains("fonts/missing.ttf"));
    EXPECT_EQ(label->getSystemFontName(), "fonts/missing.ttf");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 75.f);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::BOTTOM);

    writeText("round.ttf", "not really a font, only present");
    Label* ttf = Label::createWithTTF("hi", "round.ttf", 20);
    ASSERT_NE(ttf, nullptr);
    EXPECT_EQ(ttf->getLabelType(), Label::LabelType::TTF);
    // A new text must be measured again: four letters at size 20 are 4 x 10 = 40.
    ttf->setString("hiya");
    EXPECT_FLOAT_EQ(ttf->getContentSize().width, 40.f);
    EXPECT_EQ(ttf->getString(), "hiya");
}

TEST_F(LabelTest, EffectsAndColourAreKept) {
    Label* label = Label::createWithSystemFont("x", "Arial", 12);
    label->enableOutline(engine::Color4B(255, 0, 0, 255), 3);
    label->enableShadow(engine::Color4B(0, 0, 0, 128), Size(2, -2), 1);
    label->setTextColor(engine::Color4B(10, 20, 30, 255));
    EXPECT_TRUE(label->isOutlineEnabled());
    EXPECT_EQ(label->getOutlineSize(), 3);
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getShadowOffset(), Size(2, -2));
    EXPECT_EQ(label->getTextColor(), engine::Color4B(10, 20, 30, 255));
    // One call has to switch off both effects.
    label->disableEffect();
    EXPECT_FALSE(label->isOutlineEnabled());
    EXPECT_FALSE(label->isShadowEnabled());
}

}  // namespace
