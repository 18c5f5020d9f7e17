/*
 * Shows a sprite drawn with a shock wave shader that is fed a picture of the screen. startup()
 * makes the sprite and setShader() builds the program from two files, attaches its state to the
 * node and hands over the window size and the picture.
 */
#include "extesions/ScreenCapture.h"

#include <new>

#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Setting/SettingModule.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/TextureCache.h"

ScreenCapture* ScreenCapture::create() {
    auto* capture = new (std::nothrow) ScreenCapture();
    return capture ? engine::finishCreate(capture, capture->init()) : nullptr;
}

engine::Texture2D* ScreenCapture::screenPicture() {
    // With the render-texture setting on, the game scene's capture of the level.
    MNorGameScene* game = TQSceneMng::getInstance()->getGameScene();
    // The level's capture is used only with a game scene present and the setting on. If either is
    // absent, or the capture has no sprite or texture yet, the blank picture takes its place.
    engine::RenderTexture* capture =
        game && SettingModule::getInstance()->isRTEnabled() ? game->getRenderTexture() : nullptr;
    if (capture && capture->getSprite() && capture->getSprite()->getTexture())
        return capture->getSprite()->getTexture();
    return engine::TextureCache::getInstance()->addImage("blank.png");
}

void ScreenCapture::setShader(engine::Node* node) {
    if (!node) return;
    auto* files = engine::FileUtils::getInstance();
    const std::string vertex = files->getStringFromFile("sock_wave_spine.vert");
    const std::string fragment = files->getStringFromFile("sock_wave_spine.frag");
    engine::GLProgram* program = engine::GLProgram::createWithByteArrays(
        vertex, fragment, "precision highp float;\n precision highp int;\n", "");
    // Returning here leaves the node with the program state it had before.
    if (!program) {
        engine::log("shock wave: sock_wave_spine.vert / .frag make no program");
        return;
    }
    engine::GLProgramState* state = engine::GLProgramState::create(program);
    node->setGLProgramState(state);
    // Both uniforms are given once per call: a later change of window size, or a switch between
    // capture and blank picture, reaches this state only through another setShader call.
    state->setUniformVec2("worldSize", engine::Vec2(engine::Director::getInstance()->getWinSize().width,
                                                    engine::Director::getInstance()->getWinSize().height));
    state->setUniformTexture("tex_screen", screenPicture());
}

void ScreenCapture::startup() {
    engine::Sprite* sprite = engine::Sprite::create("big_ui_xinshou_1.png");
    if (!sprite) {
        engine::log("shock wave: big_ui_xinshou_1.png does not load");
        return;
    }
    // The sprite joins before the shader is tried, so when the program cannot be made it still
    // shows, drawn without the effect.
    addChild(sprite);
    setShader(sprite);
}

bool ScreenCapture::saveTexture() {
    engine::log("shock wave: no render texture to save as a1b2c1.jpg");
    return false;
}
