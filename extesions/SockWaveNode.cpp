/*
 * Counts down the wave's travel time to another node, then moves that node each frame on a fading
 * sine until the amplitude reaches zero.
 */
#include "extesions/SockWaveNode.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "CoreFunc.h"

SockWaveNode* SockWaveNode::create() {
    auto* node = new (std::nothrow) SockWaveNode();
    return node ? engine::finishCreate(node, node->init()) : nullptr;
}

void SockWaveNode::setup(const engine::Vec2& origin, engine::Node* node, const engine::Vec2& second) {
    _origin = origin;
    _second = second;
    _node = node;
    if (!node) return;
    _rest = node->getPosition();
    _distance = CoreFunc::getWorldPosition(node).distance(origin);
    // Beyond 30 points the swing loses 0.05 per point: at 230 it starts at 20 after a wait of
    // 0.575 seconds, and from 630 on it is zero.
    _amplitude = _distance <= kAmplitude ? kAmplitude : std::max(0.f, kAmplitude - (_distance - kAmplitude) * 0.05f);
    _wait = _distance / kWaveSpeed;
    _elapsed = 0.f;
    scheduleUpdate();
}

void SockWaveNode::update(float dt) {
    _wait -= dt;
    if (_wait >= 0.f) return;
    engine::Node* node = _node.get();
    // The step finishes after the removal: hold this node until then.
    retain();
    // An amplitude that reached zero last step still passes through the code below, which puts the
    // node back exactly at its rest position.
    if (!node || _amplitude <= 0.f) removeFromParent();
    if (node) {
        const float swing = std::sin(8.f * _elapsed);
        engine::Vec2 origin = _origin;
        // The rest position is in the parent's space, so the origin must be too.
        if (engine::Node* parent = node->getParent()) origin = parent->convertToNodeSpace(_origin);
        const engine::Vec2 away = _rest - origin;
        const float length = away.length();
        const engine::Vec2 unit = length > 0.f ? away / length : engine::Vec2();
        node->setPosition(_rest + unit * swing * _amplitude);
        _amplitude = std::max(0.f, _amplitude - 65.f * dt);
        _elapsed += dt;
    }
    release();
}
