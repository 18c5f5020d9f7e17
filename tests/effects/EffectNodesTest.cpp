// The effect nodes: the screen-wide blank button, the world-space motion
// streak, the hue-rotating sprite and the shock-wave program.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "EffectsTestSupport.h"
#include "components/Setting/SettingModule.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/TouchInjector.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "extesions/BlankButton.h"
#include "extesions/MotionStreakEasy.h"
#include "extesions/ScreenCapture.h"
#include "extesions/SpriteWithHue.h"

namespace {

class EffectNodesTest : public effectstest::EffectsTest {
protected:
    void SetUp() override {
        // The base set-up runs first because it makes the fresh engine and the scratch folder; the
        // search path and the picture are then added to those.
        EffectsTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(std::string(TEST_DATA_DIR) + "/effects/");
        writeFile("hue.png", drawtest::kPng64x32);
    }
};

TEST_F(EffectNodesTest, ABlankButtonTakesTouchesOnlyWhenItsCallbackSaysSo) {
    struct Case {
        const char* what;
        std::function<bool(engine::Node*)> callback;
        bool belowGetsTouch;
    };
    const Case cases[] = {
        {"no callback", nullptr, true},
        {"callback answers false", [](engine::Node*) { return false; }, true},
        {"callback answers true", [](engine::Node*) { return true; }, false},
    };
    for (const Case& c : cases) {
        // Emptying the scene keeps the previous case's button and listening node out of this one,
        // so each tap meets one button and one node below it.
        scene()->removeAllChildren();
        engine::Node* below = engine::Node::create();
        scene()->addChild(below, 0);
        int belowTouches = 0;
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
            ++belowTouches;
            return true;
        };
        scene()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
        BlankButton* button = BlankButton::create();
        engine::Node* offered = nullptr;
        // A std::function made from nullptr tests false, so the first case installs no action at
        // all. Wrapping it regardless would call an empty function and throw.
        if (c.callback)
            button->setActionOnTouchBegan([&, callback = c.callback](engine::Node* sender) {
                offered = sender;
                return callback(sender);
            });
        // At order 10 the button lies above the node at order 0 and is offered the tap first. A
        // true answer keeps the tap from the node below, which then counts 0; a false answer or no
        // callback lets it through, which counts 1.
        scene()->addChild(button, 10);
        engine::TouchInjector::getInstance()->tap(engine::Vec2(600, 1000));
        EXPECT_EQ(belowTouches, c.belowGetsTouch ? 1 : 0) << c.what;
        if (c.callback) EXPECT_EQ(offered, button) << c.what;
    }
}

