#pragma once
// The ghost of the ghost level mode: a winged skeleton standing in an empty
// cell that, after every shot, walks through empty cells to the highest free
// cell it can reach (the path search of AstarHex), scrolling the board down
// while it climbs and dropping every bubble that passes below the ghost line;
// the level is won when it stands in row 1, next to the baby at the top, and
// the win presentation plays here too. Created by the game layer on its
// battle layer (z 11) in ghost levels only; the board manager sets it up.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"
#include "spine/QCoreSpine.h"

namespace engine {
class EventListenerCustom;
class PointArray;
}  // namespace engine

class GhostNode : public engine::Node {
public:
    static GhostNode* create();
    ~GhostNode() override;

    // ---- set-up ------------------------------------------------------------------------
    // The baby at the top of the board, on the first call only; answers 0.
    float addInTop();
    // The ghost's body on the first call; every call puts it on the board's
    // map centre and takes that cell as the ghost's.
    void addGhost();
    // The ghost line on the level layer ("in", then "normal"); answers the
    // length of "in" (0 when the line's file does not load).
    float addGhostLine();

    // ---- the walk ------------------------------------------------------------------------
    // The walk after a shot (and at level start) from delay; answers its end
    // time, the opening scroll's wait not included. 0 without a game scene.
    float ghostWalk(float delay);
    float ghostWalkAnim(float delay);
    // The shooter's aimed cell while aiming and at touch end: the ghost hides
    // when the aim reaches its cell and comes back when it leaves or is released.
    void handleGhostTouchMove(const engine::Vec2& cell, bool ended);
    // Forwards to the level flow's end check.
    float checkGameOver(float delay, const engine::Vec2& cell = engine::Vec2());

    engine::Vec2 getGhostPos() const { return m_ghostPos; }
    engine::Vec2 getGhostDesPos() const { return m_ghostDesPos; }
    void setGhostGrid(const engine::Vec2& cell) { m_ghostPos = cell; }
    // Both cells at once, the body left where it is.
    void setGhostCells(const engine::Vec2& cell, const engine::Vec2& target);
    engine::Node* getMGhost() const { return m_ghostBody.get(); }

    // ---- the win ---------------------------------------------------------------------------
    // The line leaves after delay; the ghost throws the key, jumps onto the
    // cage and stands. Answers the length of the ghost's sequence (delay
    // included); delay alone without a game scene.
    float ghostWinWalk(float delay);
    // The key flies from worldPosition to the lock, opens it, and the closing
    // animation leads into the level's bonus phase.
    void flyKeyAnim(const engine::Vec2& worldPosition);
    void showMamaAndChild(const std::function<void()>& callback);

    // ---- state, for the level flow and the tests -------------------------------------------------
    QCoreSpine* getGhostSpine() const { return m_ghostSpine.get(); }
    QCoreSpine* getBabySpine() const { return m_babySpine.get(); }
    QCoreLayer* getLineLayer() const { return m_lineLayer.get(); }
    bool isWalkedOnce() const { return m_walkedOnce; }

    void onEnter() override;
    void onExit() override;

    static constexpr float kStepSeconds = 0.07f;
    static constexpr const char* kUpdateKey = "ghostUpdate";

protected:
    GhostNode() = default;

    // Sets the walk up and starts it after delay; answers delay + h + f.
    float handleGhostWalk(engine::PointArray* path, const engine::Vec2& cur, const engine::Vec2& dest,
                          float delay);
    // Builds and runs the walk's sequence and trail (when the start delay has passed).
    void startWalk(engine::PointArray* path, const engine::Vec2& dest, const std::string& turn, float f,
                   float h);
    void updateGhostWalk(float dt, const engine::Vec2& dest);
    // Drops every bubble whose cell lies below the ghost line.
    void updateCollision();
    void updateFinish(float delay, const engine::Vec2& dest);
    // The first call marks the first walk done; later ones renew the shooter.
    float ghostWalkFinish(float delay);

private:
    void comeBack();
    // A bone's position in world space; the node's own when the bone is missing.
    static engine::Vec2 boneWorld(QCoreSpine* spine, const std::string& bone);

    engine::WeakRef<engine::Node> m_ghostBody;
    engine::WeakRef<QCoreSpine> m_ghostSpine;
    engine::WeakRef<QCoreSpine> m_babySpine;
    engine::WeakRef<QCoreLayer> m_lineLayer;
    engine::Vec2 m_walkStartParentPos;
    engine::Vec2 m_ghostDesPos{0.f, 1000.f};
    engine::Vec2 m_ghostPos{5.f, 20.f};
    float m_lineY = 0.f;
    engine::Vec2 m_lastAimGrid;
    int m_walkSoundId = -1;
    bool m_walkedOnce = false;
    bool m_scrolling = false;
    engine::EventListenerCustom* _resetListener = nullptr;
    engine::EventListenerCustom* _lineListener = nullptr;
};
