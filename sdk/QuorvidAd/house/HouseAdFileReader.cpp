/*
 * Sets up a builder reader that knows the default node classes plus the caller's root class, which
 * make creates whenever a file names it.
 */
#include "QuorvidAd/house/HouseAdFileReader.h"

#include "engine/base/Log.h"
#include "engine/builder/BuilderNodeLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"

HouseAdFileReader::HouseAdFileReader(const char* className, const std::function<engine::Node*()>& make,
                                     bool withControlButton) {
    using namespace engine::builder;
    BuilderNodeLoaderLibrary* library = BuilderNodeLoaderLibrary::newDefaultLibrary();
    library->registerNodeLoader(className, BuilderNodeLoader::create(make));
    if (withControlButton)
        library->registerNodeLoader(
            "ControlButton", BuilderNodeLoader::create([] { return engine::ControlButton::create(); }));
    // The reader is not retained here, so the pointer holds only until the autorelease pool
    // drains; the object must not outlive the call that made it.
    _reader = BuilderReader::create(library);
}

bool HouseAdFileReader::hasFile(const char* file) const {
    return engine::FileUtils::getInstance()->isFileExist(file);
}

void HouseAdFileReader::reportMissingNodes(
    std::initializer_list<std::pair<const char*, const engine::Node*>> named) {
    for (const auto& [name, node] : named)
        if (!node) engine::log("ccb无这个变量%s", name);
}
