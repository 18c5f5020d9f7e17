// The scene manager's shader preview: a development aid that no flow of the
// game calls. It puts the uv-distortion programs on a tinted sprite of the home
// scene with their uniform values and pictures.
#include "MMainUsedScene.h"
#include "TQSceneMng.h"
#include "common/support/spine/QCoreSpine.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/RenderTypes.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace {

// One variant's program files, uniform values and pictures. The strings are literals, so the
// pointers stay valid for the whole run. The picture name serves twice: as the sprite's own image
// and as "u_texture". JPEG carries no alpha channel, hence the second file in pictureAlpha.
struct PreviewValues {
    const char* vertex;
    const char* fragment;
    engine::Vec4 strength, scroll1, scroll2, color;
    bool tilingScroll;  // "uv_tiling_scroll" is set
    const char* picture;
    const char* pictureAlpha;
};

// The tables are function statics, built on the first call, so the returned reference outlives the
// caller. The number is not checked: 2 and 3 pick their own tables, and another value, 4 or 7
// alike, gets the last one.
const PreviewValues& valuesOf(int variant) {
    static const PreviewValues two{"uv_distortion_scroll.vert",
                                   "uv_distortion_lightnings.frag",
                                   {-0.15f, 0.15f, 0.15f, -0.15f},
                                   {0.72f, 1.44f, 1.2f, 1.9f},
                                   {1.12f, 1.92f, -1.35f, 2.3f},
                                   {1.f, 1.f, 0.8156863f, 1.f},
                                   true,
                                   "T_lightning_d_rgb.jpg",
                                   "T_lightning_d_a.png"};
    // Differs from the table for 2 in one value: tilingScroll is false, so "uv_tiling_scroll" is
    // left alone.
    static const PreviewValues three{"uv_distortion_scroll.vert",
                                     "uv_distortion_lightnings.frag",
                                     {-0.15f, 0.15f, 0.15f, -0.15f},
                                     {0.72f, 1.44f, 1.2f, 1.9f},
                                     {1.12f, 1.92f, -1.35f, 2.3f},
                                     {1.f, 1.f, 0.8156863f, 1.f},
                                     false,
                                     "T_lightning_d_rgb.jpg",
                                     "T_lightning_d_a.png"};
    static const PreviewValues four{"uv_distortion.vert",
                                    "uv_distortion_nomask.frag",
                                    {0.065f, 0.065f, -0.07f, -0.07f},
                                    {3.23f, 3.23f, -1.2f, 1.4f},
                                    {2.5f, 2.5f, 1.46f, -1.52f},
                                    {1.f, 1.f, 1.f, 1.f},
                                    false,
                                    "T_lightnings_outer_d_rgb.jpg",
                                    "T_lightnings_outer_d_a.png"};
    return variant == 2 ? two : variant == 3 ? three : four;
}

// Returns null after logging when the image can't be loaded, and the caller then leaves that
// sampler unset. The texture comes from the shared cache, so the filter and wrap set here also
// apply wherever else the same picture is drawn.
engine::Texture2D* picture(const char* name, bool repeat) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name);
    if (!texture) {
        engine::log("shader preview: no picture %s", name);
        return nullptr;
    }
    // With REPEAT a coordinate of 1.25 samples at 0.25, which lets a map scroll without end; with
    // CLAMP_TO_EDGE it stays on the border pixel.
    const uint32_t wrap = repeat ? engine::gl::REPEAT : engine::gl::CLAMP_TO_EDGE;
    texture->setTexParameters({engine::gl::LINEAR, engine::gl::LINEAR, wrap, wrap});
    return texture;
}

}  // namespace

