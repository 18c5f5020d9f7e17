// Segment actions of UI-file timelines: values at known points of a segment.
#include <functional>
#include <string>

#include "ScreensFixture.h"
#include "engine/2d/ParticleSystemQuad.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/renderer/Texture2D.h"
#include "uifile/JQFrameActionSprite.h"
#include "uifile/ZUVKeyframeActions.h"

namespace {

using engine::Vec2;
using uiscreens_test::ScreensFixture;

// Drives timeline actions by hand instead of through a running scene: a test puts a start value on
// the target, applyAt starts the action and sets its progress, and the target's property is read
// back. Most actions here are built from a duration and an end value and take their start from the
// target, so the start value has to be in place before applyAt. The frame index action is given
// both ends. Other tests cover targets of the wrong type, the sound switch and the sprite frame
// instant.
class KeyframeActionsTest : public ScreensFixture {};

// Starts the action on the node and applies progress t.
void applyAt(engine::Action* action, engine::Node* node, float t) {
    // Starting must come first: this is where an action captures the target's current value, and
    // update then interpolates from it. No clock runs, so t alone decides the result.
    action->startWithTarget(node);
    action->update(t);
}

// The expected value is start + t·(end − start), with no search for the shorter way round. From
// 350 to 10 at half way that is 350 + 0.5·(−340) = 180, where the short way would pass through 0.
// Skew x gives 10 + 0.25·40 = 20 and skew y gives −20 + 0.75·40 = 10.
TEST_F(KeyframeActionsTest, RotationsFollowThePlainAngleDifference) {
    enum class Angle { Rotation, SkewX, SkewY };
    struct Case {
        const char* what;
        std::function<engine::ActionInterval*(float, float)> make;
        Angle angle;
        float start, end, t, expected;
    };
    const Case cases[] = {
        {"rotation half way", [](float d, float a) { return zuvream::ZUVRotateTo::create(d, a); },
         Angle::Rotation, 30.f, 90.f, 0.5f, 60.f},
        {"rotation at the end", [](float d, float a) { return zuvream::ZUVRotateTo::create(d, a); },
         Angle::Rotation, 30.f, 90.f, 1.f, 90.f},
        {"350 to 10 turns back through 180",
         [](float d, float a) { return zuvream::ZUVRotateTo::create(d, a); }, Angle::Rotation, 350.f, 10.f,
         0.5f, 180.f},
        {"skew x only", [](float d, float a) { return zuvream::ZUVRotateXTo::create(d, a); }, Angle::SkewX,
         10.f, 50.f, 0.25f, 20.f},
        {"skew y only", [](float d, float a) { return zuvream::ZUVRotateYTo::create(d, a); }, Angle::SkewY,
         -20.f, 20.f, 0.75f, 10.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh node for each case leaves the axis that is not under test at 0, which the skew
        // checks below rely on.
        engine::Node* node = engine::Node::create();
        switch (c.angle) {
            case Angle::Rotation:
                node->setRotation(c.start);
                break;
            case Angle::SkewX:
                node->setRotationSkewX(c.start);
                break;
            case Angle::SkewY:
                node->setRotationSkewY(c.start);
                break;
        }
        // The factory gets only the duration and the end angle, so the start angle set above
        // reaches the action through the node.
        applyAt(c.make(1.f, c.end), node, c.t);
        switch (c.angle) {
            case Angle::Rotation:
                EXPECT_FLOAT_EQ(node->getRotation(), c.expected);
                break;
            case Angle::SkewX:
                EXPECT_FLOAT_EQ(node->getRotationSkewX(), c.expected);
                // The two skew angles are separate properties, and an action for one must not
                // write the other.
                EXPECT_FLOAT_EQ(node->getRotationSkewY(), 0.f);
                break;
            case Angle::SkewY:
                EXPECT_FLOAT_EQ(node->getRotationSkewY(), c.expected);
                EXPECT_FLOAT_EQ(node->getRotationSkewX(), 0.f);
                break;
        }
    }
}

TEST_F(KeyframeActionsTest, RotationStartsFromTheValueWhenTheSegmentBegins) {
    engine::Node* node = engine::Node::create();
    auto* action = zuvream::ZUVRotateTo::create(1.f, 90.f);
    // Cloned before the original has started, so the copy holds the end angle but no captured
    // start.
    auto* copy = action->clone();
    node->setRotation(0.f);
    applyAt(action, node, 0.5f);
    EXPECT_FLOAT_EQ(node->getRotation(), 45.f);
    // The clone captures its start again: from 45 it is at 67.5 half way.
    applyAt(copy, node, 0.5f);
    // 45 + 0.5·(90 − 45) = 67.5. A start shared with the original would give 45 again.
    EXPECT_FLOAT_EQ(node->getRotation(), 67.5f);
    // The action knows its end angle but has no earlier one to return to, so reverse() gives null
    // and a caller has to expect that.
    EXPECT_EQ(action->reverse(), nullptr);
}

TEST_F(KeyframeActionsTest, FrameIndexTruncatesTowardZero) {
    struct Case {
        int from, to;
        float t;
        int expected;
    };
    const Case cases[] = {
        {0, 3, 0.f, 0},  {0, 3, 0.2f, 0}, {0, 3, 0.4f, 1},
        {0, 3, 0.7f, 2}, {0, 3, 1.f, 3},  {5, 2, 0.5f, 3},  // 3.5 counting down
        {5, 2, 1.f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " at " << c.t);
        JQFrameActionSprite* sprite = JQFrameActionSprite::create();
        ASSERT_NE(sprite, nullptr);
        sprite->setFrameIndex(99);  // not read: the start is given
        applyAt(zuvream::ZUVFrameIndexTo::create(1.f, c.from, c.to), sprite, c.t);
        EXPECT_EQ(sprite->getFrameIndex(), c.expected);
    }
}

TEST_F(KeyframeActionsTest, FrameIndexLeavesOtherTargetsAlone) {
    engine::Node* node = engine::Node::create();
    auto* action = zuvream::ZUVFrameIndexTo::create(1.f, 0, 3);
    applyAt(action, node, 0.5f);
    // A plain node has no frame index. The action still starts and keeps its target, and update
    // has to pass over the node without failing.
    EXPECT_EQ(action->getTarget(), node);
}

TEST_F(KeyframeActionsTest, ParticlePairsMoveValueAndVarianceTogether) {
    using System = engine::ParticleSystem;
    // One row describes a property completely: how to build its action, how to set the start pair,
    // how to read the pair back, and the numbers. A new particle property needs only a new row.
    struct Case {
        const char* what;
        std::function<engine::ActionInterval*(const Vec2&)> make;
        std::function<void(System&, Vec2)> setStart;
        std::function<Vec2(const System&)> read;
        Vec2 start, end;
        float t;
        Vec2 expected;
    };
    // Packs a value and its variance as x and y, the same layout the actions take for their end
    // pair. The read functions capture this by reference, so it must stay declared in the scope
    // that uses the table.
    auto pair = [](float a, float b) { return Vec2(a, b); };
    const Case cases[] = {
        {"speed",
         [](const Vec2& e) { return zuvream::ZUVParticleSpeedTo::create(1.f, e); },
         [](System& s, Vec2 v) {
             // The two halves move by their own distances: 50 + 0.5·50 = 75 for the value and 0 +
             // 0.5·20 = 10 for the variance.
             s.setSpeed(v.x);
             s.setSpeedVar(v.y);
         },
         [&](const System& s) { return pair(s.getSpeed(), s.getSpeedVar()); },
         {50, 0},
         {100, 20},
         0.5f,
         {75, 10}},
        {"posVar",
         [](const Vec2& e) { return zuvream::ZUVParticlePosVarTo::create(1.f, e); },
         [](System& s, Vec2 v) { s.setPosVar(v); },
         [](const System& s) { return s.getPosVar(); },
         {0, 0},
         {40, 20},
         0.25f,
         {10, 5}},
        {"gravity",
         [](const Vec2& e) { return zuvream::ZUVGravityTo::create(1.f, e); },
         [](System& s, Vec2 v) { s.setGravity(v); },
         [](const System& s) { return s.getGravity(); },
         {0, -10},
         {10, 10},
         0.5f,
         {5, 0}},
        {"life",
         [](const Vec2& e) { return zuvream::ZUVParticleLifeTo::create(1.f, e); },
         [](System& s, Vec2 v) {
             s.setLife(v.x);
             s.setLifeVar(v.y);
         },
         [&](const System& s) { return pair(s.getLife(), s.getLifeVar()); },
         {1, 0},
         {3, 1},
         0.5f,
         {2, 0.5f}},
        {"startSize",
         [](const Vec2& e) { return zuvream::ZUVParticleStartSizeTo::create(1.f, e); },
         [](System& s, Vec2 v) {
             s.setStartSize(v.x);
             s.setStartSizeVar(v.y);
         },
         [&](const System& s) { return pair(s.getStartSize(), s.getStartSizeVar()); },
         {8, 2},
         {16, 4},
         0.5f,
         {12, 3}},
        {"endSize",
         [](const Vec2& e) { return zuvream::ZUVParticleEndSizeTo::create(1.f, e); },
         [](System& s, Vec2 v) {
             // Different end values show up swapped halves: at 0.75 the value is 3 and the
             // variance is 6.
             s.setEndSize(v.x);
             s.setEndSizeVar(v.y);
         },
         [&](const System& s) { return pair(s.getEndSize(), s.getEndSizeVar()); },
         {0, 0},
         {4, 8},
         0.75f,
         {3, 6}},
        {"startSpin",
         [](const Vec2& e) { return zuvream::ZUVParticleStartSpinTo::create(1.f, e); },
         [](System& s, Vec2 v) {
             s.setStartSpin(v.x);
             s.setStartSpinVar(v.y);
         },
         [&](const System& s) { return pair(s.getStartSpin(), s.getStartSpinVar()); },
         {0, 10},
         {90, 30},
         0.5f,
         {45, 20}},
        {"endSpin",
         [](const Vec2& e) { return zuvream::ZUVParticleEndSpinTo::create(1.f, e); },
         [](System& s, Vec2 v) {
             // Crosses zero: −90 + 0.5·180 = 0, with the variance staying at 0.
             s.setEndSpin(v.x);
             s.setEndSpinVar(v.y);
         },
         [&](const System& s) { return pair(s.getEndSpin(), s.getEndSpinVar()); },
         {-90, 0},
         {90, 0},
         0.5f,
         {0, 0}},
        {"angle",
         [](const Vec2& e) { return zuvream::ZUVParticleAngleTo::create(1.f, e); },
         [](System& s, Vec2 v) {
             // Angles are interpolated as plain numbers here too: 90 + 0.25·180 = 135, and the
             // variance is 10 + 0.25·40 = 20.
             s.setAngle(v.x);
             s.setAngleVar(v.y);
         },
         [&](const System& s) { return pair(s.getAngle(), s.getAngleVar()); },
         {90, 10},
         {270, 50},
         0.25f,
         {135, 20}},
        {"tangentialAccel",
         [](const Vec2& e) { return zuvream::ZUVParticleTangentialAccelTo::create(1.f, e); },
         [](System& s, Vec2 v) {
             s.setTangentialAccel(v.x);
             s.setTangentialAccelVar(v.y);
         },
         [&](const System& s) { return pair(s.getTangentialAccel(), s.getTangentialAccelVar()); },
         {0, 0},
         {-40, 8},
         0.5f,
         {-20, 4}},
        {"radialAccel",
         [](const Vec2& e) { return zuvream::ZUVParticleRadialAccelTo::create(1.f, e); },
         [](System& s, Vec2 v) {
             s.setRadialAccel(v.x);
             s.setRadialAccelVar(v.y);
         },
         [&](const System& s) { return pair(s.getRadialAccel(), s.getRadialAccelVar()); },
         {10, 1},
         {30, 3},
         0.5f,
         {20, 2}},
        {"startRadius",
         [](const Vec2& e) { return zuvream::ZUVParticleStartRadiusTo::create(1.f, e); },
         [](System& s, Vec2 v) {
             // Run to t = 1, where the pair has to land on its end values.
             s.setStartRadius(v.x);
             s.setStartRadiusVar(v.y);
         },
         [&](const System& s) { return pair(s.getStartRadius(), s.getStartRadiusVar()); },
         {10, 2},
         {30, 6},
         1.f,
         {30, 6}},
        {"endRadius",
         [](const Vec2& e) { return zuvream::ZUVParticleEndRadiusTo::create(1.f, e); },
         [](System& s, Vec2 v) {
             // Counts down: 100 + 0.25·(0 − 100) = 75.
             s.setEndRadius(v.x);
             s.setEndRadiusVar(v.y);
         },
         [&](const System& s) { return pair(s.getEndRadius(), s.getEndRadiusVar()); },
         {100, 0},
         {0, 0},
         0.25f,
         {75, 0}},
        {"rotatePerSecond",
         [](const Vec2& e) { return zuvream::ZUVParticleRotatePerSecondTo::create(1.f, e); },
         [](System& s, Vec2 v) {
             s.setRotatePerSecond(v.x);
             s.setRotatePerSecondVar(v.y);
         },
         [&](const System& s) { return pair(s.getRotatePerSecond(), s.getRotatePerSecondVar()); },
         {0, 0},
         {90, 30},
         0.5f,
         {45, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new system per case keeps one property's numbers from leaking into the next.
        engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::createWithTotalParticles(4);
        ASSERT_NE(system, nullptr);
        // Must precede applyAt, because the action is given only the end pair and reads the start
        // from the system.
        c.setStart(*system, c.start);
        applyAt(c.make(c.end), system, c.t);
        const Vec2 got = c.read(*system);
        // Compared by component, so a failure tells whether the value or the variance went wrong.
        EXPECT_FLOAT_EQ(got.x, c.expected.x);
        EXPECT_FLOAT_EQ(got.y, c.expected.y);
    }
}

TEST_F(KeyframeActionsTest, ParticleActionOnAnotherNodeDoesNothing) {
    engine::Node* node = engine::Node::create();
    node->setPosition(Vec2(3, 4));
    auto* action = zuvream::ZUVParticleSpeedTo::create(1.f, Vec2(100, 20));
    // Progress 1 would apply the full end value, so this is where a write to the wrong kind of
    // target would be most visible.
    applyAt(action, node, 1.f);
    EXPECT_EQ(node->getPosition(), Vec2(3, 4));
}

TEST_F(KeyframeActionsTest, SoundPlaysOnceAtFullVolumeOnlyWithTheTimelineAudioSwitch) {
    struct Case {
        bool audioOn;
        size_t plays;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.audioOn ? "switch on" : "switch off");
        // The call log is shared by the whole engine, so without clearing it the sound from the
        // first case would be counted in the second.
        engine::AudioEngine::clearCallLog();
        engine::EngineConfig::setCCBAudioEnable(c.audioOn);
        // The three numbers passed here do not reach the volume: the logged call below is expected
        // at 1, not at 0.25.
        auto* sound = zuvream::ZUVSoundEffect::actionWithSoundFile("sfx/pop.mp3", 2.f, -1.f, 0.25f);
        applyAt(sound, engine::Node::create(), 1.f);
        // A fatal check, so a missing sound ends the test before back() is called on an empty log.
        ASSERT_EQ(playedSounds().size(), c.plays);
        // With the switch off there is no logged sound to inspect.
        if (c.plays) {
            const auto& call = engine::AudioEngine::getCallLog().back();
            EXPECT_EQ(call.file, "sfx/pop.mp3");
            EXPECT_FALSE(call.loop);
            EXPECT_FLOAT_EQ(call.volume, 1.f);
        }
    }
}

TEST_F(KeyframeActionsTest, SpriteFrameInstantShowsItsFrameAndClonesKeepIt) {
    auto* texture = new engine::Texture2D();
    ASSERT_TRUE(texture->initWithSize(64, 32, engine::Texture2D::PixelFormat::RGBA8888));
    // Hands the reference from new over to the autorelease pool, so no delete may follow.
    texture->autorelease();
    // The rectangle starts at x = 16, so this frame differs from one that covers the whole 64 x 32
    // texture.
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(texture, engine::Rect(16, 0, 16, 16));
    engine::Sprite* sprite = engine::Sprite::create();

    auto* show = zuvream::ZUVSetSpriteFrame::create(frame);
    applyAt(show, sprite, 1.f);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    EXPECT_EQ(show->clone()->getSpriteFrame(), frame);
    // Reversing does not bring back an earlier picture: the reversed action shows the same frame
    // again.
    EXPECT_EQ(show->reverse()->getSpriteFrame(), frame);

    // No frame: the sprite keeps what it shows.
    applyAt(zuvream::ZUVSetSpriteFrame::create(nullptr), sprite, 1.f);
    // A null frame counts as nothing to show, so it cannot be used to clear a sprite.
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
}

}  // namespace
