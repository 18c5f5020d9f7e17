// CoreFunc's curve helpers, grey shading, sprite-sheet loading and the plain
// bubbles' picture names.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "AppTestSupport.h"
#include "CoreFunc.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/ActionCatmullRom.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Ref.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/TextureCache.h"
#include "engine_draw/DrawTestSupport.h"

namespace {

// Calls CoreFunc's helpers with small inputs and compares the lengths, points, shader programs,
// frames and names they give with results worked out by hand. The curve tests need no files, while
// the shading and sheet tests first add the folders they use to the search paths. Several helpers
// leave their results in shared caches, so tests empty a cache where an earlier entry could hide a
// failure, and the fixture clears the frame cache and the autorelease pool before the base fixture
// goes down.
class EffectHelpersTest : public AppTestFixture {
protected:
    // Curves, frames and programs are autoreleased: drain them with the test.
    void TearDown() override {
        engine::SpriteFrameCache::resetForTest();
        engine::AutoreleasePool::getInstance()->clear();
        AppTestFixture::TearDown();
    }
};

TEST_F(EffectHelpersTest, CurveLengthsAndCarriedControlPoints) {
    engine::BezierConfig straight;
    // Control points at about a third and two thirds of a straight line keep the curve on that
    // line, so its length is the distance of 100. The tolerance is there because the length is
    // estimated.
    straight.controlPoint_1 = engine::Vec2(33.3f, 0);
    straight.controlPoint_2 = engine::Vec2(66.7f, 0);
    straight.endPosition = engine::Vec2(100, 0);
    EXPECT_NEAR(CoreFunc::estimateBezierLength(engine::Vec2(0, 0), straight), 100.f, 0.1f);
    // Relative to the start: the same curve shifted has the same length.
    engine::BezierConfig shifted = straight;
    // The control points are absolute positions, not offsets, so all three have to move along with
    // the start.
    shifted.controlPoint_1 += engine::Vec2(50, 50);
    shifted.controlPoint_2 += engine::Vec2(50, 50);
    shifted.endPosition += engine::Vec2(50, 50);
    EXPECT_NEAR(CoreFunc::estimateBezierLength(engine::Vec2(50, 50), shifted), 100.f, 0.1f);

    struct Case {
        const char* what;
        engine::Vec2 a, b, c, d, e, expected;
    };
    // In the second case the scale is 20 / 10 = 2, and the offset from a to c, (5, 5), doubled and
    // added to d gives (110, 110). The line a-b lies along x and d-e along y, yet the offset is
    // not rotated. With a equal to b the scale would divide by zero, so d comes back as it is.
    const Case cases[] = {
        {"a equals b: d unchanged", {5, 5}, {5, 5}, {9, 9}, {1, 2}, {30, 40}, {1, 2}},
        {"scaled by |e - d| / |b - a|, not turned",
         {0, 0},
         {10, 0},
         {5, 5},
         {100, 100},
         {100, 120},
         {110, 110}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 got = CoreFunc::getControlPoint(c.a, c.b, c.c, c.d, c.e);
        EXPECT_NEAR(got.x, c.expected.x, 1e-4) << c.what;
        EXPECT_NEAR(got.y, c.expected.y, 1e-4) << c.what;
    }
    // A plain linear step: 2 + (6 - 2) * 0.25 = 3.
    EXPECT_FLOAT_EQ(CoreFunc::getBezierDot(2.f, 6.f, 0.25f), 3.f);
}

TEST_F(EffectHelpersTest, BezierPointArraysStepByThirtyPointsFromTheStart) {
    // Equal start and end give no array at all, so callers have to check for null before using the
    // result.
    EXPECT_EQ(CoreFunc::getBezierPointArray(engine::Vec2(4, 4), engine::Vec2(4, 4)), nullptr);
    // A fixed seed, so that any rand draws behind the curve are the same in each run.
    std::srand(3);
    engine::PointArray* points = CoreFunc::getBezierPointArray(engine::Vec2(0, 0), engine::Vec2(300, 400));
    ASSERT_NE(points, nullptr);
    // The distance is sqrt(300^2 + 400^2) = 500, and the fraction of 16.67 is dropped.
    EXPECT_EQ(points->count(), 16u);  // 500 / 30
    EXPECT_EQ(points->getControlPointAtIndex(0), engine::Vec2(0, 0));
    // Closer than 30 points: the start alone, no division by zero.
    engine::PointArray* close = CoreFunc::getBezierPointArray(engine::Vec2(0, 0), engine::Vec2(10, 0));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->count(), 1u);
}

TEST_F(EffectHelpersTest, GreyShadingCachesOneProgramAndReachesEverySprite) {
    engine::FileUtils::getInstance()->addSearchPath(std::string(TEST_DATA_DIR) + "/effects/");
    // Empties the cache, so a "gray" program found below was made by this test's own call.
    engine::GLProgramCache::resetForTest();
    engine::Node* root = engine::Node::create();
    engine::Sprite* top = engine::Sprite::create();
    engine::Node* middle = engine::Node::create();
    engine::Sprite* deep = engine::Sprite::create();
    // One sprite sits right under the root and the other below a plain node, so the shading has to
    // walk through nodes that are not sprites themselves.
    root->addChild(top);
    root->addChild(middle);
    middle->addChild(deep);
    CoreFunc::addAllColorGray(root);
    engine::GLProgram* grey = engine::GLProgramCache::getInstance()->getGLProgram("gray");
    ASSERT_NE(grey, nullptr);
    EXPECT_NE(grey->getFragmentSource().find("0.299"), std::string::npos);
    EXPECT_EQ(top->getGLProgramState()->getGLProgram(), grey);
    EXPECT_EQ(deep->getGLProgramState()->getGLProgram(), grey);
    // Both calls must accept null and simply return.
    CoreFunc::addColorGray(nullptr);
    CoreFunc::addAllColorGray(nullptr);
}

TEST_F(EffectHelpersTest, SheetsAreNamedWithOrWithoutTheirExtension) {
    // The particle tests' sheet beside its picture.
    auto* files = engine::FileUtils::getInstance();
    const std::string sheet =
        files->getStringFromFile(std::string(TEST_SOURCE_DIR) + "/../particles/fixtures/sparks.plist");
    // The sheet and its picture are written side by side into the temporary folder under one base
    // name, so both can be found from "sparks".
    ASSERT_TRUE(files->writeStringToFile(sheet, tempDir() + "sparks.plist"));
    const auto& png = drawtest::kPng64x32;
    ASSERT_TRUE(files->writeStringToFile(std::string(png.begin(), png.end()), tempDir() + "sparks.png"));
    files->addSearchPath(tempDir(), true);
    auto* frames = engine::SpriteFrameCache::getInstance();
    CoreFunc::cachePlists({"sparks"});
    EXPECT_NE(frames->getSpriteFrameByName("spark_1.png"), nullptr);
    // Unloading names the sheet with its extension although it was loaded without, so both forms
    // must lead to the same sheet. The frame being gone also proves that the load after it does
    // its work.
    CoreFunc::unCachePlist({"sparks.plist"});
    EXPECT_EQ(frames->getSpriteFrameByName("spark_1.png"), nullptr);
    CoreFunc::cachePlists({"sparks.plist"});
    EXPECT_NE(frames->getSpriteFrameByName("spark_1.png"), nullptr);
    engine::SpriteFrameCache::resetForTest();
}

TEST_F(EffectHelpersTest, BubblePicturesByColourBitAndColourBlindMode) {
    // The number in the name is the position of the colour bit: 8 is 1 << 3 and gives 3, 128 is 1
    // << 7 and gives 7.
    EXPECT_EQ(CoreFunc::getNormalBubSpriteName(8), "bi_ball_3.png");
    EXPECT_EQ(CoreFunc::getNormalBubSpriteName(128), "bi_ball_7.png");
    // With two colour bits set, the lower one decides here: 8 gives 3, where 32 would give 5. The
    // picture name is stricter and answers empty for the two bits of 3 below.
    EXPECT_EQ(CoreFunc::getNormalBubExpCcbName(8 | 32), "ef_ball_3");
    EXPECT_EQ(CoreFunc::getNormalBubExpCcbName(1), "ef_ball_0");
    // The mode is looked up on each call, so the same colour gives another name right after the
    // switch.
    MPlayerData::getInstance()->setColorBlindnessMode(true);
    EXPECT_EQ(CoreFunc::getNormalBubSpriteName(8), "bi_ball_3_cbn.png");
    // Not a colour bit: an empty name (logged) instead of a read past the table.
    EXPECT_EQ(CoreFunc::getNormalBubSpriteName(3), "");
    EXPECT_EQ(CoreFunc::getNormalBubExpCcbName(0), "");
    // 256 is 1 << 8, one bit beyond the last colour, 128.
    EXPECT_EQ(CoreFunc::getNormalBubExpCcbName(256), "");
}

}  // namespace
