#pragma once
// Holds the shock-wave distortion program that effects give a node: it
// samples the picture of the screen ("tex_screen") over the window
// ("worldSize"). The picture is "blank.png" until the game scene makes a
// render texture of its own.
#include "engine/2d/Node.h"

class ScreenCapture : public engine::Node {
public:
    static ScreenCapture* create();
    // The program from "sock_wave_spine.vert" and "sock_wave_spine.frag";
    // logged and left alone when they do not make one.
    static void setShader(engine::Node* node);
    // A sprite of "big_ui_xinshou_1.png" as a child, with the program (the
    // developer console's view of the effect).
    void startup();
    // Saves the render texture as "a1b2c1.jpg" in the writable folder; false without one.
    bool saveTexture();

private:
    ScreenCapture() = default;
};
