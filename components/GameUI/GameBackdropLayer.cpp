#include "components/GameUI/GameBackdropLayer.h"


GameBackdropLayer* GameBackdropLayer::Layer(const std::string& file) {
    return dynamic_cast<GameBackdropLayer*>(
        readScreenWith(file, {{"GameBackdropLayer", GameBackdropLayerLoader::create()}}));
}
