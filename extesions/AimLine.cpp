/*
 * Builds the aim line once and then reshapes it for every new path. init makes two segments and
 * two emitter holders, all hidden; setLinePosition converts the path into this node's space, shows
 * what the path needs, places the emitters and hands each leg to refreshLineEffect. Textures are
 * reloaded only when the colour or booster index changes, so a moving aim costs just transforms
 * and uniforms.
 */
#include "extesions/AimLine.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <new>

#include "CoreFunc.h"
#include "components/SkillsModule/SkillType.h"
#include "core/board/BubbleCore.h"
#include "engine/2d/ParticleSystemQuad.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace {

constexpr const char* kHeader = "precision highp float;\n precision highp int;\n";
// The segment textures are this many points tall.
constexpr float kTextureHeight = 256.f;
// Repeat wrapping tiles a picture for texture coordinates beyond 1, where clamping would smear its
// last row along a long segment.
const engine::Texture2D::TexParams kRepeatLinear{engine::gl::LINEAR, engine::gl::LINEAR, engine::gl::REPEAT,
                                                 engine::gl::REPEAT};

// A booster without an entry gets index 0, the same number as the top picture the segments are
// created with.
int boosterTextureIndex(int booster) {
    static const std::map<int, int> table = {
        {SkillType_Flash, 8}, {SkillType_Bomb, 9}, {SkillType_Rainbow, 100}, {SkillType_Rock, 10}};
    const auto it = table.find(booster);
    return it == table.end() ? 0 : it->second;
}

// Returns null after logging when the picture is missing, so callers test the result and keep the
// texture they already have.
engine::Texture2D* repeatingTexture(const char* name) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name);
    if (texture)
        texture->setTexParameters(kRepeatLinear);
    else
        engine::logMissingAsset(name, "aim line: picture %s not found", name);
    return texture;
}

}  // namespace

AimLine* AimLine::create() {
    auto* line = new (std::nothrow) AimLine();
    return line ? engine::finishCreate(line, line->init()) : nullptr;
}

// Fails if either segment cannot be made. The segments become children before their raw pointers
// are stored, so the node tree keeps them alive.
bool AimLine::init() {
    if (!Node::init()) return false;
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* segment = createLineEffect();
        if (!segment) return false;
        segment->setVisible(false);
        addChild(segment);
        _segments.push_back(segment);
    }
    _bounceHolder = makeEmitterHolder("downline.plist");
    _endHolder = makeEmitterHolder("upline.plist");
    return true;
}

// The holder is returned even when its emitter could not be made. setLinePosition can therefore
// move and show both holders without a check and only has to test for children before turning the
// emitter.
engine::Node* AimLine::makeEmitterHolder(const char* file) {
    engine::Node* holder = engine::Node::create();
    addChild(holder);
    if (engine::ParticleSystemQuad* emitter = engine::ParticleSystemQuad::create(file)) {
        holder->addChild(emitter);
        const engine::Size& size = holder->getContentSize();
        emitter->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        emitter->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
    } else {
        engine::log("aim line: emitter %s not made", file);
    }
    holder->setVisible(false);
    return holder;
}

// Falls back to an empty sprite when the picture is missing, and returns the sprite without the
// shader when the program cannot be made; null means that not even an empty sprite was available.
// The uniform locations are stored once for both segments, which are built from the same shader
// files.
engine::Sprite* AimLine::createLineEffect() {
    engine::Sprite* segment = engine::Sprite::create("aim_line_0_top.png");
    if (!segment) segment = engine::Sprite::create();
    if (!segment) return nullptr;
    // This is the blend for colours already multiplied by their alpha.
    segment->setBlendFunc(engine::BlendFunc{engine::gl::ONE, engine::gl::ONE_MINUS_SRC_ALPHA});
    engine::GLProgram* program = engine::GLProgram::createWithFilenames("aim_line.vert", "aim_line.frag", kHeader);
    if (!program) {
        engine::log("aim line: the aim-line program is not made");
        return segment;
    }
    engine::GLProgramState* state = engine::GLProgramState::create(program);
    segment->setGLProgramState(state);
    _factorLocation = program->getUniformLocation("u_factor");
    _yRepeatLocation = program->getUniformLocation("u_y_repeat");
    _add0Location = program->getUniformLocation("u_add0");
    _maskLocation = program->getUniformLocation("u_mask");
    engine::Texture2D* top = repeatingTexture("aim_line_0_top.png");
    engine::Texture2D* mask = repeatingTexture("aiming_line_mask.jpg");
    if (top) state->setUniformTexture(_add0Location, top);
    if (mask) state->setUniformTexture(_maskLocation, mask);
    state->setUniformFloat(_factorLocation, 0.15f);
    state->setUniformFloat(_yRepeatLocation, 1.0f);
    if (engine::Texture2D* own = segment->getTexture()) own->setTexParameters(kRepeatLinear);
    return segment;
}

