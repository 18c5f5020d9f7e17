/*
 * Drives a stencil node that is retained but is no child, so lifecycle and visit calls are passed
 * on to it by hand. The base class goes first on entering, the stencil first on leaving and on
 * visiting. Swapping stencils on a running node also stops the old one and starts the new one.
 */
#include "engine/2d/ClippingNode.h"

namespace engine {

ClippingNode::ClippingNode() = default;

ClippingNode::~ClippingNode() {
    if (_stencil) {
        if (_stencil->isRunning()) _stencil->onExit();
        _stencil->release();
    }
}

ClippingNode* ClippingNode::create() {
    return create(nullptr);
}

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    if (!node->init(stencil)) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool ClippingNode::init() {
    return init(nullptr);
}

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    _alphaThreshold = 1.f;
    _inverted = false;
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (_stencil == stencil) return;
    // Retained before the old stencil is released, in case dropping the old one would free the new
    // one.
    if (stencil) stencil->retain();
    if (_stencil) {
        if (_stencil->isRunning()) _stencil->onExit();
        _stencil->release();
    }
    _stencil = stencil;
    // A running node has already had its own onEnter, so nothing else would start the new stencil.
    if (_stencil && isRunning()) {
        _stencil->onEnter();
        _stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil && !_stencil->isRunning()) _stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (_stencil) _stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (_stencil) _stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (_stencil && _stencil->isRunning()) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::visit(const AffineTransform& parentTransform, bool parentVisible) {
    if (!_visible) return;
    // The stencil gets this node's accumulated transform as its parent transform, which places it
    // in this node's space.
    if (_stencil) _stencil->visit(getNodeToParentTransform().concat(parentTransform), parentVisible);
    Node::visit(parentTransform, parentVisible);
}

}  // namespace engine
