#pragma once
// The frame statistics display: while shown, the frames per second are
// measured over each half second of engine time (0 until the first has
// passed, and again each time it is shown). The director counts every frame;
// a test reset of the director hides it.
namespace engine {

class FrameStats {
public:
    static void setDisplayed(bool shown);
    static bool isDisplayed();
    static float getFrameRate();
    // One frame of dt seconds; ignored while hidden.
    static void countFrame(float dt);
    static void reset();
};

}  // namespace engine
