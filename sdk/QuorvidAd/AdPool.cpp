/*
 * Creates pools and guards their single preloader: create hands out an autoreleased pool,
 * setPreloader takes one reference, and the destructor gives it back.
 */
#include "QuorvidAd/AdPool.h"

#include <new>

#include "Tool/QuorvidTool.h"

namespace ad {

AdPool* AdPool::create(std::string name) {
    AdPool* pool = new (std::nothrow) AdPool();
    if (!pool) return nullptr;
    pool->_name = std::move(name);
    pool->autorelease();
    return pool;
}

AdPool::~AdPool() {
    if (_preloader) _preloader->release();
}

bool AdPool::setPreloader(AdPreloader* preloader) {
    // Null leaves the slot free, so a later call can still fill it.
    if (!preloader) return false;
    if (_preloader) {
        QuorvidTool::AdLog("AdPool[%s]::preloader already set, the first one stays", _name.c_str());
        return false;
    }
    preloader->retain();
    _preloader = preloader;
    return true;
}

}  // namespace ad
