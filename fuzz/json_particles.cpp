// JSON particle documents: build the drawn system, give it frames, then run
// emitting frames.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "particles/KWTParticleSystemQuad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    std::srand(1);
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (KWTParticleSystemQuad* system = KWTParticleSystemQuad::createWithJsonString(text)) {
        for (int i = 0; i < 3; ++i)
            system->initTexCoordsWithRect(engine::Rect(0, float(i), 4, 4), i == 1, engine::Vec2(1, 1),
                                          engine::Size(6, 6));
        for (int i = 0; i < 6; ++i) system->update(i < 3 ? 0.25f : 2.f);
    }
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
