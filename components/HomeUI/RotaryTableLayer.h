#pragma once
// The gift-box characters on a wheel: up to ten cards around the UI file's
// node "pivot", turned by the finger, snapped to whole 36-degree steps when
// released; the card at the selected step plays its selected timeline and a
// tap on a card turns the wheel to it. Created wherever a UI file names the
// class "RotaryTableLayer".
#include <map>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/RotaryCell.h"
#include "engine/base/WeakRef.h"

class RotaryTableLayer : public QCoreLayer {
public:
    static constexpr const char* kCardFile = "task_lunpan_1";
    static constexpr float kStepAngle = 36.f;
    static constexpr float kSnapSpeed = 65.f;
    static constexpr float kJumpSpeed = 130.f;
    // Points of finger travel per degree.
    static constexpr float kDragRatio = 5.f;
    static constexpr float kDeceleration = 0.2f;
    static constexpr float kRadius = 137.f;
    static constexpr int kMaxCards = 10;

    // The gift table's roles in wheel order: unlocked by grade, then those with
    // pieces by collected fraction, descending.
    static std::vector<int> sort();
    // The wheel point of a step index (-4 to 5); (-137, 0) for any other.
    static engine::Vec2 getPos(int step);
    // The rotation that follows a finger move: its length over 5, negative downward.
    static float getAngle(const engine::Vec2& move);
    // Where a release at rotation r snaps, within limits.
    static float snapTarget(float rotation, float lowest, float highest);

    void initList();
    void scrollToPage(int step);
    void checkState();
    void moveToRightPage();
    void rotateLogic(float angle, float speed, bool animated);

    float getRotation() const;
    float getCurrentStep() const { return _currentStep; }
    int getLowestStep() const { return _lowestStep; }
    int getHighestStep() const { return _highestStep; }
    float getLowestRotation() const { return _lowestRotation; }
    float getHighestRotation() const { return _highestRotation; }
    const std::map<int, engine::WeakRef<RotaryCell>>& getCards() const { return _cards; }
    // The card screen of a role, or none.
    QCoreLayer* getCardScreen(int role) const;
    // The selected step (rotation / 36, truncated).
    int getSelectedStep() const;

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    std::string normalTimeline(int role) const;
    void decelerate(float dt);
    float clampDrag(float rotation) const;

    engine::WeakRef<engine::Node> _pivot;
    std::map<int, engine::WeakRef<RotaryCell>> _cards;
    float _lowestRotation = 0.f;
    float _highestRotation = 0.f;
    int _lowestStep = 0;
    int _highestStep = 0;
    float _currentStep = -10000.f;
    engine::Vec2 _beganPoint;
    engine::Vec2 _lastPoint;
    engine::Vec2 _velocity;
    float _beganRotation = 0.f;
};

QCORE_SCREEN_LOADER(RotaryTableLayerLoader, RotaryTableLayer);
