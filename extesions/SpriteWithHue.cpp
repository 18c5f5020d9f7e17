/*
 * Builds a colour matrix from a hue and the displayed opacity and hands it to the sprite's shader
 * program. Creation runs the sprite's own set-up first, then loads the program, looks up the
 * uniform locations and sends the first values. Later opacity changes come in through updateColor,
 * which sends both uniforms again, while setHue sends the matrix alone. The two locations also
 * serve as the sign that the program is ready.
 */
#include "extesions/SpriteWithHue.h"

#include <cmath>
#include <new>

#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"

namespace {

using Matrix = SpriteWithHue::Matrix;

Matrix multiply(const Matrix& a, const Matrix& b) {
    // Has to start at zero, since the loop adds up the products in place.
    Matrix out{};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            for (int k = 0; k < 3; ++k) out[row][col] += a[row][k] * b[k][col];
    return out;
}

// The simple hue rotation of the matrix operations for image processing:
// each turn is applied after the ones before it.
Matrix xRotate(const Matrix& m, float s, float c) {
    return multiply(m, Matrix{{{1, 0, 0}, {0, c, s}, {0, -s, c}}});
}
Matrix yRotate(const Matrix& m, float s, float c) {
    return multiply(m, Matrix{{{c, 0, -s}, {0, 1, 0}, {s, 0, c}}});
}
Matrix zRotate(const Matrix& m, float s, float c) {
    return multiply(m, Matrix{{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}});
}

}  // namespace

SpriteWithHue* SpriteWithHue::finish(SpriteWithHue* sprite, bool initialised) {
    if (initialised) sprite->setupDefaultSettings();
    return engine::finishCreate(sprite, initialised);
}

SpriteWithHue* SpriteWithHue::create(const std::string& filename) {
    auto* sprite = new (std::nothrow) SpriteWithHue();
    return sprite ? finish(sprite, sprite->initWithFile(filename)) : nullptr;
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrame(engine::SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = new (std::nothrow) SpriteWithHue();
    return sprite ? finish(sprite, sprite->initWithSpriteFrame(frame)) : nullptr;
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrameName(const std::string& frameName) {
    // A frame that the cache returns as null ends as a null sprite through the check in
    // createWithSpriteFrame.
    return createWithSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

void SpriteWithHue::setupDefaultSettings() {
    _hue = 0.f;
    initShader();
}

void SpriteWithHue::initShader() {
    engine::GLProgram* program = engine::GLProgram::createWithFilenames("hueChange.vsh", "hueChange.fsh");
    // Both locations then stay at -1, and updateColor stops after the sprite's own part.
    if (!program) return;
    setGLProgramState(engine::GLProgramState::create(program));
    // Must come before updateColor, which sends nothing while both locations are -1.
    getUniformLocations();
    updateColor();
}

void SpriteWithHue::getUniformLocations() {
    engine::GLProgram* program = getGLProgramState() ? getGLProgramState()->getGLProgram() : nullptr;
    _hueLocation = program ? program->getUniformLocation("u_hue") : -1;
    _alphaLocation = program ? program->getUniformLocation("u_alpha") : -1;
}

void SpriteWithHue::setHue(float hue) {
    _hue = hue;
    updateColorMatrix();
}

float SpriteWithHue::alpha() const {
    return getDisplayedOpacity() / 255.f;
}

void SpriteWithHue::updateColorMatrix() {
    const float root2 = std::sqrt(2.f), root3 = std::sqrt(3.f);
    Matrix m{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    // The first two turns bring the grey axis onto z: as a row, (1, 1, 1) becomes (1, 0, √2) and
    // then (0, 0, √3). The hue turn about z therefore leaves greys alone, and the last two turns
    // undo the first two in reverse order. Hue 0 gives the identity.
    m = xRotate(m, 1.f / root2, 1.f / root2);
    m = yRotate(m, -1.f / root3, std::sqrt(2.f / 3.f));
    m = zRotate(m, std::sin(_hue), std::cos(_hue));
    m = yRotate(m, 1.f / root3, std::sqrt(2.f / 3.f));
    m = xRotate(m, -1.f / root2, 1.f / root2);
    const float a = alpha();
    float flat[9];
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Opacity scales all nine entries: at 128 the identity becomes about 0.502 on the
            // diagonal.
            m[row][col] *= a;
            flat[row * 3 + col] = m[row][col];
        }
    _matrix = m;
    if (engine::GLProgramState* state = getGLProgramState()) state->setUniformMat3("u_hue", flat);
}

void SpriteWithHue::updateAlpha() {
    if (engine::GLProgramState* state = getGLProgramState()) state->setUniformFloat("u_alpha", alpha());
}

void SpriteWithHue::updateColor() {
    engine::Sprite::updateColor();
    // The sprite's own set-up updates colours before the program exists.
    if (_hueLocation < 0 && _alphaLocation < 0) return;
    // Both uniforms contain the displayed opacity, so the matrix has to be rebuilt here even
    // though the hue is the same.
    updateColorMatrix();
    updateAlpha();
}
