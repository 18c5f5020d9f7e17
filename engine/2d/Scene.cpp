/*
 * Builds a scene as a node sized to the window or to a given size, and makes its camera the first
 * time one is asked for.
 */
#include "engine/2d/Scene.h"

#include "engine/2d/Camera.h"
#include "engine/base/Director.h"

namespace engine {

Scene::Scene() {
    _ignoreAnchorPointForPosition = true;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

Scene::~Scene() {
    if (_defaultCamera) _defaultCamera->release();
}

// A failed creation leaves the pointer null, so the next call tries again; a camera once made is
// retained until the destructor releases it.
Camera* Scene::getDefaultCamera() {
    if (!_defaultCamera) {
        _defaultCamera = Camera::create();
        if (_defaultCamera) _defaultCamera->retain();
    }
    return _defaultCamera;
}

Scene* Scene::create() {
    auto* scene = new Scene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

Scene* Scene::createWithSize(const Size& size) {
    auto* scene = new Scene();
    if (scene->initWithSize(size)) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool Scene::init() {
    return initWithSize(Director::getInstance()->getWinSize());
}

bool Scene::initWithSize(const Size& size) {
    setContentSize(size);
    return true;
}

}  // namespace engine
