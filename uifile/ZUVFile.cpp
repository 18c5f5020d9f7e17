/*
 * Holds one counted reference to an embedded root node, taken in the setter and given up on
 * replacement or destruction.
 */
#include "uifile/ZUVFile.h"

namespace zuvream {

ZUVFile* ZUVFile::create() {
    auto* file = new ZUVFile();
    if (!file->init()) {
        delete file;
        return nullptr;
    }
    file->autorelease();
    return file;
}

ZUVFile::~ZUVFile() {
    engine::safeRelease(_fileNode);
}

void ZUVFile::setZUVFileNode(engine::Node* node) {
    // Retaining first keeps the node alive when it is set again; null just clears the slot.
    if (node) node->retain();
    if (_fileNode) _fileNode->release();
    _fileNode = node;
}

}  // namespace zuvream
