/*
 * Draws a ring skeleton through a shader program that also receives a picture of the level scene.
 * While the wave plays, each update moves the ring to its stored battle-layer point, renders the
 * scene into the capture target and sends the ring's box to the program. setup has to come first,
 * since it makes the target, the ring and the program state the other methods work with.
 * bind2battleLayer then fixes the point, and play starts the updates and stops them after the
 * animation's length.
 */
#include "extesions/SockWave.h"

#include <new>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "common/support/spine/QCoreSpine.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"

namespace {
constexpr const char* kWaveName = "spine_sock_wave";
constexpr const char* kWaveAnimation = "wave_1";

engine::Node* battleLayer() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    return scene && scene->getMGameLayer() ? scene->getMGameLayer()->getBattleLayer() : nullptr;
}
}  // namespace

SockWave* SockWave::create() {
    auto* wave = new (std::nothrow) SockWave();
    return wave ? engine::finishCreate(wave, wave->init()) : nullptr;
}

SockWave::~SockWave() {
    engine::safeRelease(_target);
    engine::safeRelease(_programState);
}

void SockWave::setup() {
    _screen = engine::Director::getInstance()->getWinSize();
    engine::safeRelease(_target);
    _target = engine::RenderTexture::create(int(_screen.width), int(_screen.height),
                                            engine::Texture2D::PixelFormat::RGB888, 0);
    if (_target) _target->retain();

    _wave = QCoreSpine::createSpine(kWaveName, 1.f);
    if (_wave) {
        _wave->setPosition(engine::Vec2::ZERO);
        _wave->setRotationSkewX(180.f);
        addChild(_wave);
    } else {
        engine::log("SockWave: no skeleton %s", kWaveName);
    }

    engine::GLProgram* program = engine::GLProgram::createWithFilenames("sock_wave_spine.vert", "sock_wave_spine.frag");
    engine::safeRelease(_programState);
    _programState = program ? engine::GLProgramState::create(program) : nullptr;
    if (_programState) {
        _programState->retain();
        // Without a program the ring keeps the state it was created with and refreshWave does
        // nothing.
        if (_wave) _wave->setGLProgramState(_programState);
        _minMaxLocation = program->getUniformLocation("u_min_max");
        // The program samples the target's own texture, so each capture made in update reaches it
        // without setting the uniform again.
        if (_target && _target->getSprite())
            _programState->setUniformTexture(program->getUniformLocation("u_add0"),
                                             _target->getSprite()->getTexture());
    }
    refreshWave();
    setVisible(false);
}

void SockWave::bind2battleLayer(const engine::Vec2& worldPoint) {
    engine::Node* battle = battleLayer();
    // Kept in the layer's space so that the ring stays on its spot when the layer moves or scales;
    // update converts it back. With no battle layer the world point is stored unchanged.
    _battlePoint = battle ? battle->convertToNodeSpace(worldPoint) : worldPoint;
}

void SockWave::play() {
    scheduleUpdate();
    setVisible(true);
    // With no skeleton the length stays 0, so the wave is hidden again after a zero delay.
    float length = 0.f;
    if (_wave) {
        _wave->play(kWaveAnimation, false, 0);
        length = _wave->getAnimDuration(kWaveAnimation);
    }
    CoreFunc::delayNodeFunction(
        [this]() {
            unscheduleUpdate();
            setVisible(false);
        },
        this, length);
}

void SockWave::update(float) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    engine::Node* battle = battleLayer();
    if (!_target || !scene || !battle) return;
    // The ring is moved before refreshWave runs, so the box sent below belongs to this frame's
    // position.
    if (_wave && _wave->getParent())
        _wave->setPosition(_wave->getParent()->convertToNodeSpace(battle->convertToWorldSpace(_battlePoint)));
    _target->beginWithClear(0, 0, 0, 0);
    scene->visitBySockWave();
    _target->end();
    refreshWave();
}

void SockWave::refreshWave() {
    // Also covers a call before setup, when the screen size could still be zero and the divisions
    // below would fail.
    if (!_programState || _screen.width <= 0.f || _screen.height <= 0.f) return;
    const engine::Vec2 p = _wave ? CoreFunc::getWorldPosition(_wave) : engine::Vec2();
    const float bw = kBoxSize, bh = kBoxSize;
    // The box is 200 points wide in all, 100 to each side of the ring. On an 800 × 600 screen a
    // ring at (400, 300) gives min (0.375, 0.333) and max (0.625, 0.667).
    _programState->setUniformVec4(
        _minMaxLocation, engine::Vec4{(p.x - bw / 2) / _screen.width, (p.y - bw / 2) / _screen.height,
                                      (p.x + bh / 2) / _screen.width, (p.y + bh / 2) / _screen.height});
}

void SockWave::removeFromParent() {
    // Released first, because leaving the parent can drop the last reference to this node, after
    // which no member may be touched.
    engine::safeRelease(_target);
    Node::removeFromParent();
}
