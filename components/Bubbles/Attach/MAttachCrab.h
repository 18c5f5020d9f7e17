#pragma once
// The crab: walks the board along one of three axes leaving a trail of ice. Once
// per shot it ices the bubble it stands on and walks to a neighbouring bubble,
// preferring the next one straight ahead. Crabs outside the visible part of the
// board sleep. Its step is the turn-end pass's crab phase.
#include <vector>

#include "components/Bubbles/Attach/MAttach.h"
#include "engine/base/WeakRef.h"

// The crab's axis: horizontal, the top-right/bottom-left line, the top-left/bottom-right line.
enum CrabDirection : int { CrabDirection_Horizontal = 0, CrabDirection_TopRight = 1, CrabDirection_TopLeft = 2 };

class MAttachCrab : public MAttach {
public:
    // The walking directions.
    enum Direction : int { Left = 0, Right = 1, TopRight = 2, BottomLeft = 3, TopLeft = 4, BottomRight = 5 };
    // Load codes 6, 7 and 8 give the three axes in order.
    static CrabDirection axisOfLoadCode(int code);

    static MAttachCrab* create();
    AttachType getAttachType() const override { return AttachType_Crab; }
    // The crab's skeleton and its axis: horizontal facing left, or turned -60 degrees
    // facing top-right, or 60 degrees facing top-left.
    virtual bool initCrab(CrabDirection axis);
    // Shown on its bubble; a crab nobody gave an axis walks horizontally.
    bool init(int value) override;

    // Faces the end of its axis with at least as many bubbles to ice.
    void handleDirection();
    // True when the crab sleeps or its sleep state changed.
    bool checkSleep();
    // The crab's turn: ice its bubble, then walk; answers the end time.
    virtual float crapWalk(float start);
    // The crab falls off the board; answers delay.
    float explode(float delay) override;
    bool leavesOnPop(MBubble&, AttachPop step, bool) override { return step == AttachPop::AfterEffect; }
    bool leavesOnDrop(AttachDrop how) const override { return how != AttachDrop::BatFlight; }

    Direction getDirection() const { return _direction; }
    CrabDirection getAxis() const { return _axis; }
    bool isWalking() const { return _walking; }
    bool isAsleep() const { return _asleep; }
    QCoreSpine* getSpine() const { return _spine; }

    // ---- the rules of a walk ---------------------------------------------------------------
    // The neighbour cell in d; (-1, -1) off the map.
    static engine::Vec2 neighbour(const engine::Vec2& cell, Direction d);
    static bool isWalkable(MBubble* b);
    static bool isCanFrozen(MBubble* b);
    // Whether a crab facing now may turn to d.
    static bool isCanWalk(Direction now, Direction d);
    static float rotateCrab(Direction d);
    // The crab's offset from its cell's centre when facing d.
    engine::Vec2 getPos(Direction d) const;
    static CrabDirection convert2Crab(Direction d);
    // Bubbles a crab is walking to in this turn.
    static bool isCrabSelect(const MBubble* b);
    // Entries of the bubbles crabs walk to, gone ones included until the next target is set.
    static size_t getSelectedCount();

    void onTurnEnd(MBubble& bubble, TurnEndPass& pass) override;
    unsigned turnEndPhases() const override { return phaseBit(TurnEndPhase::Crab); }
    SleepCheck checkSleep(MBubble& bubble, float time, SleepCheck kindAnswer) override;
    // Picks its walking direction.
    bool onBoardReady(MBubble& bubble) override;
    void followBubble(const engine::Vec2& position) override;

protected:
    MAttachCrab() = default;
    ~MAttachCrab() override;
    float rotateAnim(float t);
    engine::Vec2 nextPos() const;
    engine::Vec2 findPos(Direction& newDirection) const;
    // The crab ices the bubble it stands on.
    void spitAnim();
    void arrive(const engine::Vec2& cell);
    void dead(float delay);
    void setTarget(MBubble* b);

    QCoreSpine* _spine = nullptr;  // a child
    Direction _direction = Left;
    CrabDirection _axis = CrabDirection_Horizontal;
    bool _walking = false;
    bool _moving = false;
    bool _asleep = false;
    float _radius = 5.f;
    // The length of the skeleton's "fashe" once read (0 until then).
    float _fasheSeconds = 0.f;
    engine::WeakRef<engine::Node> _target;  // the bubble walked to
};
