#pragma once
// One ad unit of one pool of an ad section: the key of the adapter that
// serves it, the pool that holds it and its configured weight. Made by the
// section's reading; held by its pool and by the manager's weight list.
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

namespace ad {

class AdPoolItem : public engine::Ref {
public:
    // Autoreleased.
    static AdPoolItem* create(std::string adapterKey, std::string poolName, int32_t weight);

    const std::string& getAdapterKey() const { return _adapterKey; }
    const std::string& getPoolName() const { return _poolName; }
    int32_t getWeight() const { return _weight; }

private:
    AdPoolItem() = default;

    std::string _adapterKey;
    std::string _poolName;
    int32_t _weight = 0;
};

}  // namespace ad
