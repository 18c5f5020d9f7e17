/*
 * Plays one lesson as a small state machine whose state is the guide key and a step number. The
 * lesson record is not kept here; it is looked up in the controller by key each time it is needed.
 * Two inputs drive a step, the end of its timeline and a touch, and both choose what to do from
 * the current step's action type. Moving on and closing from those inputs go through the
 * controller, and closing at a lesson's regular end also stores the finished flag. The touch areas
 * are collected while the UI file loads, before a lesson starts.
 */
#include "components/Guide/GuideLevelLayer.h"

#include "CoreFunc.h"
#include "components/Guide/GuideLevelController.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"

namespace {
GuideLevelController* controller() {
    return GuideLevelController::getInstence();
}
}  // namespace

// The cast yields null both for a file that could not be read and for one whose root is another
// class, so one log line covers both cases.
GuideLevelLayer* GuideLevelLayer::Layer() {
    // Its own loader, in the fresh library of this read only.
    QCoreLayer* screen = readScreenWith(kFileName, {{kFileName, GuideLevelLayerLoader::create()}});
    auto* layer = dynamic_cast<GuideLevelLayer*>(screen);
    if (!layer) engine::log("step layer: %s is missing or not a step layer", kFileName);
    return layer;
}

// Returns false for a target other than this layer, a null node or an unknown name; the three
// known names are also passed on to the base class, so getCcbVarByName can find them.
bool GuideLevelLayer::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) {
    if (target != this || !node) return false;
    if (name == "touch_1" || name == "touch_2")
        _touchAreas[name] = node;
    else if (name == "controlNode")
        _controlNode = node;
    else
        return false;
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}

void GuideLevelLayer::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    for (const char* name : {"touch_1", "touch_2", "controlNode"})
        if (!getCcbVarByName<engine::Node>(name)) engine::log("ccb无这个变量%s", name);
    if (engine::Node* control = _controlNode.get()) CoreFunc::smartScaleHeightNoContentSize(control);
    auto* touches = engine::EventListenerTouchOneByOne::create();
    // onTouchBegan returns true on every path, so with swallowing on, nodes beneath the lesson get
    // no touch, whether or not the step reacts to it.
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
}

const GuideLesson* GuideLevelLayer::lesson() const {
    return controller()->findLesson(_guideKey);
}

const GuideLessonStep* GuideLevelLayer::currentStep() const {
    const GuideLesson* record = lesson();
    // Step numbers count from 1 and the vector from 0: in a lesson of 3 steps, step 1 reads index
    // 0 and step 3 index 2, while 0 and 4 give null.
    if (!record || _stepNumber < 1 || _stepNumber > static_cast<int>(record->steps.size())) return nullptr;
    return &record->steps[static_cast<size_t>(_stepNumber - 1)];
}

GuideActionType GuideLevelLayer::getActionType() const {
    const GuideLessonStep* step = currentStep();
    return step ? step->actionType : GuideAction_None;
}

bool GuideLevelLayer::isEveryTime() const {
    const GuideLesson* record = lesson();
    return record && record->everyTime;
}

void GuideLevelLayer::startGuideLayer(int key) {
    // Zero, so that the increment in nextStep lands on step 1.
    _stepNumber = 0;
    _guideKey = key;
    nextStep();
}

void GuideLevelLayer::nextStep() {
    const GuideLesson* record = lesson();
    if (!record) return;
    // Counted up before the lookup, so running past the last step shows up as a null step and
    // takes the closing branch below.
    ++_stepNumber;
    const GuideLessonStep* step = currentStep();
    if (!step || !getCCBSequenceByName(step->anim)) {
        engine::log("step layer: lesson %d, step %d has no timeline in %s; the lesson closes", _guideKey,
                    _stepNumber, kFileName);
        controller()->closeGuideLevelLayer();
        return;
    }
    playAnim(step->anim);
    _lockNodeName = step->lockNode;
}

void GuideLevelLayer::closeAndStore() {
    // Closing may drop the controller's hold; the flag is stored after it.
    const int key = _guideKey;
    const bool everyTime = isEveryTime();
    controller()->closeGuideLevelLayer();
    // A lesson that plays every time stores false and so still counts as unfinished; any other
    // stores true.
    controller()->setIsGuideLevelFinished(key, !everyTime);
}

// The timeline's name is ignored, as the current step's type decides. Steps that wait for a click
// do nothing here and stay on their last frame until touched.
void GuideLevelLayer::completedAnimationSequenceNamed(const std::string&) {
    switch (getActionType()) {
        case GuideAction_AnimNext:
            controller()->nextStep();
            break;
        case GuideAction_AnimClose:
            closeAndStore();
            break;
        default:
            break;
    }
}

bool GuideLevelLayer::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    retain();  // a close below removes the layer from its parent
    bool valid = true;
    // Without a lock node name, or with one that has no loaded area, area stays null and valid
    // stays true, so a touch anywhere counts as a hit.
    auto it = _lockNodeName.empty() ? _touchAreas.end() : _touchAreas.find(_lockNodeName);
    engine::Node* area = it == _touchAreas.end() ? nullptr : it->second.get();
    if (area) {
        engine::Node* parent = area->getParent();
        // The bounding box is expressed in the parent's space, so the touch is converted to that
        // space before the test.
        const engine::Vec2 point = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
        valid = area->getBoundingBox().containsPoint(point);
        if (valid) {
            // Reached only by a touch inside an existing area; other touches go on to the switch
            // even while a listener is set. This early return needs its own release to balance the
            // retain above.
            if (GuideLevelListener* listener = controller()->getGuideLevelListener()) {
                listener->onGuideTouch(touch, event, _guideKey, _stepNumber);
                controller()->setIsGuideLevelFinished(_guideKey, !isEveryTime());
                release();
                return true;
            }
        }
    }
    // The two plain click types ignore valid, the two valid types require it, and the timeline
    // types fall to default, where the touch is swallowed without effect.
    switch (getActionType()) {
        case GuideAction_ClickNext:
            controller()->nextStep();
            break;
        case GuideAction_ClickClose:
            closeAndStore();
            break;
        case GuideAction_ClickValidNext:
            if (valid) controller()->nextStep();
            break;
        case GuideAction_ClickValidClose:
            if (valid) closeAndStore();
            break;
        default:
            break;
    }
    release();
    return true;
}
