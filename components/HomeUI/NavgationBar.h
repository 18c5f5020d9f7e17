#pragma once
// The bottom navigation bar: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class NavgationBar : public QCoreLayer {
public:
    // Constructed and set up, autoreleased; none on failure.
    static NavgationBar* create();
};

// Its loader hands out NavgationBar::create().
class NavgationBarLoader : public QCoreScreenLoader<NavgationBarLoader, NavgationBar> {
protected:
    engine::Node* createNode(engine::Node*, zuvream::ZUVReader*) override { return NavgationBar::create(); }
};

inline NavgationBar* NavgationBar::create() {
    auto* bar = new (std::nothrow) NavgationBar();
    return bar ? engine::finishCreate(bar, bar->init()) : nullptr;
}
