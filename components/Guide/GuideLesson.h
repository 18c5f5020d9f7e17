#pragma once
// The lessons of the step layer as read from the tutorial table ("GuideLevel.plist"):
// for each guide key, whether it is shown every time and its numbered steps, each
// a timeline, an optional touch area and how the step ends.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Value.h"

// How a step ends (the "actionType" text of its record).
enum GuideActionType : int {
    GuideAction_None = 0,             // never: the step waits until the lesson is closed
    GuideAction_AnimNext = 1,         // "animNext": at its timeline's end, next step
    GuideAction_ClickNext = 2,        // "clickNext": on any touch, next step
    GuideAction_AnimClose = 3,        // "animClose": at its timeline's end, the lesson ends
    GuideAction_ClickClose = 4,       // "clickClose": on any touch, the lesson ends
    GuideAction_ClickValidNext = 5,   // "clickValidNext": on a touch in its area, next step
    GuideAction_ClickValidClose = 6,  // "clickValidClose": on a touch in its area, the lesson ends
};

// GuideAction_None for any other text.
GuideActionType guideActionTypeOf(const std::string& text);

struct GuideLessonStep {
    std::string anim;
    // Member name of the touch area; empty for none.
    std::string lockNode;
    GuideActionType actionType = GuideAction_None;
};

struct GuideLesson {
    // The record has an "isEveryTime" entry: ending it stores the finished flag as false.
    bool everyTime = false;
    // "step1", "step2", ... in order.
    std::vector<GuideLessonStep> steps;
};

class GuideLessonTable {
public:
    // Steps past this count are not read.
    static constexpr int kMaxSteps = 64;

    // Reads every record whose key is a guide key (decimal digits). A record that
    // is not a dictionary is refused; the steps run from "step1" to the first
    // number missing, and a step that is not a dictionary with an "anim" text ends
    // the list there. Each refusal is logged with its key.
    static GuideLessonTable read(const engine::ValueMap& table);

    // None when the key has no lesson.
    const GuideLesson* find(int key) const;
    size_t size() const { return _lessons.size(); }

private:
    std::map<int, GuideLesson> _lessons;
};
