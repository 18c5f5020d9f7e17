#pragma once
// Celebrates a shot that removes many bubbles: particle ribbons from the screen
// edges, a full-screen banner and the shooter's cheer. The board's turn-end pass
// hands it every shot's dropped and eliminated counts, which it passes on to the
// booster bar first. One per level, in the game layer.
#include "engine/2d/Layer.h"

class MComboLayer : public engine::Layer {
public:
    static MComboLayer* create() {
        auto* layer = new MComboLayer();
        return engine::finishCreate(layer, layer->init());
    }
    // A shot's removed bubbles; the effect (if any) starts after delay. Answers
    // delay, or 0 when the level is not being played.
    float comboLogic(int dropped, int eliminated, float delay);
    // Each answers its argument.
    float playComboEffectLevel1(float delay);
    float playComboEffectLevel2(float delay);
    float playComboEffectLevel3(float delay);
    // The praise banner of a shot's removed count; answers 0.
    float shootFeedBack(int dropped, int eliminated, float delay);

    // What the next big shot needs: the level-2 and level-3 bars (20 and 35
    // plus what the effects added so far).
    int getLevel2Bar() const { return static_cast<int>(_level2Offset + 20.f); }
    int getLevel3Bar() const { return static_cast<int>(_level3Offset + 35.f); }
    // The effect level played last (0 for none yet), for the developer console.
    int getLastEffectLevel() const { return _lastEffectLevel; }

private:
    void playEffect(int level, bool ribbons);

    float _level2Offset = 0.f;
    float _level3Offset = 0.f;
    int _lastEffectLevel = 0;
};
