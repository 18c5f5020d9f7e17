#pragma once
// The bubble-switch lesson of the third level in its least form: a layer
// that holds every touch and ends at the player's first tap. Its end runs the
// finish callback it was given (the tutorial controller's finishCallBack).
#include <functional>

#include "engine/2d/Layer.h"

class GuideTapLesson : public engine::Layer {
public:
    bool init() override;
    void setFinishCallback(std::function<void(engine::Node*)> onFinish) { _onFinish = std::move(onFinish); }
    // The lesson's end: runs the finish callback once with this lesson.
    void finish();
    bool isFinished() const { return _finished; }

private:
    std::function<void(engine::Node*)> _onFinish;
    bool _finished = false;
};

// The bubble-switch lesson of the third level.
class MGuideSwitchOpt : public GuideTapLesson {
public:
    static MGuideSwitchOpt* create() {
        auto* lesson = new MGuideSwitchOpt();
        return engine::finishCreate(lesson, lesson->init());
    }
};
