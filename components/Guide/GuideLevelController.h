#pragma once
// The tutorial controller: the scripted lessons of the first levels. Until the
// lessons are built, starting one only marks it running; its finish resumes
// the level's opening sequence.
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class GuideLevelController {
public:
    static GuideLevelController* getInstence() {
        if (!SingletonSlot<GuideLevelController>::exists()) REGISTER_SINGLETON_RESET(GuideLevelController);
        return SingletonSlot<GuideLevelController>::get();
    }
    static void resetForTest() { SingletonSlot<GuideLevelController>::reset(); }

    // False when it started the scripted lesson (level indexes 0 and 1).
    bool startCustomGuideLevel(int level);
    // The third lesson of level index 2; resumes the sequence when it ends.
    void addStep3Guide() { _lessonRunning = true; }
    void cacheGuideLevelLayer() { ++_cached; }
    bool isGuideLevelFinished(int) const { return false; }
    // The end of a lesson: the opening sequence goes on.
    void finishCallBack();

    bool isLessonRunning() const { return _lessonRunning; }
    int getCacheCount() const { return _cached; }

private:
    bool _lessonRunning = false;
    int _cached = 0;
};
