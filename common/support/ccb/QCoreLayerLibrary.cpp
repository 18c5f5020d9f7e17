// The screen loader library: the default loaders and every screen class the
// game registered (ScreenLoaderRegistry.h).
#include "ccb/QCoreLayer.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "engine/base/Log.h"
#include "uifile/NodeLoaderLibrary.h"

zuvream::NodeLoaderLibrary* QCoreLayer::getQCoreLayerLibrary() {
    zuvream::NodeLoaderLibrary* library = zuvream::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    if (!library) {
        engine::log("QCoreLayer: the default loader library could not be made");
        library = zuvream::NodeLoaderLibrary::create();
        if (!library) return nullptr;
    }
    library->registerNodeLoaderMakers(ScreenLoaderRegistry::makers());
    return library;
}
