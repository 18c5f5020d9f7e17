#include "uifile/GameNodeLoaders.h"

#include <string_view>

#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "particles/KWTCCParticleSystemQuad.h"
#include "uifile/JQFrameActionSprite.h"
#include "uifile/ZUVFile.h"
#include "uifile/ZUVNodeButton.h"

namespace zuvream {

using namespace std::string_view_literals;

using engine::Node;

// ---- embedded file -----------------------------------------------------------------------

ZUVFileLoader* ZUVFileLoader::create() {
    auto* loader = new ZUVFileLoader();
    loader->autorelease();
    return loader;
}

Node* ZUVFileLoader::createNode(Node* parent, ZUVReader* reader) {
    return ZUVFile::create();
}

void ZUVFileLoader::onHandlePropTypeZUVFile(Node* node, Node* parent, const std::string& propertyName,
                                            Node* fileNode, ZUVReader* reader) {
    auto* file = dynamic_cast<ZUVFile*>(node);
    if (propertyName == "zuvFile"sv && file)
        file->setZUVFileNode(fileNode);
    else
        NodeLoader::onHandlePropTypeZUVFile(node, parent, propertyName, fileNode, reader);
}

// ---- frame-action sprite ------------------------------------------------------------------

JQFrameActionSpriteLoader* JQFrameActionSpriteLoader::create() {
    auto* loader = new JQFrameActionSpriteLoader();
    loader->autorelease();
    return loader;
}

Node* JQFrameActionSpriteLoader::createNode(Node* parent, ZUVReader* reader) {
    return JQFrameActionSprite::create();
}

void JQFrameActionSpriteLoader::onHandlePropTypeByte(Node* node, Node* parent,
                                                     const std::string& propertyName, uint8_t value,
                                                     ZUVReader* reader) {
    if (propertyName == "frameIndex"sv)
        static_cast<JQFrameActionSprite*>(node)->setFrameIndex(value);
    else
        SpriteLoader::onHandlePropTypeByte(node, parent, propertyName, value, reader);
}

void JQFrameActionSpriteLoader::onHandlePropTypeString(Node* node, Node* parent,
                                                       const std::string& propertyName,
                                                       const std::string& text, ZUVReader* reader) {
    if (propertyName == "frameNamePrefix"sv)
        static_cast<JQFrameActionSprite*>(node)->setFrameNamePrefix(text);
    else
        SpriteLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
}

// ---- the game's particle system -------------------------------------------------------------

KWTCCParticleSystemQuadLoader* KWTCCParticleSystemQuadLoader::create() {
    auto* loader = new KWTCCParticleSystemQuadLoader();
    loader->autorelease();
    return loader;
}

Node* KWTCCParticleSystemQuadLoader::createNode(Node* parent, ZUVReader* reader) {
    return KWTCCParticleSystemQuad::create();
}

void KWTCCParticleSystemQuadLoader::onHandlePropTypeTexture(Node* node, Node* parent,
                                                            const std::string& propertyName,
                                                            engine::Texture2D* texture, ZUVReader* reader) {
    if (propertyName == "texture"sv)
        static_cast<KWTCCParticleSystemQuad*>(node)->setTexture(texture);
    else
        NodeLoader::onHandlePropTypeTexture(node, parent, propertyName, texture, reader);
}

void KWTCCParticleSystemQuadLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent,
                                                                const std::string& propertyName,
                                                                engine::SpriteFrame* frame,
                                                                ZUVReader* reader) {
    if (propertyName != "displayFrame"sv) {
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, frame, reader);
        return;
    }
    if (!frame) return;
    static_cast<KWTCCParticleSystemQuad*>(node)->setTextureWithRect(frame->getTexture(), frame->getRect(),
                                                                    frame->isRotated(), frame->getOffset(),
                                                                    frame->getOriginalSize());
}

// ---- node button ---------------------------------------------------------------------------

ZUVNodeButtonLoader* ZUVNodeButtonLoader::create() {
    auto* loader = new ZUVNodeButtonLoader();
    loader->autorelease();
    return loader;
}

Node* ZUVNodeButtonLoader::createNode(Node* parent, ZUVReader* reader) {
    return ZUVNodeButton::create();
}

void ZUVNodeButtonLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& propertyName,
                                                bool value, ZUVReader* reader) {
    if (propertyName == "zoomOnTouchDown"sv)
        static_cast<ZUVNodeButton*>(node)->setZoomOnTouchDown(value);
    else
        ControlLoader::onHandlePropTypeCheck(node, parent, propertyName, value, reader);
}

void ZUVNodeButtonLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& propertyName,
                                               const engine::Size& size, ZUVReader* reader) {
    if (propertyName == "preferedSize"sv)
        static_cast<ZUVNodeButton*>(node)->setPreferredSize(size);
    else
        ControlLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
}

void ZUVNodeButtonLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& propertyName,
                                                float value, ZUVReader* reader) {
    if (propertyName == "scaleRatio"sv)
        static_cast<ZUVNodeButton*>(node)->setScaleRatio(value);
    else
        ControlLoader::onHandlePropTypeFloat(node, parent, propertyName, value, reader);
}

// ---- progress timer ------------------------------------------------------------------------

ProgressTimerLoader* ProgressTimerLoader::create() {
    auto* loader = new ProgressTimerLoader();
    loader->autorelease();
    return loader;
}

Node* ProgressTimerLoader::createNode(Node* parent, ZUVReader* reader) {
    return engine::ProgressTimer::create();
}

void ProgressTimerLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent,
                                                         const std::string& propertyName, int value,
                                                         ZUVReader* reader) {
    if (propertyName != "type"sv) {
        NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, propertyName, value, reader);
        return;
    }
    auto* timer = static_cast<engine::ProgressTimer*>(node);
    if (value == 0) timer->setType(engine::ProgressTimer::Type::RADIAL);
    if (value == 1) timer->setType(engine::ProgressTimer::Type::BAR);
}

void ProgressTimerLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& propertyName,
                                                float value, ZUVReader* reader) {
    if (propertyName == "percentage"sv)
        static_cast<engine::ProgressTimer*>(node)->setPercentage(value);
    else
        NodeLoader::onHandlePropTypeFloat(node, parent, propertyName, value, reader);
}

void ProgressTimerLoader::onHandlePropTypePoint(Node* node, Node* parent, const std::string& propertyName,
                                                const engine::Vec2& point, ZUVReader* reader) {
    auto* timer = static_cast<engine::ProgressTimer*>(node);
    if (propertyName == "midpoint"sv)
        timer->setMidpoint(point);
    else if (propertyName == "barChangeRate"sv)
        timer->setBarChangeRate(point);
    else
        NodeLoader::onHandlePropTypePoint(node, parent, propertyName, point, reader);
}

void ProgressTimerLoader::onHandlePropTypeByte(Node* node, Node* parent, const std::string& propertyName,
                                               uint8_t value, ZUVReader* reader) {
    if (propertyName == "opacity"sv)
        static_cast<engine::ProgressTimer*>(node)->setOpacity(value);
    else
        NodeLoader::onHandlePropTypeByte(node, parent, propertyName, value, reader);
}

void ProgressTimerLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent,
                                                      const std::string& propertyName,
                                                      engine::SpriteFrame* frame, ZUVReader* reader) {
    if (propertyName != "displayFrame"sv) {
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, frame, reader);
        return;
    }
    if (!frame) return;
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame))
        static_cast<engine::ProgressTimer*>(node)->setSprite(sprite);
}

}  // namespace zuvream
