/*
 * Stretches two overlapping sprites between a start and an end point and feeds their shader a
 * running time and the stretch. CensLaser passes both points to its two halves; each half then
 * recomputes its position, rotation and x scale and writes the scale into its own colour. That
 * colour is therefore data for the shader and not a tint, and must be rewritten whenever the x
 * scale changes. Each half keeps its own clock, advanced by its scheduled update.
 */
#include "extesions/CensLaser.h"

#include <cmath>
#include <new>

#include "engine/base/Log.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace {
constexpr float kTimeWrap = 10000.f;
constexpr float kPi = 3.14159265358979f;
const engine::Texture2D::TexParams kRepeatLinear{engine::gl::LINEAR, engine::gl::LINEAR, engine::gl::REPEAT,
                                                 engine::gl::REPEAT};

// Answers the picture with a reference already taken, which the caller must release, or null when
// it is missing. The half-beam's destructor gives the four references back.
engine::Texture2D* repeating(const char* name) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name);
    if (!texture) {
        engine::logMissingAsset(name, "CensHalfLaser: picture %s not found", name);
        return nullptr;
    }
    texture->setTexParameters(kRepeatLinear);
    texture->retain();
    return texture;
}
}  // namespace

CensHalfLaser* CensHalfLaser::create() {
    auto* half = new (std::nothrow) CensHalfLaser();
    return half ? engine::finishCreate(half, half->init()) : nullptr;
}

CensHalfLaser::~CensHalfLaser() {
    engine::safeRelease(_mask);
    engine::safeRelease(_mask2);
    engine::safeRelease(_noise);
    engine::safeRelease(_noise2);
}

bool CensHalfLaser::init() {
    // Without the picture the half goes on as an empty sprite.
    if (!initWithFile("light2.png") && !Sprite::init()) return false;
    if (engine::Texture2D* own = getTexture()) own->setTexParameters(kRepeatLinear);
    _mask = repeating("mask.png");
    _mask2 = repeating("mask2.png");
    _noise = repeating("noise.png");
    _noise2 = repeating("noise2.png");
    engine::GLProgram* program = engine::GLProgramCache::getInstance()->getGLProgram("laser");
    if (program) {
        engine::GLProgramState* state = engine::GLProgramState::create(program);
        setGLProgramState(state);
        if (_mask) state->setUniformTexture("u_maskTex", _mask);
        if (_mask2) state->setUniformTexture("u_maskTex2", _mask2);
        if (_noise) state->setUniformTexture("u_noiseTex", _noise);
        if (_noise2) state->setUniformTexture("u_noiseTex2", _noise2);
    } else {
        engine::log("CensHalfLaser: no program \"laser\" in the program cache");
    }
    updateParameters();
    scheduleUpdate();
    return true;
}

void CensHalfLaser::setStart(const engine::Vec2& start) {
    _start = start;
    updateStartAndEnd();
}

void CensHalfLaser::setEnd(const engine::Vec2& end) {
    _end = end;
    updateStartAndEnd();
}

void CensHalfLaser::setTagByte(uint8_t tag) {
    _tagByte = tag;
    updateParameters();
}

void CensHalfLaser::update(float dt) {
    // The clock restarts at 0 and drops the excess: 9999.5 plus 1 gives 0, not 0.5. This keeps the
    // float small enough to still resolve single frames.
    _elapsed = _elapsed + dt >= kTimeWrap ? 0.f : _elapsed + dt;
    updateParameters();
}

// Packs the x scale into two bytes: red takes the whole part and green the hundredths, so a scale
// of 2.5 with tag 30 becomes (2, 50, 30). Values are clamped to 0 to 255 before the cast, so a
// scale above 255 stays at 255 in red.
void CensHalfLaser::updateParameters() {
    if (engine::GLProgramState* state = getGLProgramState()) state->setUniformFloat("u_time", _elapsed);
    const float scale = getScaleX();
    const float whole = std::floor(scale);
    const auto byte = [](float v) { return uint8_t(v <= 0.f ? 0.f : (v >= 255.f ? 255.f : v)); };
    setColor(engine::Color3B(byte(whole), byte(std::floor((scale - whole) * 100.f)), _tagByte));
}

void CensHalfLaser::updateStartAndEnd() {
    setPosition((_start + _end) * 0.5f);
    const engine::Vec2 span = _end - _start;
    const float length = span.length();
    const float width = getContentSize().width;
    // Coinciding points have no direction and would divide by zero below; a zero x scale makes the
    // half vanish instead.
    if (length <= 0.f) {
        setRotation(0.f);
        setScaleX(0.f);
        updateParameters();
        return;
    }
    const engine::Vec2 n = span / length;
    // acos alone covers only half a turn, so the sign of y picks the side. Rotation counts
    // clockwise: straight down, (0, -1), gives 90 degrees and straight up, (0, 1), gives 360 - 90
    // = 270.
    const float angle = n.y <= 0.f ? std::acos(n.x) : 2.f * kPi - std::acos(n.x);
    setRotation(angle * 180.f / kPi);
    // A span of 300 points over a picture 120 wide gives 2.5.
    setScaleX(width > 0.f ? length / width : 0.f);
    updateParameters();
}

CensLaser* CensLaser::create() {
    auto* beam = new (std::nothrow) CensLaser();
    return beam ? engine::finishCreate(beam, beam->init()) : nullptr;
}

bool CensLaser::init() {
    if (!Node::init()) return false;
    _first = CensHalfLaser::create();
    _second = CensHalfLaser::create();
    if (!_first || !_second) return false;
    const uint8_t tags[2] = {30, 40};
    CensHalfLaser* halves[2] = {_first, _second};
    for (int i = 0; i < 2; ++i) {
        halves[i]->setPorN(i == 0 ? 1 : -1);
        // ONE, ONE adds each half to what lies behind it, so the beam is brighter where they
        // overlap.
        halves[i]->setBlendFunc(engine::gl::ONE, engine::gl::ONE);
        halves[i]->setScaleY(0.4f);
        halves[i]->setTagByte(tags[i]);
        addChild(halves[i]);
    }
    return true;
}

void CensLaser::setStart(const engine::Vec2& start) {
    _first->setStart(start);
    _second->setStart(start);
}

void CensLaser::setEnd(const engine::Vec2& end) {
    _first->setEnd(end);
    _second->setEnd(end);
}

void CensLaser::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    // Passed on by hand, so the halves follow without relying on opacity cascading from the
    // parent.
    _first->setOpacity(opacity);
    _second->setOpacity(opacity);
}

// Freezes the shader's clock; the beam stays drawn and can still be moved, since the setters write
// the last time again.
void CensLaser::stopUpdate() {
    _first->unscheduleUpdate();
    _second->unscheduleUpdate();
}
