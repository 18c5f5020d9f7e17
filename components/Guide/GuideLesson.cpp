/*
 * Turns the nested dictionaries of the tutorial table into typed lessons that can be looked up by
 * guide key. read walks the records, skips names that are not numbers and collects each lesson's
 * steps until the numbering breaks or a step is malformed. A bad step costs only itself and those
 * after it; the steps before it are kept.
 */
#include "components/Guide/GuideLesson.h"

#include <charconv>
#include <cstdio>

#include "engine/base/Log.h"

namespace {

bool readGuideKey(const std::string& text, int* key) {
    // Nine digits at most, so the largest key, 999999999, fits a 32-bit int and the conversion
    // cannot overflow.
    if (text.empty() || text.size() > 9) return false;
    // from_chars would accept a leading minus, so "-5" is refused here; leading zeros pass, and
    // "012" reads as 12.
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const auto end = text.data() + text.size();
    return std::from_chars(text.data(), end, *key).ptr == end;
}

// A string value's text; empty for null and every other kind.
std::string textOf(const engine::Value& value) {
    return value.getType() == engine::Value::Type::STRING ? value.asString() : std::string();
}

}  // namespace

// The match is exact, case included: "ClickNext" gives GuideAction_None.
GuideActionType guideActionTypeOf(const std::string& text) {
    static const std::pair<const char*, GuideActionType> kTypes[] = {
        {"animNext", GuideAction_AnimNext},           {"clickNext", GuideAction_ClickNext},
        {"animClose", GuideAction_AnimClose},         {"clickClose", GuideAction_ClickClose},
        {"clickValidNext", GuideAction_ClickValidNext}, {"clickValidClose", GuideAction_ClickValidClose},
    };
    for (const auto& entry : kTypes)
        if (text == entry.first) return entry.second;
    return GuideAction_None;
}

GuideLessonTable GuideLessonTable::read(const engine::ValueMap& table) {
    GuideLessonTable result;
    for (const auto& [name, record] : table) {
        int key = 0;
        if (!readGuideKey(name, &key)) continue;  // not a guide key
        if (record.getType() != engine::Value::Type::MAP) {
            engine::log("tutorial table: lesson %s is not a dictionary; left out", name.c_str());
            continue;
        }
        const engine::ValueMap& fields = record.asValueMap();
        GuideLesson lesson;
        // Presence alone counts, so an entry whose value is false also makes the lesson an
        // every-time one.
        lesson.everyTime = fields.count("isEveryTime") != 0;
        for (int number = 1; number <= kMaxSteps; ++number) {
            char stepKey[16];
            std::snprintf(stepKey, sizeof stepKey, "step%d", number);
            const engine::Value& step = engine::valueForKey(fields, stepKey);
            // A gap ends the list silently: with step1, step2 and step4 present, two steps are
            // read.
            if (step.isNull()) break;
            const engine::Value& anim =
                step.getType() == engine::Value::Type::MAP ? engine::valueForKey(step.asValueMap(), "anim")
                                                           : engine::Value::Null;
            if (anim.getType() != engine::Value::Type::STRING) {
                engine::log("tutorial table: lesson %s, %s has no anim text; the lesson ends before it",
                            name.c_str(), stepKey);
                break;
            }
            const engine::ValueMap& stepFields = step.asValueMap();
            // Both texts are optional: without "lockNode" the step has no touch area, and without
            // "actionType" it does not end by itself.
            lesson.steps.push_back({anim.asString(), textOf(engine::valueForKey(stepFields, "lockNode")),
                                    guideActionTypeOf(textOf(engine::valueForKey(stepFields, "actionType")))});
        }
        // Stored even with no steps. Names such as "7" and "07" share key 7, and the one read
        // later replaces the other.
        result._lessons[key] = std::move(lesson);
    }
    return result;
}

// The pointer leads into the table's own map, so it must not be kept past the table's life or its
// reassignment.
const GuideLesson* GuideLessonTable::find(int key) const {
    auto it = _lessons.find(key);
    return it == _lessons.end() ? nullptr : &it->second;
}
