#pragma once
// The step layer: plays one lesson of the tutorial table step by step on its UI
// file "GuideLevelLayer02" (a timeline per step, touch areas "touch_1" and
// "touch_2"), swallowing every touch while it is shown. The tutorial controller
// opens it (GuideLevelController::startGuideLayer) and closes it.
#include <map>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Guide/GuideLesson.h"
#include "engine/base/WeakRef.h"

class GuideLevelLayer : public QCoreLayer {
public:
    static constexpr const char* kFileName = "GuideLevelLayer02";

    // Reads the UI file; not yet added to any parent. None when the file is missing.
    static GuideLevelLayer* Layer();

    // Plays the lesson of key from its first step.
    void startGuideLayer(int key);
    // The next step: its timeline plays; a timeline the file lacks (or a step past
    // the lesson's last) closes the lesson without storing its flag.
    void nextStep();
    // The current step's action type; GuideAction_None before the first step.
    GuideActionType getActionType() const;
    bool isEveryTime() const;
    int getGuideKey() const { return _guideKey; }
    int getStepNumber() const { return _stepNumber; }
    const std::string& getLockNodeName() const { return _lockNodeName; }

    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const std::string& name) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override {}

private:
    const GuideLesson* lesson() const;
    const GuideLessonStep* currentStep() const;
    // Closes the lesson through the controller and stores its finished flag.
    void closeAndStore();

    std::string _lockNodeName;
    int _guideKey = 0;
    int _stepNumber = 0;
    std::map<std::string, engine::WeakRef<engine::Node>> _touchAreas;
    engine::WeakRef<engine::Node> _controlNode;
};

QCORE_SCREEN_LOADER(GuideLevelLayerLoader, GuideLevelLayer);
