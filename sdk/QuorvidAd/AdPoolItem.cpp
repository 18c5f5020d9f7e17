/*
 * Builds a pool item in one step: key, pool name and weight have no setters, so they stay as
 * create left them.
 */
#include "QuorvidAd/AdPoolItem.h"

#include <new>

namespace ad {

AdPoolItem* AdPoolItem::create(std::string adapterKey, std::string poolName, int32_t weight) {
    AdPoolItem* item = new (std::nothrow) AdPoolItem();
    if (!item) return nullptr;
    item->_adapterKey = std::move(adapterKey);
    item->_poolName = std::move(poolName);
    item->_weight = weight;
    item->autorelease();
    return item;
}

}  // namespace ad