// Runs the home scene, adds a tinted sprite to it and then tries to put the variant's program on
// that sprite. The scene owns the returned sprite, so callers may ignore the result. A further
// call adds one more sprite.
engine::Node* TQSceneMng::addShaderPreview(int variant) {
    if (!_homeScene) {
        // The member is a plain pointer, so the manager takes its own reference to keep the scene
        // alive between calls.
        _homeScene = MMainUsedScene::create();
        _homeScene->retain();
    }
    runScene(_homeScene);
    const PreviewValues& v = valuesOf(variant);
    engine::Sprite* sprite = engine::Sprite::create(v.picture);
    // An empty sprite stands in for a picture that won't load, so the calls below still have an
    // object to work on.
    if (!sprite) sprite = engine::Sprite::create();
    sprite->setColor(engine::Color3B(105, 218, 255));
    sprite->setPosition(300.f, 500.f);
    _homeScene->addChild(sprite);

    engine::GLProgram* program = engine::GLProgram::createWithFilenames(v.vertex, v.fragment);
    // The sprite is already in the scene, so a program that doesn't build leaves it there with its
    // default drawing.
    if (!program) {
        engine::log("shader preview: program %s + %s not built", v.vertex, v.fragment);
        return sprite;
    }
    // updatesche looks the program up under this key; without the entry its "u_time" would not be
    // advanced.
    engine::GLProgramCache::getInstance()->addGLProgram(program, kPreviewProgramKey);
    engine::GLProgramState* state = engine::GLProgramState::getOrCreateWithGLProgram(program);
    state->setUniformVec4("dist_strength", v.strength);
    state->setUniformVec4("dist_tiling_scroll1", v.scroll1);
    state->setUniformVec4("dist_tiling_scroll2", v.scroll2);
    if (v.tilingScroll) state->setUniformVec4("uv_tiling_scroll", engine::Vec4(1.f, 1.f, 0.f, 3.f));
    state->setUniformVec4("u_color4", v.color);
    // The picture in u_texture and u_texture2; the distortion maps repeat.
    if (engine::Texture2D* t = picture(v.picture, false)) state->setUniformTexture("u_texture", t);
    if (engine::Texture2D* t = picture(v.pictureAlpha, false)) state->setUniformTexture("u_texture2", t);
    if (engine::Texture2D* t = picture("t_vfx_uvdistort_n_rgb.jpg", true))
        state->setUniformTexture("u_texture1", t);
    if (engine::Texture2D* t = picture("t_vfx_uvdistort_n_a.png", true))
        state->setUniformTexture("u_texture3", t);
    sprite->setGLProgramState(state);
    return sprite;
}

// Prepares the home scene preview first, then hands over to a separate test scene. The ball and
// the skeleton are each optional: one that can't be created is left out and the scene still runs.
void TQSceneMng::addShader2() {
    addShaderPreview(2);
    engine::Scene* test = engine::Scene::create();
    // The frames must be in the cache before the sprite below is looked up by its frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("spine_bubble.plist");
    if (engine::Sprite* ball = engine::Sprite::createWithSpriteFrameName("bi_ball_0.png")) {
        ball->setPosition(300.f, 200.f);
        test->addChild(ball);
    }
    if (QCoreSpine* onoff = QCoreSpine::createSpineBubble("spine_onoff", 1.f)) {
        onoff->setPosition(300.f, 400.f);
        onoff->play("open", true, 0);
        test->addChild(onoff);
    }
    runScene(test);
}

void TQSceneMng::addShader3() {
    addShaderPreview(3);
}

void TQSceneMng::addShader4() {
    addShaderPreview(4);
}

// The clock is a running sum: steps of 0.5 and 0.25 give a "u_time" of 0.75. It advances even when
// neither program is cached, so a program added later begins at the current sum, not at 0.
void TQSceneMng::updatesche(float dt) {
    _shaderClock += dt;
    auto* cache = engine::GLProgramCache::getInstance();
    for (const char* key : {kPreviewProgramKey, "gradient"})
        if (engine::GLProgram* program = cache->getGLProgram(key))
            engine::GLProgramState::getOrCreateWithGLProgram(program)->setUniformFloat("u_time",
                                                                                       _shaderClock);
}