TEST_F(EffectNodesTest, AStreakKeepsItsRibbonInTheWorldWhileItsOwnerAndParentMove) {
    engine::Node* owner = engine::Node::create();
    owner->setPosition(engine::Vec2(300, 300));
    scene()->addChild(owner);
    MotionStreakEasy* streak =
        MotionStreakEasy::create(0.5f, 1.f, 10.f, engine::Color3B(255, 128, 0), "hue.png");
    ASSERT_NE(streak, nullptr);
    owner->addChild(streak);
    EXPECT_EQ(streak->getMaxPoints(), 31u);  // 0.5 s / (1/60 s) truncates to 29, plus 2
    // The position is set before points are allowed, so the first one recorded is already at the
    // owner's (300, 300) plus (50, 0).
    streak->setPosition(engine::Vec2(50, 0));
    streak->setStartingPositionInitialized(true);
    EXPECT_EQ(streak->getPosition(), engine::Vec2::ZERO) << "the node itself never moves";
    // A circle of radius 50 about the owner, a point a frame.
    for (int frame = 1; frame <= 10; ++frame) {
        // The frame runs before the new position is set, so frame n records the position left by
        // the pass before it. Ten frames record the angles 0 to 0.9, about 5 units apart, and the
        // first point is (350, 300) in the world.
        stepFrames(1);
        const float a = float(frame) * 0.1f;
        streak->setPosition(engine::Vec2(50.f * std::cos(a), 50.f * std::sin(a)));
    }
    ASSERT_EQ(streak->getPointCount(), 10u);
    const engine::Vec2 firstPoint = streak->getPoint(0);
    EXPECT_NEAR(firstPoint.x, 350.f, 1e-3);
    EXPECT_NEAR(firstPoint.y, 300.f, 1e-3);
    // The parent moves: the ribbon drawn so far stays where it is in the world.
    owner->setPosition(engine::Vec2(0, 0));
    stepFrames(1);
    // Compared exactly, not within a tolerance: points are kept in world coordinates, so moving
    // the owner must not touch the stored ones. Only the new eleventh point sees the owner's new
    // place.
    EXPECT_EQ(streak->getPoint(0), firstPoint);
    EXPECT_EQ(streak->getPointCount(), 11u);
    EXPECT_NEAR(streak->getPointState(0), 1.f - 10.f / 30.f, 1e-4);  // aged by ten frames
    // Each point has two vertices of four colour bytes, so 8 bytes a point. Byte 3 is the alpha of
    // point 0, its state of about 2/3 scaled to 255; byte 8 * 10 + 1 is the green of point 10, the
    // newest.
    EXPECT_EQ(int(streak->getColors()[3]), int(streak->getPointState(0) * 255.f));
    EXPECT_EQ(int(streak->getColors()[8 * 10 + 1]), 128) << "new points take the node colour";
    // Two vertices of two floats make 4 floats a point, so index 41 is the second coordinate of
    // point 10. It runs as index over count, here 10 / 11.
    EXPECT_FLOAT_EQ(streak->getTexCoords()[4 * 10 + 1], 10.f / 11.f);
    streak->draw();
    EXPECT_EQ(streak->getDrawnVertexCount(), 22u);
    // Everything fades within half a second once the head stops.
    stepFrames(40);
    // Fading takes 30 frames, so 40 outlast it. One point is left rather than none, as for the
    // streak that stands still in the next test.
    EXPECT_EQ(streak->getPointCount(), 1u);
    streak->tintWithColor(engine::Color3B(0, 0, 255));
    // The tint reaches points that already exist: byte 2 is the blue of the first vertex, recorded
    // earlier under the orange colour.
    EXPECT_EQ(int(streak->getColors()[2]), 255);
}

TEST_F(EffectNodesTest, AStreakThatIsNotMovedGrowsNoPointsAndDrawsNothing) {
    MotionStreakEasy* streak =
        MotionStreakEasy::create(1.f, -1.f, 10.f, engine::Color3B(255, 255, 255), "hue.png");
    scene()->addChild(streak);
    stepFrames(5);
    EXPECT_EQ(streak->getPointCount(), 0u) << "nothing before the starting position is set";
    streak->setStartingPositionInitialized(true);
    stepFrames(20);
    EXPECT_EQ(streak->getPointCount(), 1u);
    // The queue length is noted before drawing because a lone point spans no ribbon; draw must
    // then leave the renderer's queue as it was, not add an empty command.
    const size_t commands = engine::Renderer::getInstance()->customCommandCount();
    streak->draw();
    EXPECT_EQ(streak->getDrawnVertexCount(), 0u);
    EXPECT_EQ(engine::Renderer::getInstance()->customCommandCount(), commands);

    engine::LogCapture log;
    // Creation gives null for a fade time of zero and for a picture that cannot be loaded, so
    // callers have to check the result.
    EXPECT_EQ(MotionStreakEasy::create(0.f, 1.f, 1.f, engine::Color3B(), "hue.png"), nullptr);
    EXPECT_EQ(MotionStreakEasy::create(1.f, 1.f, 1.f, engine::Color3B(), "no_picture.png"), nullptr);
}

