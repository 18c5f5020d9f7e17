#pragma once
// The icon of one house ad, read from the pack's "<folder>_adIcon.ccbi"
// (its root class carries the file's base name), placed centred and clipped
// in a cell; it runs its "open" timeline whenever it enters the scene.
#include <string>

#include "engine/2d/Node.h"
#include "engine/builder/BuilderAnimationManager.h"

class QuorvidIconLayer : public engine::Node {
public:
    static QuorvidIconLayer* Layer(const std::string& ccbiPath);
    static QuorvidIconLayer* createNode();
    ~QuorvidIconLayer() override;

    void setAnimationManager(engine::builder::BuilderAnimationManager* manager);
    engine::builder::BuilderAnimationManager* getAnimationManager() const { return _manager; }
    void toParentLayer(engine::Node* parent);
    void onEnter() override;

private:
    QuorvidIconLayer() = default;
    engine::builder::BuilderAnimationManager* _manager = nullptr;
};
