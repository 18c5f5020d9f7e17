#pragma once
// Holds the shock-wave distortion program that effects give a node: it
// samples the picture of the screen ("tex_screen") over the window
// ("worldSize"): the game scene's capture while the render-texture setting
// is on and the scene has one, else "blank.png".
#include "engine/2d/Node.h"

namespace engine {
class Texture2D;
}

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

    // The picture the program samples now.
    static engine::Texture2D* screenPicture();

private:
    ScreenCapture() = default;
};
