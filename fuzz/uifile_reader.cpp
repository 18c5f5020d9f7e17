// UI files from arbitrary bytes: the reader either refuses them (logged, no
// node, its manager pointing at nothing of the dropped tree) or gives a root
// that holds its animation manager; never a read outside the bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "uifile/NodeLoaderLibrary.h"
#include "uifile/ZUVAnimationManager.h"
#include "uifile/ZUVReader.h"
#include "ParticleSteps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    {
        zuvream::NodeLoaderLibrary* library = zuvream::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        auto* reader = new zuvream::ZUVReader(library);
        const std::vector<uint8_t> bytes(data, data + size);
        engine::Node* root = reader->readNodeGraphFromData(bytes, nullptr, engine::Size(640, 1136));
        if (root) {
            if (zuvream::ZUVAnimationManager::fromNode(root) != reader->getAnimationManager())
                __builtin_trap();
            stepParticleSystems(root);
        } else if (reader->getAnimationManager()->getRootNode() != nullptr) {
            __builtin_trap();
        }
        reader->release();
    }
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
