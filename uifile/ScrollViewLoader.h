#pragma once
// Loader of scroll views; the container comes from an embedded UI file.
#include "uifile/NodeLoader.h"

namespace zuvream {

class ScrollViewLoader : public NodeLoader {
public:
    static ScrollViewLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, ZUVReader* reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                              const engine::Size& size, ZUVReader* reader) override;
    void onHandlePropTypeZUVFile(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                 engine::Node* fileNode, ZUVReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                               bool value, ZUVReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                               float value, ZUVReader* reader) override;
    void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent,
                                        const std::string& propertyName, int value,
                                        ZUVReader* reader) override;
};

}  // namespace zuvream
