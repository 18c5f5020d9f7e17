// The game's particle systems (the UI-file one and the one drawn with sprites)
// from property-list dictionaries, then a few frames with the hidden-system
// and opacity switches on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/base/EffectRandom.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/Log.h"
#include "engine/base/PlistIO.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/renderer/TextureCache.h"
#include "particles/CustomParticle_RandomTexture.h"
#include "particles/KWTCCParticleSystemQuad.h"

// Builds two kinds of particle system from one parsed dictionary and runs each for a few frames,
// the second after the first is finished with. Bytes that do not parse, or whose root is not a
// map, go straight to the clean-up at the end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    engine::EngineConfig::setParticleUpdateOptimize(true);
    engine::EngineConfig::setParticleOpacity(true);
    engine::Value root;
    if (engine::PlistIO::parse(data, size, &root, "fuzz game particles") &&
        root.getType() == engine::Value::Type::MAP) {
        std::srand(1);
        // Together with the srand above, this restarts the random state for each input, so a
        // failure does not depend on the inputs run before it.
        engine::EffectRandom::resetForTest();
        if (KWTCCParticleSystemQuad* system = KWTCCParticleSystemQuad::create(root.asValueMap())) {
            for (int i = 0; i < 4; ++i) {
                system->update(0.25f);
                system->setOpacity(uint8_t(60 * i));
                // Set after the update, so it counts for the next one: i = 1 hides the system for
                // the update at i = 2, and i = 3 for the one after the doubling.
                system->setVisible(i % 2 == 0);
            }
            system->setTotalParticles(system->getTotalParticles() * 2);
            system->update(0.1f);
        }
        if (CustomParticle_RandomTexture* sprites = CustomParticle_RandomTexture::create(root.asValueMap())) {
            sprites->setRandomNum(3);
            for (int i = 0; i < 3; ++i) sprites->update(0.25f);
        }
    }
    engine::AutoreleasePool::getInstance()->clear();
    engine::TextureCache::resetForTest();
    return 0;
}
