#pragma once
// Loaders of the node kinds the generic loaders do not cover: the embedded UI
// file, the frame-action sprite, the game's own particle system, the node
// button and the engine's progress timer.
#include "uifile/ControlLoaders.h"
#include "uifile/NodeLoader.h"
#include "uifile/ParticleSystemQuadLoader.h"
#include "uifile/SpriteLoaders.h"

namespace zuvream {

class ZUVFileLoader : public NodeLoader {
public:
    static ZUVFileLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, ZUVReader* reader) override;
    void onHandlePropTypeZUVFile(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                 engine::Node* fileNode, ZUVReader* reader) override;
};

class JQFrameActionSpriteLoader : public SpriteLoader {
public:
    static JQFrameActionSpriteLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, ZUVReader* reader) override;
    void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                              uint8_t value, ZUVReader* reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                const std::string& text, ZUVReader* reader) override;
};

// The game's particle system: the engine particle loader's properties, with
// "texture" taken as is and "displayFrame" as the particles' picture.
class KWTCCParticleSystemQuadLoader : public ParticleSystemQuadLoader {
public:
    static KWTCCParticleSystemQuadLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, ZUVReader* reader) override;
    void onHandlePropTypeTexture(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                 engine::Texture2D* texture, ZUVReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                     const std::string& propertyName, engine::SpriteFrame* frame,
                                     ZUVReader* reader) override;
};

class ZUVNodeButtonLoader : public ControlLoader {
public:
    static ZUVNodeButtonLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, ZUVReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                               bool value, ZUVReader* reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                              const engine::Size& size, ZUVReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                               float value, ZUVReader* reader) override;
};

class ProgressTimerLoader : public NodeLoader {
public:
    static ProgressTimerLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, ZUVReader* reader) override;
    void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent,
                                        const std::string& propertyName, int value,
                                        ZUVReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                               float value, ZUVReader* reader) override;
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                               const engine::Vec2& point, ZUVReader* reader) override;
    void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                              uint8_t value, ZUVReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                     const std::string& propertyName, engine::SpriteFrame* frame,
                                     ZUVReader* reader) override;
};

}  // namespace zuvream