// The axes are handled first, which also keeps d.x = 0 out of the division. Otherwise a is the
// acute angle to the horizontal and the signs pick the quadrant: (1, 1) gives 90 - 45 = 45, (-1,
// 1) gives -45, (-1, -1) gives -135 and (1, -1) gives 135.
float AimLine::headingOf(const engine::Vec2& d) {
    if (d.x == 0.f) return d.y >= 0.f ? 0.f : 180.f;
    if (d.y == 0.f) return d.x > 0.f ? 90.f : -90.f;
    const float a = std::fabs(std::atan(d.y / d.x)) * 57.29578f;
    if (d.x > 0.f && d.y > 0.f) return 90.f - a;
    if (d.x < 0.f && d.y > 0.f) return a - 90.f;
    if (d.x < 0.f && d.y < 0.f) return -90.f - a;
    return a + 90.f;
}

void AimLine::loadSegmentTextures(int index) {
    char name[48];
    std::snprintf(name, sizeof name, "aim_line_%d_top.png", index);
    engine::Texture2D* top = repeatingTexture(name);
    std::snprintf(name, sizeof name, "aim_line_%d_base.png", index);
    engine::Texture2D* base = repeatingTexture(name);
    for (engine::Sprite* segment : _segments) {
        if (top) segment->setTexture(top);
        if (base && segment->getGLProgramState())
            segment->getGLProgramState()->setUniformTexture(_add0Location, base);
    }
}

// A path that is too short returns before anything is touched, so the line keeps its last look.
// With three or more points the first two legs are drawn, with two points only one.
void AimLine::setLinePosition(const std::vector<engine::Vec2>& path, BubColor colour, int booster) {
    if (path.size() < 2 || _segments.size() < 2) {
        engine::log("aim line: a path of %zu points draws nothing", path.size());
        return;
    }
    const bool bank = path.size() >= 3;
    engine::Vec2 p[3];
    for (size_t i = 0; i < (bank ? 3u : 2u); ++i)
        p[i] = convertToNodeSpace(CoreFunc::convertToSmartScaleWolrdSpace(path[i]));

    // The emitters take their frame from the bubble colour even while a booster aims; the booster
    // changes only the segment textures.
    const int c = BubbleCore::getInstance()->getColorIndex(colour);
    char frameName[40];
    std::snprintf(frameName, sizeof frameName, "game_ui_upline_%d.png", c);
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName)) {
        for (engine::Node* holder : {_bounceHolder, _endHolder})
            for (engine::Node* child : holder->getChildren())
                if (auto* emitter = dynamic_cast<engine::ParticleSystemQuad*>(child)) emitter->setDisplayFrame(frame);
    }

    _segments[0]->setVisible(true);
    _segments[1]->setVisible(bank);
    _bounceHolder->setVisible(bank);
    _endHolder->setVisible(true);

    float heading = 0.f, share = 1.f;
    if (bank) {
        _endHolder->setPosition(p[2]);
        _bounceHolder->setPosition(p[1]);
        heading = headingOf(p[2] - p[1]);
        const float first = p[0].distance(p[1]);
        const float total = first + p[1].distance(p[2]);
        // Fraction of the drawn length that lies in the first leg; legs of 300 and 100 give 0.75.
        // Two legs of zero length count as 1 instead of dividing by zero.
        share = total > 0.f ? first / total : 1.f;
    } else {
        _endHolder->setPosition(p[1]);
        heading = headingOf(p[1] - p[0]);
    }
    // Turns the emitter inside the holder, along the last drawn leg.
    if (!_endHolder->getChildren().empty()) _endHolder->getChildren()[0]->setRotation(heading);

    const int index = booster >= 0 ? boosterTextureIndex(booster) : c;
    if (index != _textureIndex) {
        _textureIndex = index;
        loadSegmentTextures(index);
    }

    if (!bank) {
        refreshLineEffect(_segments[0], p[0], p[1], 1.f, 0.3f);
        return;
    }
    // m stays between 0.5 and 1 and is both the first leg's factor and the second leg's width, so
    // the two meet with matching values. Legs of 300 and 100 give m = 0.5 and a second factor of
    // 0.375; legs of 100 and 300 give m = 0.75 and 0.5625.
    const float m = share >= 0.5f ? 0.5f : 1.f - share;
    refreshLineEffect(_segments[0], p[0], p[1], 1.f, m);
    refreshLineEffect(_segments[1], p[1], p[2], m, 0.75f * m);
}

// Scale and repeat count use the same ratio, so the pattern keeps its size while the sprite
// stretches: a leg of 512 points gives 2 for both. The sprite sits at the midpoint because it is
// stretched and turned about its centre.
void AimLine::refreshLineEffect(engine::Sprite* segment, const engine::Vec2& from, const engine::Vec2& to,
                                float widthScale, float factor) {
    if (!segment) return;
    const float d = from.distance(to);
    if (engine::GLProgramState* state = segment->getGLProgramState()) {
        state->setUniformFloat(_factorLocation, factor);
        state->setUniformFloat(_yRepeatLocation, d / kTextureHeight);
    }
    segment->setScaleX(widthScale);
    segment->setScaleY(d / kTextureHeight);
    segment->setPosition((from + to) * 0.5f);
    segment->setRotation(headingOf(to - from));
}