TEST_F(EffectNodesTest, HueZeroIsTheIdentityTimesTheOpacityAndHuePiMirrorsAcrossTheGreyAxis) {
    SpriteWithHue* sprite = SpriteWithHue::create("hue.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getHue(), 0.f);
    EXPECT_GE(sprite->getHueLocation(), 0);
    EXPECT_GE(sprite->getAlphaLocation(), 0);
    struct Case {
        const char* what;
        float hue;
        uint8_t opacity;
        // The matrix applied to pure red, and the alpha uniform.
        float red[3];
    };
    const float a = 128.f / 255.f;
    // Turning by an angle h about the grey axis gives a diagonal of 1/3 + 2/3 cos h. At pi that is
    // -1/3 with 2/3 in the other two places; at a third of a turn it is 0, and the others become
    // 1/2 + 1/2 = 1 and 1/2 - 1/2 = 0.
    const Case cases[] = {
        {"hue 0, opaque: identity", 0.f, 255, {1, 0, 0}},
        {"hue 0, opacity 128: identity times 128 / 255", 0.f, 128, {a, 0, 0}},
        {"hue pi: red to its opposite across grey", float(M_PI), 255, {-1.f / 3, 2.f / 3, 2.f / 3}},
        {"a third of a turn: red to green", float(2 * M_PI / 3), 255, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        sprite->setOpacity(c.opacity);
        sprite->setHue(c.hue);
        const auto& m = sprite->getColorMatrix();
        // A colour is a row times the matrix: pure red becomes the first row.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(m[0][i], c.red[i], 1e-4) << c.what << " component " << i;
        const auto* hue = sprite->getGLProgramState()->getUniformValue("u_hue");
        ASSERT_NE(hue, nullptr) << c.what;
        // Element 4 of the flat array is row 1, column 1 of a 3 by 3 matrix whether it is stored
        // by rows or by columns, so this check does not depend on the layout.
        EXPECT_FLOAT_EQ(hue->m[4], m[1][1]) << c.what;
        EXPECT_FLOAT_EQ(sprite->getGLProgramState()->getUniformValue("u_alpha")->v[0], c.opacity / 255.f)
            << c.what;
    }
    // The grey axis stays grey whatever the hue.
    sprite->setOpacity(255);
    sprite->setHue(1.234f);
    const auto& m = sprite->getColorMatrix();
    // Each row must sum to 1, as -1/3 + 2/3 + 2/3 does. The opacity has to be 255 here because it
    // scales the matrix: at 128 the rows would sum to about 0.502.
    for (int row = 0; row < 3; ++row) EXPECT_NEAR(m[row][0] + m[row][1] + m[row][2], 1.f, 1e-4);
    EXPECT_EQ(SpriteWithHue::createWithSpriteFrame(nullptr), nullptr);
}

TEST_F(EffectNodesTest, TheShockWaveProgramSamplesTheBlankPictureOverTheWindow) {
    engine::Node* node = engine::Node::create();
    ScreenCapture::setShader(node);
    engine::GLProgramState* state = node->getGLProgramState();
    ASSERT_NE(state, nullptr);
    EXPECT_NE(
        state->getGLProgram()->getVertexSource().find("precision highp float;\n precision highp int;\n"),
        std::string::npos);
    const auto* size = state->getUniformValue("worldSize");
    ASSERT_NE(size, nullptr);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    EXPECT_EQ(size->v[0], win.width);
    EXPECT_EQ(size->v[1], win.height);
    const auto* screen = state->getUniformValue("tex_screen");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->textureName, engine::TextureCache::getInstance()->addImage("blank.png")->getName());

    // The render-texture setting alone changes nothing without a game scene.
    SettingModule::getInstance()->setRTEnabled(true);
    // A fresh node is used so that the uniform read below can only come from this second call, not
    // from the state set on the first node.
    engine::Node* other = engine::Node::create();
    ScreenCapture::setShader(other);
    EXPECT_EQ(other->getGLProgramState()->getUniformValue("tex_screen")->textureName, screen->textureName);
    SettingModule::resetForTest();

    // Without the program's sources the node keeps what it had.
    engine::FileUtils::resetForTest();
    // The same call worked twice above. That it fails now shows it still depends on the source
    // files after the program has been built once, and that failure leaves the node's state null.
    engine::Node* plain = engine::Node::create();
    engine::LogCapture log;
    ScreenCapture::setShader(plain);
    EXPECT_EQ(plain->getGLProgramState(), nullptr);
    EXPECT_TRUE(log.contains("make no program"));
}

}  // namespace
