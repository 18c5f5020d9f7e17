// Tutorial table lessons: any property list read into lessons gives bounded
// step lists of known action types, or nothing; never a crash.
#include <cstdint>
#include <cstdlib>

#include "components/Guide/GuideLesson.h"
#include "engine/base/Log.h"
#include "engine/base/PlistIO.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    engine::Value value;
    if (!engine::PlistIO::parse(data, size, &value, "fuzz")) return 0;
    const GuideLessonTable table = GuideLessonTable::read(value.asValueMap());
    for (int key : {10001, 10002, 10003, 0, 1}) {
        const GuideLesson* lesson = table.find(key);
        if (!lesson) continue;
        if (lesson->steps.size() > static_cast<size_t>(GuideLessonTable::kMaxSteps)) std::abort();
        for (const GuideLessonStep& step : lesson->steps)
            if (step.actionType < GuideAction_None || step.actionType > GuideAction_ClickValidClose) std::abort();
    }
    return 0;
}
