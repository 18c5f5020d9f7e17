#pragma once
// The pollute bubble: colourless; a shot that stays beside it becomes another
// pollute bubble, after a short transformation when the shot had one colour.
// Level template 182 makes it (its template row names the plaster's code).
#include "core/board/MBubble.h"

class MPolluteBubble : public MBubble {
public:
    static MPolluteBubble* create();
    // A pollute bubble for the cell of grid index; none when its set-up fails.
    static MPolluteBubble* createAt(int index);
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    // Hides the bubble: it appears from a plain bubble of colour after delay
    // and the transformation (playEnterAnim).
    void setBubFadeInfo(int colour, float delay);
    int getFadeColor() const { return _fadeColor; }

    bool isChained(int colour) override { return false; }
    float getExplodeEffectTime() override { return 0.6333333f; }
    void explodeEffect() override;
    void dropExplodeEffect() override;
    void playEnterAnim() override;
    void cache() override;
    float polluteShot(MBubble& shot, float elapsed) override;

protected:
    MPolluteBubble() = default;

    int _fadeColor = 0;
    float _fadeDelay = 0.f;
    // While the transformation runs.
    bool _fading = false;
};
