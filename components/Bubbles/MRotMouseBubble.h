#pragma once
// The rotating mouse: a colourless creature bubble. Once per shot the board
// turns the ring of cells around each group of touching mice one cell
// clockwise (MBubbleMng::startupChain); the mouse itself never matches, and
// anything that would pop it makes it fall. A lone mouse shows a big face, one
// beside another mouse a small face of two skeletons (the top one on the game
// layer's spine layer); frozen mice hold their group still.
#include "core/board/MBubble.h"

class QCoreSpine;

class MRotMouseBubble : public MBubble {
public:
    static MRotMouseBubble* create();
    MRotMouseBubble* asRotMouse() override { return this; }
    ~MRotMouseBubble() override;
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    // The mouse's turning animation after delay; nothing once it falls.
    virtual void playRotateAnim(float delay);
    void change2FaceBig();
    void change2FaceSmall();
    bool isSmallFace() const { return !_faceBig; }
    bool isDead() const { return _dead; }
    // A small face beside another mouse, else a big one.
    void onBoardReady() override;

    void changeToFrozen() override;
    void wakeupfromFrozen(float delay) override;
    // Falls instead of popping.
    float explode(float delay) override;
    float amx_disappear(float delay) override { return delay; }
    float dropEffectStart(float delay) override;
    float dropEffectStart_ghost(float delay) override;
    void toOtherLayer(engine::Node* layer, int z) override;
    void setPosition(const engine::Vec2& position) override;
    using MBubble::setPosition;
    void removeFromParent() override;

protected:
    MRotMouseBubble() = default;
    // The falling mouse's own effect: its "dead" pictures, then a gravity fall.
    void myDrop(float delay);
    // The face skeleton that plays the idle, turn and ice animations.
    QCoreSpine* faceSpine() const;
    void playIdle();

    bool _faceBig = false;
    bool _dead = false;
    QCoreSpine* _bodySpine = nullptr;  // retained; a child of the item node
    QCoreSpine* _topSpine = nullptr;   // retained; a child of the game layer's spine layer
};
