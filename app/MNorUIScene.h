#pragma once
// A scene that holds screens: layout helpers against the window size.
#include "MBaseScene.h"

class MNorUIScene : public MBaseScene {
public:
    static MNorUIScene* create();

    bool config() override { return true; }
    bool initConfig() override { return true; }
    void removeResource() override {}
    virtual void loadResource(const std::function<void()>& done) {}
    // Adds a parentless node at z and centres it at (fx, fy) of the window;
    // nothing unless both lie in [0, 1].
    virtual void addChildToCenter(engine::Node* node, int z, float fx, float fy);
    // None here.
    virtual engine::Node* getHighestNode() { return nullptr; }

    // Each does nothing for no node or a node without a parent.
    static void adjustTopNodePosition(engine::Node* node, float offset);
    static void adjustBottomNodePosition(engine::Node* node, float offset);
    // Only when fx and fy both lie in [0, 1].
    static void adjustCenterNodePosition(engine::Node* node, float fx, float fy);
};
