/*
 * Picks and plays the easy or the hard look of a level's backdrop, once the backdrop has been read
 * from its UI file.
 */
#include "components/GameUI/GameBackdropLayer.h"

#include "ccb/QCoreLayerLoader.h"
#include "core/gamedata/MMapData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "uifile/NodeLoaderLibrary.h"

GameBackdropLayer* GameBackdropLayer::Layer(const std::string& fileName) {
    zuvream::NodeLoaderLibrary* library = zuvream::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    if (!library) return nullptr;
    library->registerNodeLoader("GameBackdropLayer", GameBackdropLayerLoader::create());
    library->registerNodeLoader("QCoreLayer", QCoreLayerLoader::create());
    auto* backdrop = dynamic_cast<GameBackdropLayer*>(readScreen(library, fileName, nullptr, fileName));
    // Runs only after a successful read, since the look is a timeline of the file just read.
    if (backdrop) backdrop->setContent();
    return backdrop;
}

void GameBackdropLayer::setContent() {
    const int level = GameModelController::getInstance()->getGameLevel();
    // The look is kept as the timeline's name, so getLook answers exactly what was last played.
    _look = MMapData::getInstance()->getLevelOfDiffculty(level) == 1 ? "hard" : "easy";
    playAnim(_look);
}
