// Builder-format files from arbitrary bytes: the engine's reader either
// refuses them (logged, with an error) or gives a root that holds its
// manager; a root's timelines then run for a few frames. Never a read outside
// the bytes. Corpus: the sample files compiled from data/ccbi/*.json.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/builder/BuilderReader.h"
#include "ParticleSteps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    {
        using namespace engine::builder;
        BuilderReader* reader = BuilderReader::create(BuilderNodeLoaderLibrary::newDefaultLibrary());
        const std::vector<uint8_t> bytes(data, data + size);
        engine::Node* root = reader->readNodeGraphFromData(bytes, nullptr, "fuzz");
        if (root) {
            BuilderAnimationManager* manager = reader->getAnimationManager();
            if (root->getUserObject() != manager) __builtin_trap();
            stepParticleSystems(root);
            for (const auto& sequence : manager->getSequences()) {
                manager->runAnimationsForSequenceIdTweenDuration(sequence.sequenceId, 0.f);
                manager->updateSpeed(2.f);
            }
        } else if (reader->getError().empty()) {
            __builtin_trap();
        }
    }
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
