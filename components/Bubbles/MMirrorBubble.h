#pragma once
// The mirror bubble: colourless (it never joins a chain) and shows the colour
// last broadcast to every mirror ("CustomEvent_MirrorChange", -1 for none) on
// its two balls and diamond, switching with a short "change" animation.
#include "core/board/MBubble.h"

namespace engine {
class EventListenerCustom;
}

class MMirrorBubble : public MBubble {
public:
    static MMirrorBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    // The colour shown (a colour bit), -1 for none.
    int getLastShowID() const { return _lastShowId; }
    // Shows n, changing from c.
    void changeFrame(int n, int c);
    void handleAnim();
    // Shows colour after delay, unless the mirror is out of play.
    void changeColor(int colour, float delay);

    void playEnterAnim() override;
    void explodeEffect() override;
    void cache() override;
    void onEnter() override;
    void onExit() override;

protected:
    MMirrorBubble() = default;
    void onBroadcast(int colour);

    int _lastShowId = -1;
    engine::EventListenerCustom* _listener = nullptr;  // owned by the dispatcher while registered
};
