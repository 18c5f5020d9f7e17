// Particle-system dictionaries (property lists), then a few emitting frames.
#include <cstddef>
#include <cstdint>

#include "engine/2d/ParticleSystemQuad.h"
#include "engine/base/Log.h"
#include "engine/base/PlistIO.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/renderer/TextureCache.h"

// Only bytes that parse to a map reach the particle system, while the pool and the texture cache
// are cleared on every path, so that one input leaves nothing there for the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    engine::Value root;
    if (engine::PlistIO::parse(data, size, &root, "fuzz particles") &&
        root.getType() == engine::Value::Type::MAP) {
        // A fixed seed makes std::rand repeat its draws when the same input is replayed.
        std::srand(1);
        if (engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::create(root.asValueMap())) {
            for (int i = 0; i < 4; ++i) system->update(0.25f);
        }
    }
    engine::AutoreleasePool::getInstance()->clear();
    engine::TextureCache::resetForTest();
    return 0;
}
