#pragma once
// Shows its children only where its stencil node draws (or, inverted, only
// where it does not). Headless: keeps the stencil, the alpha threshold and the
// inversion flag, and walks the stencil with the children.
#include "engine/2d/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;
    bool init() override;
    bool init(Node* stencil);

    // Retained; none clears it.
    void setStencil(Node* stencil);
    Node* getStencil() const { return _stencil; }
    // Stencil pixels with alpha above the threshold clip; 1 (the default) uses
    // the stencil's whole shape.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setInverted(bool inverted) { _inverted = inverted; }
    bool isInverted() const { return _inverted; }
    bool hasContent() const { return getChildrenCount() != 0; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void visit(const AffineTransform& parentTransform, bool parentVisible) override;
    // Its stencil is no child: it is walked wherever it stands.
    bool getDrawnBounds(Rect&) const override { return false; }

protected:
    ClippingNode();
    Node* _stencil = nullptr;
    float _alphaThreshold = 1.f;
    bool _inverted = false;
};

}  // namespace engine
