#pragma once
// Loader of the engine's quad particle system. Any texture or sprite-frame
// property groups the particles' positions.
#include "uifile/NodeLoader.h"

namespace zuvream {

class ParticleSystemQuadLoader : public NodeLoader {
public:
    static ParticleSystemQuadLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, ZUVReader* reader) override;
    void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent,
                                        const std::string& propertyName, int value,
                                        ZUVReader* reader) override;
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                               const engine::Vec2& point, ZUVReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                               float value, ZUVReader* reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                 int value, ZUVReader* reader) override;
    void onHandlePropTypeFloatVar(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                  const FloatPair& value, ZUVReader* reader) override;
    void onHandlePropTypeColor4FVar(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                    const ColorPair& colors, ZUVReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                               bool value, ZUVReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                   const engine::BlendFunc& blendFunc, ZUVReader* reader) override;
    void onHandlePropTypeTexture(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                 engine::Texture2D* texture, ZUVReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                     const std::string& propertyName, engine::SpriteFrame* frame,
                                     ZUVReader* reader) override;
};

}  // namespace zuvream
