/*
 * Turns one JSON ad section into linked objects and resolves names against them. A read builds the
 * pools and items first, then the preloaders and adapters that the load strategies describe, then
 * the bidders. Building pages comes after a read, because it finds pools and bidders by name in
 * the tables the read filled and picks the show conditions by the kind the read stored. Those
 * lookups change nothing in the section, so one read can serve several page lists.
 */
#include "QuorvidAd/AdSection.h"

#include <algorithm>

#include "QuorvidAd/AdConfigDocument.h"
#include "QuorvidAd/layer/AdCheckChain.h"
#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "QuorvidAd/layer/AdBidderFactory.h"
#include "QuorvidAd/layer/PreloadStrategy.h"
#include "engine/base/Log.h"

namespace ad {

namespace {
constexpr const char* kHousePlatform = "quorvid";
}  // namespace

void AdSection::read(const json11::Json& section, AdShowType kind) {
    _kind = kind;
    _pools.clear();
    _bidderPlatforms.clear();
    _bidders.clear();
    _itemsByWeight.clear();

    std::vector<AdPoolItem*> items;  // reading order; the pools hold them
    for (const auto& [poolName, poolObject] : section["pools"].object_items()) {
        AdPool* pool = AdPool::create(poolName);
        if (!pool) continue;
        for (const auto& [adapterKey, weight] : poolObject.object_items()) {
            // A weight that is not a number counts as 0: the item stays in the pool and sorts
            // behind every positive weight.
            AdPoolItem* item =
                AdPoolItem::create(adapterKey, poolName, weight.is_number() ? weight.int_value() : 0);
            if (!item) continue;
            pool->addItem(item);
            items.push_back(item);
        }
        _pools.pushBack(pool);
    }
    // The sort is stable, so equal weights keep reading order: items a, b, c with weights 10, 30,
    // 10 come out as b, a, c.
    std::stable_sort(items.begin(), items.end(), [](const AdPoolItem* a, const AdPoolItem* b) {
        return a->getWeight() > b->getWeight();
    });
    for (AdPoolItem* item : items) _itemsByWeight.pushBack(item);

    // The pools must exist by now, since each strategy is matched to its pool by name. Object keys
    // are unique and the pools are new in this read, so no pool is offered a second preloader
    // here.
    for (const auto& [poolName, strategyObject] : section["pools_load_strategy"].object_items()) {
        AdPool* pool = findPool(poolName);
        if (!pool) {
            engine::log("ad configuration: load strategy \"%s\" names no pool of its section, left out",
                        poolName.c_str());
            continue;
        }
        PreloadStrategy* strategy = PreloadStrategy::create();
        if (!strategy) continue;
        strategy->init(strategyObject.object_items());
        pool->setPreloader(AdPreloader::create(strategy));
        AdAdapterFactory::getInstance()->createAllAdaptersFromStrategy(strategy, kind);
    }
    // Checked only after the strategies above have had their adapters created. The item is merely
    // reported: it stays in its pool and in the weight list.
    for (AdPoolItem* item : items)
        if (!AdAdapterFactory::getInstance()->getAdapter(item->getAdapterKey()))
            engine::log("ad configuration: pool \"%s\" item \"%s\" has no unit (no load strategy defines it)",
                        item->getPoolName().c_str(), item->getAdapterKey().c_str());

    for (const auto& [platform, bidderKey] : section["bidders"].object_items()) {
        if (!bidderKey.is_string() || bidderKey.string_value().empty()) {
            engine::log("ad configuration: bidder \"%s\" has no key, left out", platform.c_str());
            continue;
        }
        AdBidder* bidder =
            AdBidderFactory::getInstance()->getOrCreateAdapter(kind, platform, bidderKey.string_value());
        if (!bidder) continue;
        // Both lists grow together, after the last continue, so that one index gives a platform
        // and its bidder; findBidder depends on this.
        _bidderPlatforms.push_back(platform);
        _bidders.pushBack(bidder);
    }
}

// Results are appended to the caller's tables in the order of the names. With a pool "x", a bidder
// "x" and a pool "y", the names x, y, x give pools x, y and the one bidder x.
void AdSection::tablesForPage(const json11::Json& names, bool passOverHouse, engine::RefVector<AdPool>& pools,
                              engine::RefVector<AdBidder>& bidders) const {
    for (const json11::Json& entry : names.array_items()) {
        const std::string& name = entry.string_value();
        if (passOverHouse && name == kHousePlatform) continue;
        if (AdPool* pool = findPool(name))
            if (!pools.contains(pool)) pools.pushBack(pool);
        if (AdBidder* bidder = findBidder(name))
            if (!bidders.contains(bidder)) bidders.pushBack(bidder);
    }
}

AdPool* AdSection::findPool(const std::string& name) const {
    for (AdPool* pool : _pools)
        if (pool->getName() == name) return pool;
    return nullptr;
}

AdBidder* AdSection::findBidder(const std::string& platform) const {
    for (size_t i = 0; i < _bidderPlatforms.size(); ++i)
        if (_bidderPlatforms[i] == platform) return _bidders[i];
    return nullptr;
}

engine::RefVector<AdPage> AdSection::readPages(const json11::Json& section, bool passOverHouse) const {
    engine::RefVector<AdPage> pages;
    for (const auto& [name, pageObject] : section["pages"].object_items()) {
        engine::RefVector<AdPool> pools;
        engine::RefVector<AdBidder> bidders;
        tablesForPage(pageObject["pools"], passOverHouse, pools, bidders);
        AdCheckChain* chain = AdCheckChain::create();
        if (chain && _kind == AdShowType_Interstitial)
            chain->initForIntersitialPage(pageObject["ctrl"].object_items());
        else if (chain)
            chain->initForVideoPage(pageObject["ctrl"].object_items());
        // A chain that could not be made is passed on as null, and the page is still built.
        if (AdPage* page = AdPage::create()) pages.pushBack(page->init(name, chain, pools, bidders));
    }
    return pages;
}

AdPage* AdSection::findPage(const engine::RefVector<AdPage>& pages, const std::string& name) {
    for (AdPage* page : pages)
        if (page->getName() == name) return page;
    return nullptr;
}

}  // namespace ad
