#pragma once
// The tutorial controller: the scripted lessons of the first three levels, each
// a lesson on the game scene whose finish resumes the level's opening sequence.
#include <functional>
#include <string>
#include <vector>

#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"
#include "components/Guide/GuideLesson.h"
#include "components/Guide/GuideLevelLayer.h"
#include "engine/base/Value.h"
#include "engine/base/WeakRef.h"

namespace engine {
class Event;
class Node;
class Touch;
}

// Told of a touch inside a step's touch area while it is set; the step layer
// then stores the lesson's flag and stays on its step.
class GuideLevelListener {
public:
    virtual ~GuideLevelListener() = default;
    virtual void onGuideTouch(engine::Touch* touch, engine::Event* event, int guideKey, int step) = 0;
};

class GuideLevelController {
public:
    static GuideLevelController* getInstence() {
        if (!SingletonSlot<GuideLevelController>::exists()) REGISTER_SINGLETON_RESET(GuideLevelController);
        return SingletonSlot<GuideLevelController>::get();
    }
    static void resetForTest() { SingletonSlot<GuideLevelController>::reset(); }
    static constexpr const char* kTableFile = "GuideLevel.plist";

    // Reads the tutorial table; a missing file leaves it empty.
    GuideLevelController();

    // Guide keys (a level index + 10001): true for a key without a lesson in
    // the table, else the stored finished flag.
    bool isGuideLevelFinished(int key) const;
    void setIsGuideLevelFinished(int key, bool finished);
    // Always false: the finished flag alone decides. The step layer reads a
    // record's "isEveryTime" entry itself when it stores the flag.
    bool isEveryTime(int) const { return false; }
    bool hasGuideEntry(int key) const { return _guideTable.count(std::to_string(key)) > 0; }

    // False when it started the scripted lesson (level indexes 0 and 1); true
    // (nothing started) for any other index.
    bool startCustomGuideLevel(int level);
    // The lessons of level indexes 0, 1 and 2; each resumes the sequence when it ends.
    void addStep1Guide();
    void addStep2Guide();
    void addStep3Guide();
    void cacheGuideLevelLayer() { ++_cached; }

    // ---- lessons that no flow starts ---------------------------------------------------
    // The text panel "Level04" on the game scene; it ends by itself after "in" and "x".
    void addStep4Guide();
    // On level index 300 (once per level start): locks the screen (tag 3002) and
    // after delay seconds shows the bubble-swap demonstration; else, with the
    // absorb buff on, the absorb step (tag 3003).
    void check301Guide(float delay);
    // The swap demonstration "Level301": the shooter and the board's mirror
    // bubbles lifted into it; its third timeline callback plays "out", which
    // puts them back, ends the lesson and unlocks tag 3002.
    void addStep301Guide();
    // Locks the screen (tag 3003); after delay seconds the shooter absorbs and the
    // lock is released.
    void absorbStep(float delay);
    // True once per installation, while the home page's star (crown) box is full.
    bool isStarboxGuide();
    bool isCrownboxGuide();
    // The one-time guide on the full box: the box lifted into "guide_starbox";
    // a touch on it opens the box, then done runs.
    void starboxGuide(const std::function<void()>& done);
    void crownboxGuide(const std::function<void()>& done);
    static constexpr int kSwapDemoLockTag = 3002;
    static constexpr int kAbsorbLockTag = 3003;
    static constexpr const char* kStarBoxGuideKey = "UserData_StarBoxGuide";
    static constexpr const char* kCrownBoxGuideKey = "UserData_CrownBoxGuide";
    void addStep411Guide() {}
    // The end of a lesson: removes node (when given), then the opening sequence goes on.
    void finishCallBack(engine::Node* node = nullptr);

    // ---- the step layer --------------------------------------------------------------
    // The lesson of a guide key as the step layer plays it; none without one.
    const GuideLesson* findLesson(int key) const { return _lessons.find(key); }
    // A new step layer as the current one, added to the level's wrapper layer
    // (z 150) while a level runs, else to the home scene (z 2000).
    void openGuideLevelLayer();
    void closeGuideLevelLayer();
    void startGuideLayer(int key);
    void nextStep();
    GuideLevelLayer* getGuideLevelLayer() const { return _guideLevelLayer.get(); }
    // Not owned: the caller keeps it alive while it is set.
    void setGuideLevelListener(GuideLevelListener* listener) { _listener = listener; }
    GuideLevelListener* getGuideLevelListener() const { return _listener; }

    bool isLessonRunning() const { return _lessonRunning; }
    int getCacheCount() const { return _cached; }
    int getSwapDemoCallbacks() const { return _swapDemoCallbacks; }
    int getDelayedCheckGate() const { return _delayedCheckGate; }

private:
    static std::string finishedKey(int key);
    void onSwapDemoCallback(engine::Node* panel);
    bool isBoxGuide(const char* member, const char* key);
    void boxGuide(const char* member, const std::function<void()>& done);
    // Whether the gift buff "absorb" is running.
    static bool isAbsorbBuffActive();

    engine::ValueMap _guideTable;
    GuideLessonTable _lessons;
    engine::WeakRef<GuideLevelLayer> _guideLevelLayer;
    GuideLevelListener* _listener = nullptr;
    std::vector<engine::WeakRef<engine::Node>> _liftedMirrors;
    int _swapDemoCallbacks = 0;
    int _delayedCheckGate = 0;
    bool _lessonRunning = false;
    int _cached = 0;
};
