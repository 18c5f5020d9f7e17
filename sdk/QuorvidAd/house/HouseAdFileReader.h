#pragma once
// Reads one house-ad UI file whose root is the class a loader makes: the
// library holds the default loaders, the root's loader and, when asked, the
// control button's. Lives on the stack of the node's Layer(); the node
// takes the file's timeline manager through its setAnimationManager.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/builder/BuilderAnimationManager.h"
#include "engine/builder/BuilderReader.h"

class HouseAdFileReader {
public:
    HouseAdFileReader(const char* className, const std::function<engine::Node*()>& make,
                      bool withControlButton = false);

    // Whether file is found on the search paths.
    bool hasFile(const char* file) const;
    // The file's root as T with the file's timeline manager set; none when the
    // file does not read or its root is no T.
    template <class T>
    T* read(const char* file) {
        auto* root = dynamic_cast<T*>(_reader->readNodeGraphFromFile(file));
        if (root) root->setAnimationManager(_reader->getAnimationManager());
        return root;
    }
    // What the last read failed on.
    const std::string& getError() const { return _reader->getError(); }
    // Writes the assertion line of each named node the file did not give
    // (none bound under its name); loading goes on without it.
    static void reportMissingNodes(std::initializer_list<std::pair<const char*, const engine::Node*>> named);

private:
    engine::builder::BuilderReader* _reader = nullptr;  // autoreleased
};
