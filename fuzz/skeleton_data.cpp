// Reads arbitrary bytes as a skeleton file (and as an atlas); a skeleton that
// loads is then posed and played through every animation.
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/spine/AnimationState.h"
#include "engine/spine/Atlas.h"
#include "engine/spine/Skeleton.h"
#include "engine/spine/SkeletonData.h"

using namespace engine::spine;

// The echo is turned off before anything is parsed, then the text goes through atlas, skeleton
// data, skeleton and animation state in that order, since each is built from the one before.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initialiser runs on the first call only; the comma operator turns the void-like
    // call into a value to store.
    static bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto atlas = Atlas::createFromText(text, "", "fuzz.atlas", false);
    auto skeletonData = SkeletonData::createFromText(text, atlas.get(), 1.5f, "fuzz.skel");
    if (!skeletonData) return 0;

    Skeleton skeleton(skeletonData);
    AnimationState state(skeletonData);
    state.setDefaultMix(0.1f);
    int track = 0;
    for (const Animation& animation : skeletonData->animations()) {
        // Caps the work at eight animations. They share tracks 0 to 2, so index 3 goes back to
        // track 0, replacing what index 0 set there, unlooped and followed by a queued copy with
        // delay 0.3.
        if (track >= 8) break;
        state.setAnimation(track % 3, animation.name, track % 2 == 0);
        state.addAnimation(track % 3, animation.name, false, track * 0.1f);
        ++track;
    }
    for (const Skin& skin : skeletonData->skins()) skeleton.setSkin(skin.name);
    for (int step = 0; step < 20; ++step) {
        // One long step among short ones: 19 × 0.07 + 5 gives 6.33 seconds in all, so short
        // animations pass their end and queued ones get their turn.
        state.update(step == 10 ? 5.f : 0.07f);
        state.apply(skeleton);
        skeleton.updateWorldTransform();
    }
    // The 0.1 update is half of the 0.2 mix, so the last apply happens midway through the fade to
    // empty.
    state.setEmptyAnimations(0.2f);
    state.update(0.1f);
    state.apply(skeleton);
    state.clearTracks();
    return 0;
}
