#pragma once
// A small bar of two sprite frames (track and fill) with an optional thumb;
// landscape bars grow from the bottom-left corner, portrait bars from the
// top-right one. No screen of the game uses it.
#include "engine/2d/Layer.h"

namespace engine {
class Sprite;
}

class ProgressBar : public engine::Layer {
public:
    enum Orientation { Landscape = 0, Portrait = 1 };

    // first and second name the track (landscape: first; portrait: second) and
    // the fill; thumb may be none. None when a frame is missing.
    static ProgressBar* create(const char* first, const char* second, const char* thumb, Orientation o);
    bool init(const char* first, const char* second, const char* thumb, Orientation o);

    // 0..100 of the track.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    engine::Sprite* getFill() const { return _fill; }
    engine::Sprite* getThumb() const { return _thumb; }

private:
    ProgressBar() = default;

    engine::Sprite* _track = nullptr;  // children
    engine::Sprite* _fill = nullptr;
    engine::Sprite* _thumb = nullptr;
    Orientation _orientation = Landscape;
    float _percentage = 100.f;
};
