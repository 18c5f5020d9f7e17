#pragma once
// The loader family of the screen classes: each screen has a loader named
// after it that creates the screen the engine's two-phase way (construct, set
// up, autorelease; none when either fails).
#include <new>

#include "engine/base/Ref.h"
#include "uifile/NodeLoader.h"

// Self: the loader class; Screen: the screen class it creates.
template <class Self, class Screen>
class QCoreScreenLoader : public zuvream::NodeLoader {
public:
    static Self* create() {
        auto* loader = new (std::nothrow) Self();
        if (loader) loader->autorelease();
        return loader;
    }

protected:
    engine::Node* createNode(engine::Node*, zuvream::ZUVReader*) override {
        auto* screen = new (std::nothrow) Screen();
        return screen ? engine::finishCreate(screen, screen->init()) : nullptr;
    }
};

// Declares Loader, the loader that creates Screen.
#define QCORE_SCREEN_LOADER(Loader, Screen) \
    class Loader : public QCoreScreenLoader<Loader, Screen> {}
