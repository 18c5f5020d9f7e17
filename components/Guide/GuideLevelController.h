#pragma once
// The tutorial controller: the scripted lessons of the first three levels, each
// a lesson on the game scene whose finish resumes the level's opening sequence.
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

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

    // False when it started the scripted lesson (level indexes 0 and 1).
    bool startCustomGuideLevel(int level);
    // The lessons of level indexes 0, 1 and 2; each resumes the sequence when it ends.
    void addStep1Guide();
    void addStep2Guide();
    void addStep3Guide();
    void cacheGuideLevelLayer() { ++_cached; }
    bool isGuideLevelFinished(int) const { return false; }
    // The end of a lesson: removes node (when given), then the opening sequence goes on.
    void finishCallBack(engine::Node* node = nullptr);

    bool isLessonRunning() const { return _lessonRunning; }
    int getCacheCount() const { return _cached; }

private:
    bool _lessonRunning = false;
    int _cached = 0;
};
