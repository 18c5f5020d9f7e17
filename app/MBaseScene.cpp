/*
 * Holds the retained preloader and loading layer of a scene, and flattens the resource-list
 * document into the names the preloader works through.
 */
#include "MBaseScene.h"

#include "LaunchProcess.h"
#include "LoadingLayer.h"
#include "TQSceneMng.h"
#include "engine/renderer/TextureCache.h"

// Gives up the scene's own references, in case it goes before loading has finished.
MBaseScene::~MBaseScene() {
    engine::safeRelease(_preloader);
    engine::safeRelease(_loadingLayer);
}

bool MBaseScene::init() {
    return engine::Scene::init();
}

void MBaseScene::removeAllTexture() {
    auto* cache = engine::TextureCache::getInstance();
    for (const auto& [name, kind] : _resources) cache->removeTextureForKey(name);
    _resources.clear();
}

std::vector<json11::Json> MBaseScene::collectResourceList(const std::string& member) {
    return joinResourceList(TQSceneMng::getInstance()->getResJson(), member);
}

// An absent member gives an empty list. Elements are JSON objects kept sorted by key, so "first
// member" means the smallest key, not the first written: {"b": ["x.png"], "a": ["y.mp3"]} yields
// only y.mp3.
std::vector<json11::Json> MBaseScene::joinResourceList(const json11::Json& document,
                                                       const std::string& member) {
    std::vector<json11::Json> files;
    const json11::Json& list = document[member];
    for (const json11::Json& element : list.array_items()) {
        const auto& items = element.object_items();
        if (items.empty()) continue;
        for (const json11::Json& name : items.begin()->second.array_items())
            if (name.is_string()) files.push_back(name);
    }
    return files;
}

void MBaseScene::startPreloader(std::vector<json11::Json> files) {
    engine::safeRelease(_preloader);
    _preloader = LaunchProcess::create(this, nullptr);
    _preloader->retain();
    // The preloader may complete at once (an empty list): hold it through the call.
    LaunchProcess* running = _preloader;
    // Completion can call releasePreloader from inside the next line, dropping the scene's
    // reference while the preloader is still running.
    running->retain();
    running->startProcesswithJson(files);
    running->release();
}

void MBaseScene::releasePreloader() {
    engine::safeRelease(_preloader);
}
