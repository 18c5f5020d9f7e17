#pragma once
// The ghost of the ghost level mode, on the battle layer. Until the ghost
// walker is built it stands on its start cell, draws no line and does not walk.
#include "engine/2d/Node.h"

class GhostNode : public engine::Node {
public:
    static GhostNode* create() {
        auto* ghost = new GhostNode();
        return engine::finishCreate(ghost, ghost->init());
    }
    void addGhostLine() { _lineDrawn = true; }
    // The walk after a shot starting at t; answers its end time. Standing still,
    // it hands t to the level flow's end check.
    float ghostWalk(float t);
    float ghostWinWalk(float t) { return t; }
    engine::Vec2 getGhostDesPos() const { return _target; }
    engine::Vec2 getGhostPos() const { return _cell; }
    void setGhostCells(const engine::Vec2& cell, const engine::Vec2& target) {
        _cell = cell;
        _target = target;
    }
    bool isLineDrawn() const { return _lineDrawn; }

private:
    engine::Vec2 _cell{5.f, 20.f};
    engine::Vec2 _target{5.f, 20.f};
    bool _lineDrawn = false;
};
