#pragma once
// Loader of skeleton nodes, created bare and given their data and atlas files.
#include "uifile/NodeLoader.h"

namespace zuvream {

class SkeletonAnimationLoader : public NodeLoader {
public:
    static SkeletonAnimationLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, ZUVReader* reader) override;
    void onHandlePropTypeSpineSkel(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                   const std::string& file, ZUVReader* reader) override;
    void onHandlePropTypeSpineAtlas(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                    const std::string& file, ZUVReader* reader) override;
    // "frame" only shows the set-up pose; the frame's fields are the timeline's.
    void onHandlePropTypeSkelFrame(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                   const engine::spine::SkeletonFrame& frame, ZUVReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                               bool value, ZUVReader* reader) override;
};

}  // namespace zuvream
