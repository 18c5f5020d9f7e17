#pragma once
// The timeline manager a house-ad node read from its file keeps: one
// reference, with the node as its delegate until the node leaves the stage
// or goes. A member of that node.
#include "engine/builder/BuilderAnimationManager.h"

class HouseAdTimeline {
public:
    HouseAdTimeline() = default;
    HouseAdTimeline(const HouseAdTimeline&) = delete;
    HouseAdTimeline& operator=(const HouseAdTimeline&) = delete;
    ~HouseAdTimeline();

    // Holds manager (none lets go) with delegate as its delegate; the one
    // held before is told of no delegate and let go.
    void set(engine::builder::BuilderAnimationManager* manager,
             engine::builder::BuilderAnimationManagerDelegate* delegate);
    engine::builder::BuilderAnimationManager* get() const { return _manager; }
    // The manager keeps running but tells no one of its sequences.
    void detach();
    // Plays the file's auto-play sequence when it has one and nothing runs.
    void playAutoPlay();

private:
    engine::builder::BuilderAnimationManager* _manager = nullptr;
};
