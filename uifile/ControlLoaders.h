#pragma once
// Loaders of engine controls: the abstract control loader (enabled, selected,
// callbacks) and the control button.
#include "uifile/NodeLoader.h"

namespace zuvream {

// Abstract: only its subclasses are registered.
class ControlLoader : public NodeLoader {
protected:
    engine::Node* createNode(engine::Node* parent, ZUVReader* reader) override = 0;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                               bool value, ZUVReader* reader) override;
    void onHandlePropTypeBlockControl(engine::Node* node, engine::Node* parent,
                                      const std::string& propertyName, BlockControlData* block,
                                      ZUVReader* reader) override;
};

// State-suffixed names ("title|1") end in 1 normal, 2 highlighted, 3 disabled.
class ControlButtonLoader : public ControlLoader {
public:
    static ControlButtonLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, ZUVReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                               bool value, ZUVReader* reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                const std::string& text, ZUVReader* reader) override;
    void onHandlePropTypeFontTTF(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                 const std::string& fontTTF, ZUVReader* reader) override;
    void onHandlePropTypeFloatScale(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                    float value, ZUVReader* reader) override;
    void onHandlePropTypeColor3(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                const engine::Color3B& color, ZUVReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                     const std::string& propertyName, engine::SpriteFrame* frame,
                                     ZUVReader* reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                              const engine::Size& size, ZUVReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                               float value, ZUVReader* reader) override;
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                               const engine::Vec2& point, ZUVReader* reader) override;
};

}  // namespace zuvream
