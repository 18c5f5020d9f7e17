// Spline action files: every builder, then a run of the flight on a node.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzScratch.h"
#include "engine/2d/Node.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "extesions/JQCardinalSplineActionUtils.h"

// The builders take a path and not bytes, so the input goes through one scratch file that each
// call truncates and rewrites.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    static const std::string path = fuzz_scratch::folder("spline") + "input.json";
    {
        // The enclosing braces close the stream, which flushes it; without them the builders could
        // open a file whose bytes are still buffered.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    engine::Node* node = engine::Node::create();
    float rise = 0.f;
    // All four read the same file, and each may answer null by itself, so the loop below skips
    // single entries and does not stop at the first null.
    engine::ActionInterval* built[] = {
        JQCardinalSplineActionUtils::create(path),
        JQCardinalSplineActionUtils::createWithDelay(path),
        JQCardinalSplineActionUtils::create(path, engine::Vec2(10, 10), engine::Vec2(10, 210)),
        JQCardinalSplineActionUtils::createWithStart(path, engine::Vec2(300, 400), rise),
    };
    for (engine::ActionInterval* action : built) {
        if (!action) continue;
        action->startWithTarget(node);
        // Dividing by 4 gives 0, 0.25, 0.5, 0.75 and 1, so both the exact start and the exact end
        // of the flight are run.
        for (int i = 0; i <= 4; ++i) action->update(float(i) / 4.f);
    }
    // Comes after the last use of node and the actions, which are held here by plain pointers
    // only.
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
