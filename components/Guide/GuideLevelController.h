#pragma once
// The tutorial controller: the scripted lessons of the first three levels, each
// a lesson on the game scene whose finish resumes the level's opening sequence.
#include <string>

#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"
#include "engine/base/Value.h"

namespace engine {
class Node;
}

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
    void addStep411Guide() {}
    // The end of a lesson: removes node (when given), then the opening sequence goes on.
    void finishCallBack(engine::Node* node = nullptr);

    bool isLessonRunning() const { return _lessonRunning; }
    int getCacheCount() const { return _cached; }
    int getSwapDemoCallbacks() const { return _swapDemoCallbacks; }
    int getDelayedCheckGate() const { return _delayedCheckGate; }

private:
    static std::string finishedKey(int key);

    engine::ValueMap _guideTable;
    int _swapDemoCallbacks = 0;
    int _delayedCheckGate = 0;
    bool _lessonRunning = false;
    int _cached = 0;
};
