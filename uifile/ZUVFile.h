#pragma once
// Stands for an embedded UI file while the embedding file is read; the reader
// then puts the embedded root in its place.
#include "engine/2d/Node.h"

namespace zuvream {

class ZUVFile : public engine::Node {
public:
    static ZUVFile* create();
    ~ZUVFile() override;

    engine::Node* getZUVFileNode() const { return _fileNode; }
    // Retains the new root, releases the old.
    void setZUVFileNode(engine::Node* node);

protected:
    ZUVFile() = default;

private:
    engine::Node* _fileNode = nullptr;
};

}  // namespace zuvream
