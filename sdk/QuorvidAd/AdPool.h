#pragma once
// A named pool of ad units of one section, in ascending byte order of their
// adapter keys, and the preloader that walks the pool's load strategy (none
// until the strategy is read; once set it stays for the run). Held by the
// section's pages.
#include <string>

#include "QuorvidAd/AdPoolItem.h"
#include "QuorvidAd/layer/AdPreloader.h"
#include "engine/base/RefVector.h"

namespace ad {

class AdPool : public engine::Ref {
public:
    // Autoreleased, with no items.
    static AdPool* create(std::string name);
    ~AdPool() override;

    // Held; the caller adds items in key order (the configuration object's order).
    void addItem(AdPoolItem* item) { _items.pushBack(item); }
    // Held for the rest of the run; a second preloader is refused (false).
    bool setPreloader(AdPreloader* preloader);

    const std::string& getName() const { return _name; }
    const engine::RefVector<AdPoolItem>& getItems() const { return _items; }
    AdPreloader* getPreloader() const { return _preloader; }

private:
    AdPool() = default;

    std::string _name;
    engine::RefVector<AdPoolItem> _items;
    AdPreloader* _preloader = nullptr;
};

}  // namespace ad
