// Sprite-sheet and animation property lists into the frame caches.
#include <cstddef>
#include <cstdint>

#include "engine/2d/AnimationCache.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/base/PlistIO.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/renderer/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    engine::Value root;
    // The type is asked only after a successful parse, and both caches take a map, so a list whose
    // root is, say, an array goes straight to the resets.
    if (engine::PlistIO::parse(data, size, &root, "fuzz sheet") &&
        root.getType() == engine::Value::Type::MAP) {
        // new leaves one reference with this function; the release after both cache calls gives up
        // just that one.
        auto* texture = new engine::Texture2D();
        texture->initWithSize(64, 64, engine::Texture2D::PixelFormat::RGBA8888);
        // Frames are added before the animations, which refer to frames by name; one dictionary
        // feeds both.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithDictionary(root.asValueMap(), texture,
                                                                               "fuzz");
        engine::AnimationCache::getInstance()->addAnimationsWithDictionary(root.asValueMap(), "fuzz");
        texture->release();
    }
    // The caches are singletons that outlive the call. Resetting them outside the if, for refused
    // input too, keeps one input's frames from being found by the next.
    engine::AnimationCache::resetForTest();
    engine::SpriteFrameCache::resetForTest();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
