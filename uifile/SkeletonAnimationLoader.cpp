#include "uifile/SkeletonAnimationLoader.h"

#include <string_view>

#include "engine/spine/SkeletonAnimation.h"

namespace zuvream {

using namespace std::string_view_literals;

using engine::Node;
using engine::spine::SkeletonAnimation;

SkeletonAnimationLoader* SkeletonAnimationLoader::create() {
    auto* loader = new SkeletonAnimationLoader();
    loader->autorelease();
    return loader;
}

Node* SkeletonAnimationLoader::createNode(Node* parent, ZUVReader* reader) {
    return SkeletonAnimation::create();
}

void SkeletonAnimationLoader::onHandlePropTypeSpineSkel(Node* node, Node* parent,
                                                        const std::string& propertyName,
                                                        const std::string& file, ZUVReader* reader) {
    if (propertyName == "dataFile"sv)
        static_cast<SkeletonAnimation*>(node)->setDataFile(file);
    else
        NodeLoader::onHandlePropTypeSpineSkel(node, parent, propertyName, file, reader);
}

void SkeletonAnimationLoader::onHandlePropTypeSpineAtlas(Node* node, Node* parent,
                                                         const std::string& propertyName,
                                                         const std::string& file, ZUVReader* reader) {
    if (propertyName == "atlasFile"sv)
        static_cast<SkeletonAnimation*>(node)->setAtlasFile(file);
    else
        NodeLoader::onHandlePropTypeSpineAtlas(node, parent, propertyName, file, reader);
}

void SkeletonAnimationLoader::onHandlePropTypeSkelFrame(Node* node, Node* parent,
                                                        const std::string& propertyName,
                                                        const engine::spine::SkeletonFrame& frame,
                                                        ZUVReader* reader) {
    if (propertyName != "frame"sv) {
        NodeLoader::onHandlePropTypeSkelFrame(node, parent, propertyName, frame, reader);
        return;
    }
    auto* skeleton = static_cast<SkeletonAnimation*>(node);
    skeleton->setEmptyAnimations(0.f);
    skeleton->update(0.f);
}

void SkeletonAnimationLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& propertyName,
                                                    bool value, ZUVReader* reader) {
    if (propertyName == "autoPlay"sv || propertyName == "debugBones"sv || propertyName == "debugSlots"sv ||
        propertyName == "debugBoundingRect"sv)
        return;  // dropped
    NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, value, reader);
}

}  // namespace zuvream
