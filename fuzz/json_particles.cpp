// JSON particle documents: build the drawn system, give it frames, then run
// emitting frames; the same bytes as an aim-line ribbon document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "particles/KWTParticleManger.h"
#include "particles/KWTParticleSystemQuad.h"

// Offers the same text to two creators in turn, and a null from either skips only its own block.
// No result is compared, so a failure shows only inside the called code.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    std::srand(1);
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (KWTParticleSystemQuad* system = KWTParticleSystemQuad::createWithJsonString(text)) {
        for (int i = 0; i < 3; ++i)
            system->initTexCoordsWithRect(engine::Rect(0, float(i), 4, 4), i == 1, engine::Vec2(1, 1),
                                          engine::Size(6, 6));
        // Three steps of 0.25 and three of 2 add up to 6.75, so both short and long frames are
        // covered.
        for (int i = 0; i < 6; ++i) system->update(i < 3 ? 0.25f : 2.f);
    }
    if (KWTParticleManger* ribbon = KWTParticleManger::createWithJsonString(text)) {
        ribbon->addParticles(ribbon->getCapacity());
        for (int i = 0; i < 4; ++i) {
            ribbon->setPosition(engine::Vec2(float(i) * 7.f, 0.f));
            ribbon->update(i < 2 ? 0.25f : 3.f);
        }
    }
    // Nothing here releases system or ribbon, so the pool is cleared only after their last use and
    // before the next input.
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
