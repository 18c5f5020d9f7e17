#include "MainLayer.h"

#include "MMainUsedScene.h"
#include "TQSceneMng.h"
#include "uifile/NodeLoaderLibrary.h"

MainLayer* MainLayer::loadFromCCBI() {
    zuvream::NodeLoaderLibrary* library = getQCoreLayerLibrary();
    if (!library) return nullptr;
    library->registerNodeLoader("MainLayer", MainLayerLoader::create());
    QCoreLayer* screen = readScreen(library, std::string(kFileName) + ".zuvream", nullptr, kFileName);
    auto* layer = dynamic_cast<MainLayer*>(screen);
    if (screen && !layer) engine::log("title layer: %s is not a title layer", kFileName);
    return layer;
}

void MainLayer::playEnterAnim() {
    playAnim(kEnterSequence);
}

void MainLayer::completedAnimationSequenceNamed(const std::string& name) {
    retain();  // the home scene lets this layer go
    QCoreLayer::completedAnimationSequenceNamed(name);
    if (name == kEnterSequence) {
        if (MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene()) {
            home->showStory();
            home->removeMainLayer();
        }
    }
    release();
}
