#pragma once
// The prize wheel screen: a panda sets the eight-slot wheel spinning, the
// player's click asks for the stop, and the wheel slows down in closed form so
// that it stands on the slot RouletteModule drew; the collect click pays the
// prize through the inventory, lifts the grade and shows the next grade's
// quantities. One screen for the process, read once and kept; each opening
// runs show() and ends with hide() and the closed callback. Engine thread only.
#include <functional>

#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "common/support/spine/QCoreSpine.h"
#include "engine/base/WeakRef.h"
#include "particles/KWTParticleSystemQuad.h"

class RouletteUI : public QCoreLayer {
public:
    enum WheelState { WheelState_Starting = 0, WheelState_FullSpeed = 1, WheelState_Stopping = 2, WheelState_Collected = 3 };
    static constexpr const char* kFileName = "ac_roulette.zuvream";
    static constexpr float kFullSpeed = -400.f;
    static constexpr int kDialogTag = 100;

    static RouletteUI* getInstance();
    static void resetForTest();

    // The slow-down from full speed onto a slot, in closed form: an extra turn
    // at full speed, a phase whose deceleration falls from D to A, and a last
    // phase at A until the wheel stands.
    struct StopPlan {
        float t1 = 0.f, v1 = 0.f, l1 = 0.f, t2 = 0.f, o = 0.f, x = 0.f, u = 0.f;
        float d = 0.f, j = 0.f, a = 0.f;
        static StopPlan make(float d, float j, float a, float startAngle, int slot);
        // The turn since the stop was asked for after elapsed seconds.
        float offsetAt(float elapsed) const;
        float duration() const { return u + t1 + t2; }
    };

    void show(const std::function<void()>& callback);
    void hide();
    void refreshUI();
    void reset();
    void updateHsb();
    void onClick();
    void update(float dt) override;
    void updateRotation(float dt);
    void showGetPropAnim();
    void showReward();

    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    void onButtonClick(engine::Ref* sender, engine::Control::EventType event) override;
    void onExit() override;

    int getState() const { return _state; }
    float getSpeed() const { return _speed; }
    int getPrizeSlot() const { return _prizeSlot; }
    const StopPlan& getStopPlan() const { return _plan; }
    bool isDecelerating() const { return _decelerating; }
    QCoreSpine* getPanda() const { return _panda.get(); }
    QCoreBtnScale* getButton() const { return _btn.get(); }

private:
    void setContent();
    // The member under name; a missing one is a fault of the UI file (logged).
    engine::Node* member(const char* name) const;
    void startPanda();
    void setWheelRotation(float degrees);
    void afterOut(int itemId);

    engine::WeakRef<QCoreBtnScale> _btn;
    engine::WeakRef<QCoreSpine> _panda;
    engine::WeakRef<KWTParticleSystemQuad> _bigWinner;
    engine::WeakRef<KWTParticleSystemQuad> _bigWinnerTop;
    int _state = WheelState_Starting;
    float _speed = 0.f;
    float _startAngle = 0.f;
    float _elapsed = 0.f;
    bool _decelerating = false;
    bool _stopRequested = false;
    bool _accelerating = false;
    int _prizeSlot = 0;
    int _goldQuantity = 0;
    int _spinSoundId = 0;
    int _coin2SoundId = 0;
    int _coin3SoundId = 0;
    int _bgSoundId = 0;
    float _deceleration = 180.f;
    float _decelerationFactor = 50.f;
    float _minDeceleration = 10.f;
    StopPlan _plan;
    std::function<void()> _closedCallback;
};

QCORE_SCREEN_LOADER(RouletteUILoader, RouletteUI);
